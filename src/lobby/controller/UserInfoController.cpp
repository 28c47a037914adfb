/*
 * Opens the player's profile panels, fetching first the prices and rewards some of them show, and
 * makes up random nicknames from a name file. An open call that depends on server data sets a want
 * flag, requests the data if it is not held yet and calls checkOpenView. The reply handlers store
 * their lists and call checkOpenView too, so a panel opens as soon as both wish and data are
 * there, whichever came first. One reward reply fills the card, phone and WeChat lists together.
 */
#include "lobby/controller/UserInfoController.h"

#include <algorithm>
#include <random>

#include "common/config/CMNEventConfig.h"
#include "common/controller/ItemController.h"
#include "common/init.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/JsonText.h"
#include "core/message/MessageCenter.h"
#include "core/util/StringUtil.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/scene/GoldLobbyScene.h"
#include "lobby/views/scene/LobbyScene.h"
#include "record/Record.h"

namespace {

using G = GrpcDefines;

// The name-list records in key order, numeric keys by their value.
std::vector<const Json*> inKeyOrder(const Json& lib) {
    // The pointers lead into lib, which must outlive the returned list. Comparing keys as text
    // alone would put "10" before "2"; here the keys "b", "10", "a", "2" come out as 2, 10, a, b.
    std::vector<std::pair<std::string, const Json*>> keyed;
    for (const auto& [key, record] : lib.items()) keyed.emplace_back(key, &record);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const auto na = StringUtil::isNumber(a.first) ? StringUtil::toNumber(a.first) : std::nullopt;
        const auto nb = StringUtil::isNumber(b.first) ? StringUtil::toNumber(b.first) : std::nullopt;
        if (na && nb) return *na < *nb;
        // With just one numeric key of the two, the numeric one goes first. This keeps the order
        // consistent, as the sort requires.
        if (na || nb) return na.has_value();
        return a.first < b.first;
    });
    std::vector<const Json*> out;
    for (const auto& [key, record] : keyed) out.push_back(record);
    return out;
}

}  // namespace

UserInfoController::UserInfoController(eng::Director& director) : Service(director) {}

void UserInfoController::registerListeners() {
    // The callback captures nothing and looks the controller up when the event fires.
    EventUtils::registeEventListener(TAG, CMNEventConfig::CMN_EVT_LOGINSUCESS, [](Json& e) {
        if (Record::boolean(Record::field(e, "data"), "isFirst")) getInstance().sendSetLocation();
    });
}

void UserInfoController::firstReach() {
    loadNames();
}

// Appends to the name lists without clearing them, so a second run would enter every name again. A
// missing director or file, or content that is not a JSON object, leaves the lists as they were.
void UserInfoController::loadNames() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    const auto& files = director->getService<eng::FileUtils>();
    if (!files.isFileExist(NAME_LIB)) return;
    const auto text = files.getStringFromFile(NAME_LIB);
    const Json lib = text ? JsonText::parse(*text) : Json();
    if (!lib.is_object()) return;
    // First and last names are filtered separately: a record may give only one of them, so the two
    // lists can differ in length and their positions need not match.
    const auto take = [](const Json& record, const char* key, std::vector<std::string>& into) {
        const std::string part = Record::text(record, key);
        if (!part.empty() && !StringUtil::isContainBindwords(part)) into.push_back(part);
    };
    for (const Json* record : inKeyOrder(lib)) {
        take(*record, "firstname", firstNames_);
        take(*record, "lastname", lastNames_);
    }
}

std::string UserInfoController::getRandomName() const {
    // Seeded once per thread and then reused, so later calls continue the same random sequence.
    static thread_local std::mt19937 random{std::random_device{}()};
    const auto pick = [](const std::vector<std::string>& list) -> std::string {
        // An empty list has to be caught here, because size() - 1 would wrap around to a huge
        // index. With three names the range is 0 to 2, both ends included.
        if (list.empty()) return {};
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
    };
    return pick(firstNames_) + pick(lastNames_);
}

// ---- opening

void UserInfoController::openUserInfo() {
    LobbyPanels::open(std::string(PANEL_ROOT) + "UserInfoPanel", 1);
}

void UserInfoController::openModifySex() {
    LobbyPanels::open(std::string(PANEL_ROOT) + "ModifySexPanel");
}

void UserInfoController::openModifyHead() {
    LobbyPanels::open(std::string(PANEL_ROOT) + "ModifyHeadPanel");
}

void UserInfoController::openModifyNick() {
    wantNick_ = true;
    // An empty optional means the price has not been fetched; once it is held, the panel opens
    // without another request.
    if (!nickPrice_) getModifyNameTimes();
    checkOpenView();
}

void UserInfoController::openBindPhone() {
    wantPhone_ = true;
    if (!phoneRewards_) getBindReward();
    checkOpenView();
}

void UserInfoController::openBindCNID() {
    wantCard_ = true;
    if (!cardRewards_) getBindReward();
    checkOpenView();
}

void UserInfoController::openBindWechat() {
    wantWechat_ = true;
    if (!wechatRewards_) getBindReward();
    checkOpenView();
}

void UserInfoController::openRegisterPanel() {
    wantRegister_ = true;
    // Registering shows the WeChat rewards, so it shares their list with openBindWechat but has a
    // want flag of its own.
    if (!wechatRewards_) getBindReward();
    checkOpenView();
}

// Turns the items back into plain {itemId, num} records, the form in which the panels receive
// their amounts.
Json UserInfoController::amountsOf(const std::vector<std::unique_ptr<ItemData>>& items) {
    Json out = Json::array();
    for (const auto& item : items) out.push_back({{"itemId", item->getItemId()}, {"num", item->getCount()}});
    return out;
}

