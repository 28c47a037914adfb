/*
 * Keeps the clubs in one ordered vector and finds them by id with a linear search, on which the
 * default club and the forwarding methods also rest. The settings, club list and proxy arrive
 * separately, each setting its own flag, and isInit is true once all three are set. List changes
 * are made first and announced afterwards, with the club named by its ClubLiveRefs token. The
 * stored default ids are checked against the held clubs when they are read, not when they are
 * written.
 */
#include "club/model/ClubManager.h"

#include <algorithm>
#include <stdexcept>

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "ClubManager";

// Fetched from the current director at each use, so no reference to the service is kept here.
eng::KeyValueStore& store() {
    return eng::Director::getInstance()->getService<eng::KeyValueStore>();
}

}  // namespace

// Default-built Json members are null; reset gives them their empty array and objects.
ClubManager::ClubManager() {
    reset();
}

// Empties the state without dispatching list events, and leaves the default ids in the key-value
// store untouched.
void ClubManager::reset() {
    clubs_.clear();
    privateTemplates_ = Json::array();
    clientData_ = Json::object();
    initSetting_ = initClubList_ = initProxy_ = false;
    setting_ = Json::object();
    proxy_ = Json::object();
    Club::reset();
}

void ClubManager::initSetting(const Json& setting) {
    printLog(kTag, "==> initSetting");
    // The flag records that an answer came, not that it was usable: anything but an object is kept
    // as an empty object and still counts for isInit.
    initSetting_ = true;
    setting_ = setting.is_object() ? setting : Json::object();
}

void ClubManager::initClubList(const Json& briefs) {
    printLog(kTag, "==> initClubList");
    // Set before the clubs are added, so a listener of their events already sees isInitClubList as
    // true.
    initClubList_ = true;
    updateClubList(briefs);
}

// The clubs go without DELETE_CLUB events, unlike in deleteClub, so listeners are not told here.
void ClubManager::uninitClubList() {
    initClubList_ = false;
    clubs_.clear();
}

void ClubManager::initProxy(const Json& proxy) {
    printLog(kTag, "==> initProxy");
    initProxy_ = true;
    proxy_ = proxy.is_object() ? proxy : Json::object();
}

void ClubManager::uninitProxy() {
    initProxy_ = false;
    // Null, unlike the empty object that initProxy keeps for an unusable answer. isCanCreateClub
    // therefore has to check the type before it reads a field.
    proxy_ = nullptr;
}

bool ClubManager::isInit() const {
    return initSetting_ && initClubList_ && initProxy_;
}

// --- clubs ---

void ClubManager::dispatchListEvent(const char* name, const std::shared_ptr<Club>& club, int index) {
    // One payload serves both events: the specific one goes first, then the general list change.
    // On a deletion the index is the position the club had before it was erased.
    const Json data{{"club", club->ref()}, {"index", index}};
    ClubLiveRefs::dispatch(name, data, {club});
    ClubLiveRefs::dispatch(clubEventConfig::CHANGE_CLUB_LIST, data, {club});
}

// A brief without a readable clubId is ignored. For a club already held the index plays no part:
// its position stays and no list event is sent from here.
void ClubManager::addClub(const Json& brief, std::optional<int> index) {
    if (!brief.is_object() || !Record::toInt64(Record::field(brief, "clubId"))) return;
    // A club already held is merged, not added a second time: two entries of one club would
    // count twice against the club limits and split its later changes.
    if (const auto held = findClub(brief["clubId"])) {
        held->updateRoot(brief);
        return;
    }
    auto club = Club::create(brief);
    const int count = getAllClubCount();
    // With two clubs held, positions 1 to 3 are accepted and 4 drops the brief; without an index
    // the club goes to the end.
    if (index && (*index < 1 || *index > count + 1)) return;
    const int at = index ? *index : count + 1;
    clubs_.insert(clubs_.begin() + (at - 1), club);
    dispatchListEvent(clubEventConfig::ADD_CLUB, club, at);
}

// Adds or merges only: a held club missing from the briefs stays, and each new club sends its own
// pair of events.
void ClubManager::updateClubList(const Json& briefs) {
    if (!briefs.is_array()) return;
    for (const Json& brief : briefs) addClub(brief);
}

