#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

class Club;
class ClubMember;

// Event data are JSON, so a club event names its `Club` or `ClubMember` by a token; a
// listener turns the token back into the live object here. Each dispatch pins the objects it
// names, so a listener gets them even when an earlier listener (or the change itself) has
// already dropped them from their manager. One per director; main thread only.
class ClubLiveRefs : public Service<ClubLiveRefs> {
public:
    int64_t enroll(const std::shared_ptr<Club>& club);
    int64_t enroll(const std::shared_ptr<ClubMember>& member);

    // The live object a payload field names, or nullptr (no token, an unknown one, or an
    // object gone outside any dispatch).
    std::shared_ptr<Club> club(const Json& token) const;
    std::shared_ptr<ClubMember> member(const Json& token) const;

    // Dispatches `name` with `data`, keeping `pins` alive until every listener has run.
    static void dispatch(const char* name, Json data, std::vector<std::shared_ptr<void>> pins);

private:
    template <class T>
    static std::shared_ptr<T> find(const std::map<int64_t, std::weak_ptr<T>>& refs, const Json& token);
    template <class T>
    int64_t add(std::map<int64_t, std::weak_ptr<T>>& refs, const std::shared_ptr<T>& object);

    int64_t next_ = 0;
    std::map<int64_t, std::weak_ptr<Club>> clubs_;
    std::map<int64_t, std::weak_ptr<ClubMember>> members_;
};
