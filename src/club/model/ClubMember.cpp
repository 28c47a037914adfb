/*
 * Keeps one club member's record as a JSON object and turns edits of it into UPDATE_MEMBER events.
 * The edit methods, for plain fields and for the entries of `privileges`, write to `root_` and
 * then call `changed()`, while the role checks read the same array through `levelIndex`. The send
 * methods do not edit `root_` themselves: they complete a request and hand it to the member
 * controller together with a shared pointer to this member.
 */
#include "club/model/ClubMember.h"

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/model/ClubLiveRefs.h"
#include "common/controller/LoginController.h"
#include "record/Record.h"

std::shared_ptr<ClubMember> ClubMember::create(const Json& clubId, Json record) {
    // A record that is not an object becomes an empty one, so the key lookups and writes below can
    // rely on `root_` being an object. Plain `new` is needed because `make_shared` cannot reach
    // the private constructor.
    std::shared_ptr<ClubMember> member(new ClubMember(clubId, record.is_object() ? std::move(record) : Json::object()));
    // Enrolling takes the shared pointer, so it can only follow construction; until this line
    // `ref_` is 0.
    member->ref_ = ClubLiveRefs::getInstance().enroll(member);
    return member;
}

Json ClubMember::get(const std::string& key) const {
    const auto it = root_.find(key);
    // A missing key and a stored null both come back as null.
    return it == root_.end() ? Json() : *it;
}

// Read in place: every member view compares guids on every member update.
std::string ClubMember::guid() const {
    return Record::asId(Record::field(root_, "guid"));
}
std::string ClubMember::code() const {
    return Record::asId(Record::field(root_, "code"));
}

void ClubMember::changed() {
    // Built field by field: a burst of remarks or bans dispatches this hundreds of times, and
    // an initialiser list copies every field once more.
    Json data(Json::value_t::object);
    auto& fields = data.get_ref<Json::object_t&>();
    fields.emplace("clubId", clubId_);
    fields.emplace("member", ref_);
    // `shared_from_this` needs a shared owner, which `create` guarantees.
    ClubLiveRefs::dispatch(clubEventConfig::UPDATE_MEMBER, std::move(data), {shared_from_this()});
}

void ClubMember::updateRoot(const Json& record) {
    if (!record.is_object() || record.empty()) return;
    // Merges at the top level only: {a:1, b:2} updated with {b:3} gives {a:1, b:3}, and a nested
    // array such as `privileges` is replaced whole. A null is stored here, whereas
    // `updateRootWithKV` erases the key.
    for (const auto& [key, value] : record.items()) root_[key] = value;
    changed();
}

void ClubMember::updateRootWithKV(const std::string& key, const Json& value) {
    if (value.is_null()) {
        root_.erase(key);
    } else {
        root_[key] = value;
    }
    changed();
}