void ClubManager::deleteClub(const Json& clubId) {
    const auto found = findClubWithClubId(clubId);
    if (!found) return;
    // Erased before the dispatch, so a listener that searches for the club no longer finds it. The
    // pair in found still owns the club, and its one-based position is turned into an offset here.
    clubs_.erase(clubs_.begin() + (found->first - 1));
    dispatchListEvent(clubEventConfig::DELETE_CLUB, found->second, found->first);
}

// The position is valid only until the next insertion or erasure. A clubId that does not read as
// an integer finds nothing.
std::optional<std::pair<int, std::shared_ptr<Club>>> ClubManager::findClubWithClubId(const Json& clubId) const {
    const auto id = Record::toInt64(clubId);
    if (!id) return std::nullopt;
    for (std::size_t i = 0; i < clubs_.size(); ++i) {
        if (clubs_[i]->clubId() == *id) return std::make_pair(static_cast<int>(i) + 1, clubs_[i]);
    }
    return std::nullopt;
}

std::shared_ptr<Club> ClubManager::findClub(const Json& clubId) const {
    const auto found = findClubWithClubId(clubId);
    return found ? found->second : nullptr;
}

// Gives the code as text because the callers compare it with the president's id in text form. A
// missing user and a code of -1 both give nullopt.
std::optional<std::string> ClubManager::userCodeText() const {
    const UserData* user = LoginController::getInstance().getCurUser();
    const int64_t code = user ? user->getUserCode() : -1;
    if (code == -1) return std::nullopt;
    return std::to_string(code);
}

int ClubManager::getCreatedClubCount() const {
    return static_cast<int>(getCreatedClubs().size());
}

// Counts the clubs whose president is not the current user, so with a known user this and
// getCreatedClubCount add up to all held clubs. Without a user both are 0.
int ClubManager::getJoinedClubCount() const {
    const auto code = userCodeText();
    if (!code) return 0;
    return static_cast<int>(std::count_if(clubs_.begin(), clubs_.end(), [&](const auto& club) {
        return Record::asId(club->get("presidentId")) != *code;
    }));
}

std::vector<std::shared_ptr<Club>> ClubManager::getCreatedClubs(std::optional<int> operationMode) const {
    std::vector<std::shared_ptr<Club>> owned;
    const auto code = userCodeText();
    if (!code) return owned;
    for (const auto& club : clubs_) {
        if (Record::asId(club->get("presidentId")) != *code) continue;
        // COST is passed as the fallback mode, so that a club without the field is filtered as a
        // cost club. Without a requested mode no club is filtered out here.
        if (operationMode &&
            Record::toInt64(club->get("operationMode", clubConsts::OPERATION_MODE::COST)) != *operationMode)
            continue;
        owned.push_back(club);
    }
    return owned;
}

// The limit is exclusive: with maxJoinNum at 5, four joined clubs allow another and five do not.
bool ClubManager::isCanJoinClub() const {
    return getJoinedClubCount() < Record::int64(setting_, "maxJoinNum");
}

bool ClubManager::isCanCreateClub() const {
    const bool underLimit = getCreatedClubCount() < Record::int64(setting_, "maxClubs");
    // When month card is the sole mode, the club limit alone decides; otherwise the player must
    // also be a proxy.
    if (isOnlyMonthCardMode()) return underLimit;
    // The type check must stay in front, because value() throws on JSON that is not an object,
    // such as the null left by uninitProxy.
    return underLimit && proxy_.is_object() && proxy_.value("isProxy", false);
}

// Entries that do not read as integers are skipped and the order is kept. A missing or malformed
// list gives an empty result, for which all three mode checks are false.
std::vector<int64_t> ClubManager::operationModes() const {
    std::vector<int64_t> modes;
    const auto it = setting_.find("operationModes");
    if (it == setting_.end() || !it->is_array()) return modes;
    for (const Json& mode : *it) {
        if (const auto m = Record::toInt64(mode)) modes.push_back(*m);
    }
    return modes;
}

// Compares the whole list, so it must hold exactly this one mode; a second entry of any readable
// value makes it false.
bool ClubManager::isOnlyMonthCardMode() const {
    return operationModes() == std::vector<int64_t>{clubConsts::OPERATION_MODE::MONTH_CARD};
}

bool ClubManager::isOnlyCostMode() const {
    return operationModes() == std::vector<int64_t>{clubConsts::OPERATION_MODE::COST};
}

