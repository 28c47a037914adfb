/*
 * Keeps one club's server record as a Json tree and tells listeners when it changes. A typical
 * operation looks up its floor by id, finds the rule set or desk in that floor's list, edits the
 * tree in place, then builds a payload and dispatches; an unknown id or an argument of the wrong
 * shape ends it early without an event. Lookups give one-based positions, with 0 for not found,
 * and the same positions travel in payloads. Questions about standing and mode read the tree
 * afresh at each call. The expiry hints live outside the tree, in a service shared by the
 * director's clubs.
 */
#include "club/model/Club.h"

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/ClubLiveRefs.h"
#include "common/controller/LoginController.h"
#include "common/model/ClubRuleTemplateConvert.h"
#include "common/model/UserData.h"
#include "core/Global.h"
#include "core/util/Service.h"
#include "core/util/TimeUtils.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "Club";

std::string indexText(std::optional<int> index) {
    return index ? std::to_string(*index) : "nil";
}

}  // namespace

std::shared_ptr<Club> Club::create(Json record) {
    if (!record.is_object()) record = Json::object();
    // The club starts empty and is filled only once a shared_ptr owns it and `ref_` is set. The
    // merge dispatches an event, which needs `shared_from_this` and puts the token in its payload;
    // neither would work from inside the constructor. A record that is not an object gives an
    // empty club and no event.
    std::shared_ptr<Club> club(new Club(Json::object()));
    club->ref_ = ClubLiveRefs::getInstance().enroll(club);
    club->updateRoot(record);
    return club;
}

namespace {

// Whether each club's month card still wants its near-end hint, shared by the records of one
// director.
struct ExpireHints {
    // Keyed by club id rather than kept in Club, so a hint already answered stays answered when
    // the club object is built anew.
    std::map<int64_t, bool> byClub;
};

std::map<int64_t, bool>& expireHints() {
    // The service must have been created through `createHints` before a record with a month card
    // is merged.
    return currentService<ExpireHints>().byClub;
}

}  // namespace

void Club::createHints(eng::Director& director) {
    director.createService<ExpireHints>();
}

void Club::reset() {
    expireHints().clear();
}

Json Club::get(const std::string& key, Json defaultValue) const {
    const auto it = root_.find(key);
    // A null field counts as absent and gives the default. The result is a copy, which is why the
    // floor methods search `root_` directly instead of copying all desks through here.
    return it == root_.end() || it->is_null() ? defaultValue : *it;
}

int64_t Club::clubId() const {
    return Record::toInt64(get("clubId")).value_or(-1);
}

void Club::updateRoot(const Json& record) {
    if (!record.is_object() || record.empty()) return;
    // The merge is shallow: keys the record lacks keep their value, but a key it has is replaced
    // whole. A record with `playWays` therefore swaps out all floors, and pointers into the old
    // ones no longer hold.
    for (const auto& [key, value] : record.items()) root_[key] = value;
    // Without the conversion the club's rule sets and desk rules would name templates that no
    // screen can read.
    if (record.contains("createConfigs")) convertCreateConfigs();
    // Runs after the merge because the hint depends on `operationMode`, which may come in the same
    // record, and before the dispatch so that listeners already see the new hint.
    if (record.contains("monthCard")) computeExpireHint();
    dispatch(clubEventConfig::UPDATE_CLUB, payload());
}

void Club::convertCreateConfigs(const Json& templates) {
    const Json& source = templates.is_object() ? templates : root_["createConfigs"];
    root_["clientTemplates"] = ClubRuleTemplateConvert::s2cTemplatesWithCreateConfigs(source);
}

// --- events ---

Json Club::payload() const {
    return Json{{"club", ref_}};
}

Json Club::floorPayload(const Json& floor) const {
    // The floor's own fields travel; its rule sets and desks are read from the live club
    // (`findDeskInfos`), so that a desk event does not copy every desk of the floor.
    Json head = Json::object();
    for (const auto& [key, value] : floor.items()) {
        if (key != "deskInfos" && key != "customConfigs") head[key] = value;
    }
    Json data = payload();
    data["playWay"] = std::move(head);
    return data;
}