// Gives the one-based place of the first entry with this level, leaving 0 to mean none. With
// levels [7, 9], asking for 9 matches at i = 1 and returns 2.
int ClubMember::levelIndex(const Json& level) const {
    const auto it = root_.find("privileges");
    if (it == root_.end() || !it->is_array()) return 0;
    const std::string wanted = Record::asId(level);
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& p = (*it)[i];
        if (p.is_object() && p.contains("level") && Record::asId(p["level"]) == wanted) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool ClubMember::hasLevel(int level) const {
    return levelIndex(level) != 0;
}

void ClubMember::addPrivilege(const Json& privilege) {
    // One entry per level: granting a level the member already has keeps the old title and time
    // and sends no event.
    if (!privilege.is_object() || !privilege.contains("level") || levelIndex(privilege["level"])) return;
    // `operator[]` adds a null under a missing key, which the next line turns into an array.
    Json& list = root_["privileges"];
    if (!list.is_array()) list = Json::array();
    list.push_back(privilege);
    changed();
}

void ClubMember::deletePrivilege(const Json& privilege) {
    if (!privilege.is_object() || !privilege.contains("level")) return;
    const int at = levelIndex(privilege["level"]);
    if (!at) return;
    // A non-zero `at` proves that `privileges` is an array holding this entry; subtracting 1 gives
    // the zero-based offset.
    root_["privileges"].erase(root_["privileges"].begin() + (at - 1));
    changed();
}

void ClubMember::updatePrivilege(const Json& privilege) {
    if (!privilege.is_object() || !privilege.contains("level")) return;
    const int at = levelIndex(privilege["level"]);
    if (!at) return;
    // Merges into the entry found, so keys that the argument does not name keep their values.
    for (const auto& [key, value] : privilege.items()) root_["privileges"][at - 1][key] = value;
    changed();
}

void ClubMember::setAdmin(const Json& time) {
    addPrivilege(Json{{"title", "管理员"}, {"level", clubConsts::CLUB_PRIVILEGE::VICE_PRESIDENT}, {"time", time}});
}
void ClubMember::cancelAdmin() {
    deletePrivilege(Json{{"level", clubConsts::CLUB_PRIVILEGE::VICE_PRESIDENT}});
}
void ClubMember::setPartner(const Json& time) {
    addPrivilege(Json{{"title", "合伙人"}, {"level", clubConsts::CLUB_PRIVILEGE::PARTNER}, {"time", time}});
}
void ClubMember::cancelPartner() {
    deletePrivilege(Json{{"level", clubConsts::CLUB_PRIVILEGE::PARTNER}});
}

bool ClubMember::isOwner() const {
    return hasLevel(clubConsts::CLUB_PRIVILEGE::PRESIDENT);
}
bool ClubMember::isAdmin() const {
    // The owner counts as an admin too, so code that must tell them apart has to ask `isOwner` as
    // well.
    return hasLevel(clubConsts::CLUB_PRIVILEGE::VICE_PRESIDENT) || hasLevel(clubConsts::CLUB_PRIVILEGE::PRESIDENT);
}
bool ClubMember::isPartner() const {
    return hasLevel(clubConsts::CLUB_PRIVILEGE::PARTNER);
}
bool ClubMember::isMember() const {
    return hasLevel(clubConsts::CLUB_PRIVILEGE::MEMBER);
}

bool ClubMember::isSelf() const {
    const std::string me = LoginController::getInstance().getCurUserID();
    // Without the empty check, a member with no guid would match an empty user id.
    return !me.empty() && guid() == me;
}

bool ClubMember::isGroupMember() const {
    const std::string me = LoginController::getInstance().getCurUserID();
    const Json parent = get("parentPartner");
    return !me.empty() && parent.is_object() && Record::id(parent, "guid") == me;
}

Json ClubMember::withIds(const Json& request) const {
    Json body = request.is_object() ? request : Json::object();
    // Overwrites whatever the caller put under these two keys, in a copy of the request.
    body["clubId"] = clubId_;
    body["code"] = get("code");
    return body;
}

void ClubMember::sendBanOrUnBanGame(const Json& request) {
    ClubManagerMemberController::getInstance().sendBanOrUnBanGame(withIds(request), shared_from_this());
}

void ClubMember::sendChangeMemberMark(const Json& request) {
    ClubManagerMemberController::getInstance().sendChangeMemberMark(withIds(request), shared_from_this());
}

void ClubMember::sendSwitchVicePresident(const Json& request) {
    ClubManagerMemberController::getInstance().sendSwitchVicePresident(withIds(request), shared_from_this());
}

void ClubMember::sendSetOrUnSetPartner(const Json& request) {
    ClubManagerMemberController::getInstance().sendSetOrUnSetPartner(withIds(request), shared_from_this());
}

void ClubMember::sendChangePartner(const Json& request, const std::shared_ptr<ClubMember>& partner) {
    // `partner` goes before this member; both have the same type, so swapped arguments would still
    // compile.
    ClubManagerMemberController::getInstance().sendChangePartner(withIds(request), partner, shared_from_this());
}