// Unlike the two checks above, this one ignores order and accepts further modes beside the two.
bool ClubManager::isAllMode() const {
    const auto modes = operationModes();
    const auto has = [&](int64_t m) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
    return has(clubConsts::OPERATION_MODE::COST) && has(clubConsts::OPERATION_MODE::MONTH_CARD);
}

// The first flag with this name and a value wins; a game without one is shown under the name
// passed in.
std::string ClubManager::getGameName(const std::string& game) const {
    const auto it = setting_.find("gameFlags");
    if (it != setting_.end() && it->is_array()) {
        for (const Json& flag : *it) {
            if (flag.is_object() && flag.value("name", Json()) == game && flag.contains("value"))
                return Record::asId(flag["value"]);
        }
    }
    return game;
}

// Flattens the rules of all tabs into one array in tab order. Malformed tabs and rules are
// skipped, while repeated types stay and keep their JSON form.
Json ClubManager::getTemplateIds(const Json& tabs) {
    Json ids = Json::array();
    if (!tabs.is_array()) return ids;
    for (const Json& tab : tabs) {
        if (!tab.is_object() || !tab.contains("rules") || !tab["rules"].is_array()) continue;
        for (const Json& rule : tab["rules"]) {
            if (rule.is_object() && rule.contains("type")) ids.push_back(rule["type"]);
        }
    }
    return ids;
}

// --- defaults ---

std::optional<int64_t> ClubManager::getDefaultClubId() const {
    // The stored id counts only while its club is held; otherwise the first club stands in. With 7
    // stored and clubs 3 and 5 held the result is 3, and the store still says 7, so club 7 becomes
    // the default again once it is back.
    const int64_t stored = store().getIntegerForKey(DEFAULT_CLUB_ID_KEY, -1);
    if (stored != -1 && findClub(stored)) return stored;
    if (clubs_.empty()) return std::nullopt;
    return clubs_.front()->clubId();
}

// An id that does not read as an integer leaves the stored one in place.
void ClubManager::setDefaultClubId(const Json& clubId) {
    if (const auto id = Record::toInt64(clubId)) (void)store().setIntegerForKey(DEFAULT_CLUB_ID_KEY, *id);
}

std::shared_ptr<Club> ClubManager::getDefaultClub() const {
    const auto id = getDefaultClubId();
    return id ? findClub(*id) : nullptr;
}

std::optional<std::string> ClubManager::getDefaultPlayWayId() const {
    std::string stored = store().getStringForKey(DEFAULT_PLAY_WAY_ID_KEY);
    if (stored.empty()) return std::nullopt;
    return stored;
}

void ClubManager::setDefaultPlayWayId(const std::optional<std::string>& playWayId) {
    (void)store().setStringForKey(DEFAULT_PLAY_WAY_ID_KEY, playWayId.value_or(""));
}

// Not const in effect either: when the stored floor is missing from the default club, the club's
// own default floor is used and its id written to the store, so the next call finds it directly.
std::pair<std::shared_ptr<Club>, Json> ClubManager::getDefaultClubAndPlayWay() {
    auto club = getDefaultClub();
    if (!club) return {nullptr, nullptr};
    const auto stored = getDefaultPlayWayId();
    // The stored id is not tied to a club, so after a change of default club it may name a floor
    // this one does not have.
    if (const Json* floor = stored ? club->findPlayWayWithPlayWayId(*stored) : nullptr) return {club, *floor};
    const Json* first = club->getDefaultPlayWay();
    if (!first) return {club, nullptr};
    setDefaultPlayWayId(club->getDefaultPlayWayId());
    return {club, *first};
}

// Goes through getDefaultClubAndPlayWay and so may also write the store. A club without a floor is
// still returned, with no floor id.
std::pair<std::shared_ptr<Club>, std::optional<std::string>> ClubManager::getDefaultClubAndPlayWayId() {
    auto [club, floor] = getDefaultClubAndPlayWay();
    if (!floor.is_object() || !floor.contains("playWayId")) return {club, std::nullopt};
    return {club, Record::asId(floor["playWayId"])};
}

// --- forwarding ---