void Club::dispatch(const char* name, const Json& data) {
    // The shared pointer made here keeps an owner of the club for the length of the call, even if
    // a listener drops the club.
    ClubLiveRefs::dispatch(name, data, {shared_from_this()});
}

void Club::dispatchPair(const char* name, const char* listName, const Json& data) {
    // The specific event goes out before the list event, both with the same payload.
    dispatch(name, data);
    dispatch(listName, data);
}

bool Club::insertAt(Json& list, const Json& entry, std::optional<int> index) {
    if (!index) {
        list.push_back(entry);
        return true;
    }
    // In a list of three, position 4 still appends, while 0 and 5 are refused and leave the list
    // as it was.
    if (*index < 1 || *index > static_cast<int>(list.size()) + 1) return false;
    list.insert(list.begin() + (*index - 1), entry);
    return true;
}

// Gives the one-based position of the first match, so 0 can mean not found and the result can
// serve as a condition. Ids are compared as text, so a number matches a string that reads the
// same. Entries that are not objects are skipped but still count as positions.
int Club::findIndex(const Json& list, const char* key, const Json& value) {
    if (!list.is_array()) return 0;
    const std::string wanted = Record::asId(value);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) continue;
        const auto it = list[i].find(key);
        if (it == list[i].end()) continue;
        // Text against text needs no conversion; this runs for every entry of a desk list.
        const bool same = it->is_string() ? it->get_ref<const std::string&>() == wanted : Record::asId(*it) == wanted;
        if (same) return static_cast<int>(i) + 1;
    }
    return 0;
}

// --- floors ---

Json* Club::playWayOf(const Json& playWayId) {
    // One lookup serves both const and changing callers. The pointer holds only until the floor
    // list itself grows, shrinks or is replaced.
    return const_cast<Json*>(findPlayWayWithPlayWayId(playWayId));
}