void UserInfoController::openIf(bool& wanted, bool held, const char* panel, const std::function<Json()>& args) {
    if (!wanted || !held) return;
    // The flag drops before the panel opens, so a nested checkOpenView cannot open it twice. args
    // is a function so that the amounts are built only when the panel really opens.
    wanted = false;
    LobbyPanels::open(std::string(PANEL_ROOT) + panel, args());
}

void UserInfoController::checkOpenView() {
    // Each wish is tested on its own, so one reply can open several panels, in the order written
    // here.
    openIf(wantCard_, cardRewards_.has_value(), "BindCNIDPanel", [this] { return amountsOf(getBindRewardData()); });
    openIf(wantPhone_, phoneRewards_.has_value(), "BindPhonePanel",
           [this] { return amountsOf(getBindTelRewardData()); });
    openIf(wantNick_, nickPrice_.has_value(), "ModifyNickPanel", [this] {
        const auto cost = getNickCostData();
        return Json{{"itemId", cost->getItemId()}, {"num", cost->getCount()}};
    });
    openIf(wantWechat_, wechatRewards_.has_value(), "BindWechatPanel",
           [this] { return amountsOf(getBindWechatRewardData()); });
    openIf(wantRegister_, wechatRewards_.has_value(), "RegisterPanel",
           [this] { return amountsOf(getBindWechatRewardData()); });
    // The waiting screen is called only once the rewards are here, never with an empty list
    // that merely stands for "not yet".
    if (wantWechatReward_ && wechatRewards_) {
        wantWechatReward_ = false;
        // The callback is moved out and the member emptied before the call, so the callback may
        // itself call getWechatReward without its new request being wiped. The explicit nullptr is
        // needed because a moved-from std::function is left in an unspecified state.
        RewardCallback callback = std::move(wechatRewardCallback_);
        wechatRewardCallback_ = nullptr;
        if (callback) callback(getBindWechatRewardData());
    }
}

// ---- fetches and data

void UserInfoController::getModifyNameTimes() {
    MessageCenter::getInstance().sendMsg(&G::player_getChangeNickNameInfo, {{"gameId", common::SERVER_GAME_ID()}});
}

void UserInfoController::getBindReward() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::player_getBindAwardConf, {{"gameId", common::SERVER_GAME_ID()}});
}

void UserInfoController::processModifyNameTimes(const Json& reply) {
    // A reply without a usable freeTimes keeps the earlier count.
    if (const auto n = Record::toInt(Record::field(reply, "freeTimes"))) freeTimes_ = *n;
    nickPrice_ = Record::list(reply, "items");
    checkOpenView();
}

void UserInfoController::processBindReward(const Json& reply) {
    DisplayUtils::hideLoading();
    cardRewards_ = Record::list(reply, "items");
    phoneRewards_ = Record::list(reply, "bindPhoneItems");
    wechatRewards_ = Record::list(reply, "bindWechatItems");
    // Runs after all three lists are stored, so every waiting panel finds its own.
    checkOpenView();
}

std::vector<std::unique_ptr<ItemData>> UserInfoController::itemsOf(const std::optional<Json>& list) {
    std::vector<std::unique_ptr<ItemData>> out;
    // Data not fetched yet gives the same empty result as an empty list; callers that must tell
    // them apart test the optional, as checkOpenView does.
    if (!list) return out;
    const ItemController& items = ItemController::getInstance();
    for (const Json& amount : Record::asList(*list)) {
        // Amounts for which no item data comes back are left out, so the result can be shorter
        // than the list.
        if (auto item = items.getItemDataByInfo(amount)) out.push_back(std::move(item));
    }
    return out;
}

std::vector<std::unique_ptr<ItemData>> UserInfoController::getBindRewardData() const {
    return itemsOf(cardRewards_);
}

std::vector<std::unique_ptr<ItemData>> UserInfoController::getBindTelRewardData() const {
    return itemsOf(phoneRewards_);
}

std::vector<std::unique_ptr<ItemData>> UserInfoController::getBindWechatRewardData() const {
    return itemsOf(wechatRewards_);
}

std::unique_ptr<ItemData> UserInfoController::getNickCostData() const {
    const Json& list = nickPrice_ ? Record::asList(*nickPrice_) : Record::asList(nullptr);
    // Only the first entry counts as the price. With no price held, or an empty list, the cost is
    // 200 of GOLD_ID.
    const Json first = !list.empty() ? list[0] : Json{{"itemId", ItemController::GOLD_ID}, {"num", 200}};
    return ItemController::getInstance().getItemDataByInfo(first);
}

void UserInfoController::getWechatReward(RewardCallback callback) {
    if (!callback) return;
    if (wechatRewards_) {
        // With the rewards held, the callback runs before this call returns; otherwise it runs
        // from checkOpenView once they arrive.
        callback(getBindWechatRewardData());
        return;
    }
    wantWechatReward_ = true;
    // There is room for one waiting callback, so a later call replaces the one before it.
    wechatRewardCallback_ = std::move(callback);
    getBindReward();
}

void UserInfoController::updateUserInfoToViews() const {
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    // dynamic_cast gives null for a null scene as well as for another type, so outside these two
    // lobbies nothing is updated.
    if (auto* lobby = dynamic_cast<LobbyScene*>(scene))
        lobby->updateUserInfo();
    else if (auto* gold = dynamic_cast<GoldLobbyScene*>(scene))
        gold->updateUserInfo();
}