void ClubManager::addPrivilege(const Json& clubId, const Json& privilege) {
    // withClub holds a shared pointer during the call, so the club outlives a listener that
    // deletes it from the list meanwhile. It runs the lambda at once, which is why capturing the
    // arguments by reference works here and in the methods below.
    withClub(clubId, [&](Club& c) { c.addPrivilege(privilege); });
}
void ClubManager::deletePrivilege(const Json& clubId, const Json& privilege) {
    withClub(clubId, [&](Club& c) { c.deletePrivilege(privilege); });
}
void ClubManager::updatePrivilege(const Json& clubId, const Json& privilege) {
    withClub(clubId, [&](Club& c) { c.updatePrivilege(privilege); });
}
void ClubManager::addPlayWay(const Json& clubId, const Json& playWay, std::optional<int> index) {
    withClub(clubId, [&](Club& c) { c.addPlayWay(playWay, index); });
}
void ClubManager::deletePlayWay(const Json& clubId, const Json& playWayId) {
    withClub(clubId, [&](Club& c) { c.deletePlayWay(playWayId); });
}
void ClubManager::updatePlayWay(const Json& clubId, const Json& playWayId, const Json& fields) {
    withClub(clubId, [&](Club& c) { c.updatePlayWay(playWayId, fields); });
}
void ClubManager::syncNotice(const Json& clubId, bool flag, const std::string& notice) {
    withClub(clubId, [&](Club& c) { c.syncNotice(flag, notice); });
}
void ClubManager::addCustomConfig(const Json& clubId, const Json& playWayId, const Json& customConfig,
                                  std::optional<int> index) {
    withClub(clubId, [&](Club& c) { c.addCustomConfig(playWayId, customConfig, index); });
}
void ClubManager::deleteCustomConfig(const Json& clubId, const Json& playWayId, const Json& configId) {
    withClub(clubId, [&](Club& c) { c.deleteCustomConfig(playWayId, configId); });
}
void ClubManager::updateCustomConfig(const Json& clubId, const Json& playWayId, const Json& customConfig) {
    withClub(clubId, [&](Club& c) { c.updateCustomConfig(playWayId, customConfig); });
}
void ClubManager::addDeskInfo(const Json& clubId, const Json& playWayId, const Json& deskInfo,
                              std::optional<int> index) {
    withClub(clubId, [&](Club& c) { c.addDeskInfo(playWayId, deskInfo, index); });
}
void ClubManager::addDeskInfos(const Json& clubId, const Json& playWayId, const Json& deskInfos) {
    withClub(clubId, [&](Club& c) { c.addDeskInfos(playWayId, deskInfos); });
}
void ClubManager::deleteDeskInfo(const Json& clubId, const Json& playWayId, const Json& code) {
    withClub(clubId, [&](Club& c) { c.deleteDeskInfo(playWayId, code); });
}
void ClubManager::updateDeskInfo(const Json& clubId, const Json& playWayId, const Json& deskInfo) {
    withClub(clubId, [&](Club& c) { c.updateDeskInfo(playWayId, deskInfo); });
}
void ClubManager::cleanDeskInfos(const Json& clubId, const Json& playWayId) {
    withClub(clubId, [&](Club& c) { c.cleanDeskInfos(playWayId); });
}
void ClubManager::swapDeskInfo(const Json& clubId, const Json& playWayId, int now, int before, const Json& deskInfo) {
    withClub(clubId, [&](Club& c) { c.swapDeskInfo(playWayId, now, before, deskInfo); });
}

Json ClubManager::findDeskInfos(const Json& clubId, const Json& playWayId) const {
    // This shared pointer must live until the copy is made, since the desk list is reached by a
    // pointer obtained from the club.
    const auto club = findClub(clubId);
    const Json* desks = club ? club->findDeskInfos(playWayId) : nullptr;
    return desks ? *desks : Json::array();
}

void ClubManager::dispatchGetDeskInfosWithLocal(const Json& clubId, const Json& playWayId) {
    const auto club = findClub(clubId);
    const Json* floor = club ? club->findPlayWayWithPlayWayId(playWayId) : nullptr;
    // An unknown club and an unknown floor both end here, without an event, so a caller cannot
    // count on an answer.
    if (!floor) return;
    // The floor's own fields travel; its desks are read from the live club, as in every desk
    // event, so that a page does not copy every desk the floor holds.
    Json head = Json::object();
    for (const auto& [key, value] : floor->items()) {
        if (key != "deskInfos") head[key] = value;
    }
    ClubLiveRefs::dispatch(clubEventConfig::GET_DESK_INFOS, Json{{"club", club->ref()}, {"playWay", std::move(head)}},
                           {club});
}