Json& Club::listOf(Json& floor, const char* key) {
    // A missing list, or a value that is not an array, becomes an empty array inside the floor, so
    // callers can edit the result without further checks.
    Json& list = floor[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

const Json* Club::findPlayWayWithPlayWayId(const Json& playWayId) const {
    const auto it = root_.find("playWays");
    if (it == root_.end() || !it->is_array()) return nullptr;
    const int at = findIndex(*it, "playWayId", playWayId);
    return at ? &(*it)[at - 1] : nullptr;
}

std::optional<std::string> Club::getDefaultPlayWayId() const {
    const Json* floor = getDefaultPlayWay();
    if (!floor || !floor->contains("playWayId")) return std::nullopt;
    return Record::asId((*floor)["playWayId"]);
}

const Json* Club::getDefaultPlayWay() const {
    const auto it = root_.find("playWays");
    // The default floor is simply the first one, so adding a floor at position 1 makes it the
    // default.
    if (it == root_.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return nullptr;
    return &(*it)[0];
}

bool Club::hasPlayWay(const Json& playWayId) const {
    return findPlayWayWithPlayWayId(playWayId) != nullptr;
}

void Club::syncNotice(bool flag, const std::string& notice) {
    root_["syncNotice"] = flag;
    // Switching the flag off leaves the floors' notices as they are and sends no event.
    if (!flag) return;
    const auto floors = root_.find("playWays");
    if (floors == root_.end() || !floors->is_array()) return;
    for (Json& floor : *floors) {
        if (!floor.is_object()) continue;
        floor["notice"] = notice;
        Json data = floorPayload(floor);
        data["playWayId"] = floor.value("playWayId", Json());
        dispatch(clubEventConfig::UPDATE_PLAY_WAY, data);
    }
}

void Club::addPlayWay(const Json& playWay, std::optional<int> index) {
    // A floor whose id is already there is left untouched; changing it is the job of
    // `updatePlayWay`.
    if (!playWay.is_object() || !playWay.contains("playWayId") || hasPlayWay(playWay["playWayId"])) return;
    Json& floors = root_["playWays"];
    if (!floors.is_array()) floors = Json::array();
    if (!insertAt(floors, playWay, index)) return;
    Json data = floorPayload(playWay);
    data["playWayId"] = playWay["playWayId"];
    dispatchPair(clubEventConfig::ADD_PLAY_WAY, clubEventConfig::CHANGE_PLAY_WAY_LIST, data);
}

void Club::deletePlayWay(const Json& playWayId) {
    if (!hasPlayWay(playWayId)) return;
    Json& floors = root_["playWays"];
    const int at = findIndex(floors, "playWayId", playWayId);
    // The payload has to be built before the erase, while the floor still exists. `index` is the
    // position it held: removing the second of three floors reports 2.
    Json data = floorPayload(floors[at - 1]);
    data["playWayId"] = playWayId;
    data["index"] = at;
    floors.erase(floors.begin() + (at - 1));
    dispatchPair(clubEventConfig::DELETE_PLAY_WAY, clubEventConfig::CHANGE_PLAY_WAY_LIST, data);
}

void Club::updatePlayWay(const Json& playWayId, const Json& fields) {
    Json* floor = playWayOf(playWayId);
    if (!floor || !fields.is_object()) return;
    // Fields not named keep their value. New `deskInfos` or `customConfigs` are stored too, but
    // `floorPayload` leaves them out of the event.
    for (const auto& [key, value] : fields.items()) (*floor)[key] = value;
    Json data = floorPayload(*floor);
    data["playWayId"] = playWayId;
    dispatch(clubEventConfig::UPDATE_PLAY_WAY, data);
}

// --- rule sets ---

bool Club::hasCustomConfig(const Json& playWayId, const Json& configId) const {
    const Json* floor = findPlayWayWithPlayWayId(playWayId);
    // The `contains` test must come first, since reading a missing key of a const Json object is
    // undefined.
    return floor && floor->contains("customConfigs") && findIndex((*floor)["customConfigs"], "configId", configId);
}

void Club::addCustomConfig(const Json& playWayId, const Json& customConfig, std::optional<int> index) {
    Json* floor = playWayOf(playWayId);
    if (!floor || !customConfig.is_object() || !customConfig.contains("configId")) return;
    Json& list = listOf(*floor, "customConfigs");
    // A duplicate id or a position out of range ends the call here, before any event.
    if (findIndex(list, "configId", customConfig["configId"]) || !insertAt(list, customConfig, index)) return;
    Json data = floorPayload(*floor);
    data["customConfig"] = customConfig;
    dispatchPair(clubEventConfig::ADD_CUSTOM_CONFIG, clubEventConfig::CHANGE_CUSTOM_CONFIG_LIST, data);
}

void Club::deleteCustomConfig(const Json& playWayId, const Json& configId) {
    Json* floor = playWayOf(playWayId);
    if (!floor) return;
    Json& list = listOf(*floor, "customConfigs");
    const int at = findIndex(list, "configId", configId);
    if (!at) return;
    // Copied because the erase destroys the entry, which the event still has to carry.
    const Json removed = list[at - 1];
    list.erase(list.begin() + (at - 1));
    Json data = floorPayload(*floor);
    data["customConfig"] = removed;
    data["index"] = at;
    dispatchPair(clubEventConfig::DELETE_CUSTOM_CONFIG, clubEventConfig::CHANGE_CUSTOM_CONFIG_LIST, data);
}

void Club::updateCustomConfig(const Json& playWayId, const Json& customConfig) {
    Json* floor = playWayOf(playWayId);
    if (!floor || !customConfig.is_object() || !customConfig.contains("configId")) return;
    Json& list = listOf(*floor, "customConfigs");
    const int at = findIndex(list, "configId", customConfig["configId"]);
    if (!at) return;
    for (const auto& [key, value] : customConfig.items()) list[at - 1][key] = value;
    Json data = floorPayload(*floor);
    // Listeners get the whole rule set after the merge, not just the fields that were sent.
    data["customConfig"] = list[at - 1];
    dispatch(clubEventConfig::UPDATE_CUSTOM_CONFIG, data);
}

// --- desks ---

bool Club::hasDeskInfo(const Json& playWayId, const Json& code) const {
    const Json* floor = findPlayWayWithPlayWayId(playWayId);
    return floor && floor->contains("deskInfos") && findIndex((*floor)["deskInfos"], "code", code);
}

void Club::addDeskInfo(const Json& playWayId, const Json& deskInfo, std::optional<int> index) {
    if (!deskInfo.is_object() || !deskInfo.contains("code")) return;
    printLog(kTag, "==>> Club:addDeskInfo playWayId = %s, code = %s, index = %s", Record::asId(playWayId).c_str(),
             Record::asId(deskInfo["code"]).c_str(), indexText(index).c_str());
    Json* floor = playWayOf(playWayId);
    if (!floor) return;
    Json& desks = listOf(*floor, "deskInfos");
    if (findIndex(desks, "code", deskInfo["code"]) || !insertAt(desks, deskInfo, index)) return;
    Json data = floorPayload(*floor);
    data["deskInfo"] = deskInfo;
    // Present only when the caller gave a position; without it the desk was appended at the end.
    if (index) data["index"] = *index;
    dispatchPair(clubEventConfig::ADD_DESK_INFO, clubEventConfig::CHANGE_DESK_INFO_LIST, data);
}

void Club::addDeskInfos(const Json& playWayId, const Json& deskInfos) {
    printLog(kTag, "==>> Club:addDeskInfos playWayId = %s, count = %zu", Record::asId(playWayId).c_str(),
             deskInfos.is_array() ? deskInfos.size() : std::size_t{0});
    Json* floor = playWayOf(playWayId);
    if (!floor || !deskInfos.is_array()) return;
    Json& desks = listOf(*floor, "deskInfos");
    // The batch is appended first and announced once: twenty desks cause one pair of events, not
    // twenty.
    for (const Json& desk : deskInfos) desks.push_back(desk);
    Json data = floorPayload(*floor);
    data["deskInfos"] = deskInfos;
    dispatchPair(clubEventConfig::ADD_DESK_INFO_LIST, clubEventConfig::CHANGE_DESK_INFO_LIST, data);
}

void Club::deleteDeskInfo(const Json& playWayId, const Json& code) {
    printLog(kTag, "==>> Club:deleteDeskInfo playWayId = %s, code = %s", Record::asId(playWayId).c_str(),
             Record::asId(code).c_str());
    Json* floor = playWayOf(playWayId);
    if (!floor) return;
    Json& desks = listOf(*floor, "deskInfos");
    const int at = findIndex(desks, "code", code);
    if (!at) return;
    const Json removed = desks[at - 1];
    desks.erase(desks.begin() + (at - 1));
    Json data = floorPayload(*floor);
    data["deskInfo"] = removed;
    data["index"] = at;
    dispatchPair(clubEventConfig::DELETE_DESK_INFO, clubEventConfig::CHANGE_DESK_INFO_LIST, data);
}

void Club::updateDeskInfo(const Json& playWayId, const Json& deskInfo) {
    if (!deskInfo.is_object() || !deskInfo.contains("code")) return;
    printLog(kTag, "==>> Club:updateDeskInfo playWayId = %s, code = %s", Record::asId(playWayId).c_str(),
             Record::asId(deskInfo["code"]).c_str());
    Json* floor = playWayOf(playWayId);
    if (!floor) return;
    Json& desks = listOf(*floor, "deskInfos");
    const int at = findIndex(desks, "code", deskInfo["code"]);
    if (!at) return;
    for (const auto& [key, value] : deskInfo.items()) desks[at - 1][key] = value;
    Json data = floorPayload(*floor);
    // Carries the merged desk, so a listener need not combine it with the older fields.
    data["deskInfo"] = desks[at - 1];
    data["index"] = at;
    dispatch(clubEventConfig::UPDATE_DESK_INFO, data);
}

void Club::swapDeskInfo(const Json& playWayId, int now, int before, const Json& deskInfo) {
    printLog(kTag, "==>> Club:swapDeskInfo playWayId = %s, now = %d, before = %d", Record::asId(playWayId).c_str(), now,
             before);
    Json* floor = playWayOf(playWayId);
    // Positions below 1 are refused here; positions beyond the list are legal and choose the
    // branch below.
    if (!floor || !deskInfo.is_object() || now < 1 || before < 1) return;
    Json& desks = listOf(*floor, "deskInfos");
    const int n = static_cast<int>(desks.size());
    const auto event = [&](const char* name, const Json& desk, int index) {
        Json data = floorPayload(*floor);
        data["deskInfo"] = desk;
        data["index"] = index;
        dispatch(name, data);
    };
    if (now <= n && before <= n) {
        // Both positions are in the list, so the two desks trade places. With desks A, B, C and C
        // moving from 3 to 1, A is set aside and written to 3, then C to 1, giving C, B, A. The
        // copy is needed because position 1 is overwritten. When both positions are equal, the
        // later write wins and `deskInfo` stands there.
        const Json displaced = desks[now - 1];
        desks[before - 1] = displaced;
        desks[now - 1] = deskInfo;
        event(clubEventConfig::CHANGE_DESK_INFO_LIST, deskInfo, now);
        event(clubEventConfig::CHANGE_DESK_INFO_LIST, displaced, before);
    } else if (now <= n) {
        // The desk comes from beyond the end of the list held here, so it takes the place of the
        // one at `now` and the length stays the same. Listeners see a removal and an addition at
        // the same position, then the list event.
        const Json replaced = desks[now - 1];
        desks[now - 1] = deskInfo;
        event(clubEventConfig::DELETE_DESK_INFO, replaced, now);
        event(clubEventConfig::ADD_DESK_INFO, deskInfo, now);
        event(clubEventConfig::CHANGE_DESK_INFO_LIST, deskInfo, now);
    } else if (before <= n && Record::asId(desks[before - 1].value("code", Json())) == Record::id(deskInfo, "code")) {
        // The desk leaves for a position beyond the list. With three desks, `before` 2 and `now`
        // 7, the second is erased and two remain. The code is compared first, so a different desk
        // that has since taken that position is not removed. If both positions lie beyond the
        // list, nothing happens.
        const Json removed = desks[before - 1];
        desks.erase(desks.begin() + (before - 1));
        event(clubEventConfig::DELETE_DESK_INFO, removed, before);
        event(clubEventConfig::CHANGE_DESK_INFO_LIST, removed, before);
    }
}

const Json* Club::findDeskInfos(const Json& playWayId) const {
    Json* floor = const_cast<Club*>(this)->playWayOf(playWayId);
    // The casts are needed because `listOf` may add an empty `deskInfos` to the floor, so a known
    // floor gives a list and not nullptr. The list is the live one and changes with later desk
    // operations.
    return floor ? &const_cast<Club*>(this)->listOf(*floor, "deskInfos") : nullptr;
}

void Club::cleanDeskInfos(const Json& playWayId) {
    // Dispatches no event, so a caller that wants screens to follow must see to that itself.
    if (Json* floor = playWayOf(playWayId)) (*floor)["deskInfos"] = Json::array();
}

// --- privileges ---

void Club::addPrivilege(const Json& privilege) {
    if (!privilege.is_object() || !privilege.contains("level")) return;
    Json& list = root_["privileges"];
    if (!list.is_array()) list = Json::array();
    // The level identifies a privilege, so the list takes one entry per level.
    if (findIndex(list, "level", privilege["level"])) return;
    list.push_back(privilege);
    Json data = payload();
    data["privilege"] = privilege;
    dispatchPair(clubEventConfig::ADD_PRIVILEGE, clubEventConfig::CHANGE_PRIVILEGE, data);
}

void Club::deletePrivilege(const Json& privilege) {
    if (!privilege.is_object() || !privilege.contains("level") || !root_.contains("privileges")) return;
    Json& list = root_["privileges"];
    const int at = findIndex(list, "level", privilege["level"]);
    if (!at) return;
    list.erase(list.begin() + (at - 1));
    Json data = payload();
    // This is the caller's argument, of which only `level` is required, and not the stored entry.
    data["privilege"] = privilege;
    dispatchPair(clubEventConfig::DELETE_PRIVILEGE, clubEventConfig::CHANGE_PRIVILEGE, data);
}

void Club::updatePrivilege(const Json& privilege) {
    if (!privilege.is_object() || !privilege.contains("level") || !root_.contains("privileges")) return;
    Json& list = root_["privileges"];
    const int at = findIndex(list, "level", privilege["level"]);
    if (!at) return;
    for (const auto& [key, value] : privilege.items()) list[at - 1][key] = value;
    Json data = payload();
    // Carries the fields as passed in; the merged entry is read from the club.
    data["privilege"] = privilege;
    dispatch(clubEventConfig::UPDATE_PRIVILEGE, data);
}

// --- standing and mode ---

bool Club::hasPrivilegeLevel(int level) const {
    const auto it = root_.find("privileges");
    // A missing list or one that is not an array gives 0, hence false.
    return it != root_.end() && findIndex(*it, "level", level);
}

bool Club::isOwner() const {
    const auto it = root_.find("privileges");
    // A privilege list decides alone, even when empty. Only a record without one falls back to
    // comparing `presidentId` with the current user's code, and that is false when either is
    // missing.
    if (it != root_.end() && it->is_array()) return hasPrivilegeLevel(clubConsts::CLUB_PRIVILEGE::PRESIDENT);
    const UserData* user = LoginController::getInstance().getCurUser();
    const auto president = Record::toInt64(get("presidentId"));
    return user && president && *president == user->getUserCode();
}

bool Club::isAdmin() const {
    return hasPrivilegeLevel(clubConsts::CLUB_PRIVILEGE::VICE_PRESIDENT) ||
           hasPrivilegeLevel(clubConsts::CLUB_PRIVILEGE::PRESIDENT);
}

bool Club::isPartner() const {
    const Json card = get("monthCard");
    // In month-card mode a card without `partnerPrivilege` suspends the partner standing, whatever
    // the privilege list says. Without a card object the list alone decides.
    if (isMonthCardMode() && card.is_object() && !card.value("partnerPrivilege", false)) return false;
    return hasPrivilegeLevel(clubConsts::CLUB_PRIVILEGE::PARTNER);
}

bool Club::hasPartnerPrivilege() const {
    if (isCostMode()) return true;
    const Json card = get("monthCard");
    return card.is_object() && card.value("partnerPrivilege", false);
}

bool Club::isCostMode() const {
    const auto mode = Record::toInt64(get("operationMode"));
    // A missing or unreadable mode counts as cost mode.
    return !mode || *mode == clubConsts::OPERATION_MODE::COST;
}

bool Club::isMonthCardMode() const {
    // An empty optional equals no number, so a record without a mode is not in month-card mode.
    return Record::toInt64(get("operationMode")) == clubConsts::OPERATION_MODE::MONTH_CARD;
}

bool Club::isMonthCardExpire() const {
    return Record::toInt64(get("state")) == clubConsts::CLUB_STATE::MONTH_CARD_EXPIRE;
}

int Club::isCanEnter() const {
    // Both conditions are needed: an expired state outside month-card mode does not bar entry.
    if (isMonthCardMode() && isMonthCardExpire()) {
        return isOwner() ? clubConsts::CLUB_CAN_ENTER_RESULT::EXPIRE_WITH_OWNER
                         : clubConsts::CLUB_CAN_ENTER_RESULT::EXPIRE_WITH_NOT_OWNER;
    }
    return clubConsts::CLUB_CAN_ENTER_RESULT::SUCCESS;
}

void Club::computeExpireHint() {
    const int64_t id = clubId();
    Json& card = root_["monthCard"];
    if (!isMonthCardMode() || !card.is_object()) {
        expireHints()[id] = false;
        return;
    }
    const auto expire = Record::toInt64(Record::field(card, "expireTime"));
    // Written back as a number, so later readers of the card need not parse text.
    if (expire) card["expireTime"] = *expire;
    const bool nearEnd =
        expire && TimeUtils::isOverDaysByTimestamp(*expire / 1000, clubConsts::MONTH_CARD_CLUB_HINT_DAYS);
    if (!nearEnd) {
        expireHints()[id] = false;
    } else if (!expireHints().contains(id)) {
        // Set only when the club has no entry yet, so a hint switched off through
        // `setIsExpireHint` is not raised again by the next record that carries the card.
        expireHints()[id] = true;
    }
}

bool Club::getIsExpireHint() const {
    // Uses `find` because indexing would add an entry, and `computeExpireHint` takes the presence
    // of one as a sign that the hint was already decided.
    const auto it = expireHints().find(clubId());
    return it != expireHints().end() && it->second;
}

void Club::setIsExpireHint(bool flag) {
    expireHints()[clubId()] = flag;
    // The hint is not part of the record, so this event is what tells listeners to read it again.
    dispatch(clubEventConfig::UPDATE_CLUB, payload());
}
