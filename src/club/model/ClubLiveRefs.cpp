/*
 * Gives clubs and members integer tokens and resolves them through weak pointers, so enrolling an
 * object does not keep it alive. Both maps draw on one counter, so a club's token never finds a
 * member.
 */
#include "club/model/ClubLiveRefs.h"

#include <stdexcept>

#include "core/event/EventUtils.h"
#include "engine/core/Director.h"

template <class T>
int64_t ClubLiveRefs::add(std::map<int64_t, std::weak_ptr<T>>& refs, const std::shared_ptr<T>& object) {
    // Drop the entries of objects already gone, so the map stays as small as what lives.
    std::erase_if(refs, [](const auto& entry) { return entry.second.expired(); });
    // Incremented before use, so the first token is 1 and 0 names nothing.
    refs.emplace(++next_, object);
    return next_;
}

template <class T>
std::shared_ptr<T> ClubLiveRefs::find(const std::map<int64_t, std::weak_ptr<T>>& refs, const Json& token) {
    if (!token.is_number_integer()) return nullptr;
    const auto it = refs.find(token.get<int64_t>());
    return it == refs.end() ? nullptr : it->second.lock();
}

int64_t ClubLiveRefs::enroll(const std::shared_ptr<Club>& club) {
    return add(clubs_, club);
}
int64_t ClubLiveRefs::enroll(const std::shared_ptr<ClubMember>& member) {
    return add(members_, member);
}

std::shared_ptr<Club> ClubLiveRefs::club(const Json& token) const {
    return find(clubs_, token);
}
std::shared_ptr<ClubMember> ClubLiveRefs::member(const Json& token) const {
    return find(members_, token);
}

void ClubLiveRefs::dispatch(const char* name, Json data, std::vector<std::shared_ptr<void>> pins) {
    EventUtils::dispatchEvent(name, std::move(data));
    // The by-value pins already hold the objects throughout the dispatch; they are released only
    // here, after it returns.
    pins.clear();
}
