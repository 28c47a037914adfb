#include "common/controller/ItemController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "common/controller/AttiredController.h"
#include "common/init.h"
#include "common/model/CurrentUser.h"
#include "common/model/ItemData.h"
#include "common/model/ItemMergeData.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventRun.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "record/Record.h"

namespace {

constexpr const char* kBagPanel = "lobby.views.panel.bag.BagPanel";
constexpr const char* kDetailPanel = "lobby.views.panel.bag.ItemDetailPanel";
constexpr const char* kPlusPanel = "lobby.views.panel.bag.BagPlusPanel";
constexpr const char* kMergeListPanel = "lobby.views.panel.bag.MergeListPanel";
constexpr const char* kMergePanel = "lobby.views.panel.bag.MergeItemPanel";
constexpr const char* kRecyclePanel = "lobby.views.panel.bag.ItemRecyclePanel";
constexpr const char* kRechargePanel = "lobby.views.panel.bag.ItemRechargePanel";
constexpr const char* kMergeSuccessPanel = "lobby.views.panel.bag.MergeSuccessPanel";
constexpr const char* kMergeFailPanel = "lobby.views.panel.bag.MergeFailPanel";

// Only a whole number names a kind of item: a record whose `itemId` is text or a fraction is
// no item of the bag, and none is made for it, stricter than the reading of other fields.
std::optional<int> itemIdOf(const Json& record) {
    const Json& id = Record::field(record, "itemId");
    return id.is_number_integer() ? Record::toInt(id) : std::nullopt;
}

// The held instance a record names: its instance id (under either spelling the servers use)
// read as an item reads its own, when the text of the one is the text of the other. An id
// written otherwise ("007", "1e3", a fraction) or missing names no held instance.
std::optional<int64_t> instanceOf(const Json& record) {
    for (const char* key : {"userGoodsId", "userGoodsID"}) {
        const Json& id = Record::field(record, key);
        if (id.is_number_unsigned()) {
            const uint64_t n = id.get<uint64_t>();
            if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
            return static_cast<int64_t>(n);
        }
        if (id.is_number_integer()) return id.get<int64_t>();
        if (!id.is_string()) continue;
        const std::string& text = id.get_ref<const std::string&>();
        int64_t n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error != std::errc() || end != text.data() + text.size() || std::to_string(n) != text) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

bool listed(const std::vector<int64_t>& sorted, int64_t id) {
    return std::binary_search(sorted.begin(), sorted.end(), id);
}

// A count the player asked for: whole and at least one.
bool isWholeCount(double units) {
    return std::isfinite(units) && units >= 1 && std::floor(units) == units;
}

PanelManager* panels() {
    return eng::Director::getInstance() ? &PanelManager::getInstance() : nullptr;
}

void openPanel(const char* modulePath, Json args = nullptr) {
    if (PanelManager* manager = panels()) manager->createPanel(modulePath, {}, true, false, args);
}

void closePanel(const char* className) {
    if (PanelManager* manager = panels(); manager && manager->getPanel(className)) manager->closePanel(className);
}

Json itemArgs(const ItemData* item) {
    return item ? Json{{"itemId", item->getItemId()}, {"userGoodsId", item->getGoodsID()}} : Json();
}

}  // namespace

const std::vector<int> ItemController::FIXED_CONFIG_IDS = {COINGOLD_ID, GOLD_ID, SCORE_ID, VB_ID, FUKA_ID};

ItemController::ItemController() : Service("singleton mode") {}

ItemController::~ItemController() = default;

void ItemController::registerHandlers(MessageCenter& center) {
    auto items = [](int, const Json& reply, const Json&, const std::string&) { getInstance().updateItemList(reply); };
    center.registerHandler("common", &GrpcDefines::item_synAllItems, items);
    center.registerHandler("common", &GrpcDefines::item_flushUserItems, items);
    center.registerHandler("common", &GrpcDefines::item_synItemConf,
                           [](int, const Json& reply, const Json&, const std::string& requestId) {
                               getInstance().processItemConfig(reply, requestId);
                           });
    center.registerHandler(
        "common", &GrpcDefines::item_getItemSynthetizeList,
        [](int, const Json& reply, const Json&, const std::string&) { getInstance().processMergeList(reply); });
    center.registerHandler(
        "common", &GrpcDefines::item_itemSynthetize,
        [](int, const Json& reply, const Json&, const std::string&) { getInstance().processMergeItem(reply); });
    center.registerHandler(
        "common", &GrpcDefines::item_itemRecycle,
        [](int, const Json& reply, const Json&, const std::string&) { getInstance().processRecycleItem(reply); });
    center.registerHandler(
        "common", &GrpcDefines::item_usePhoneRechargeItem,
        [](int, const Json& reply, const Json&, const std::string&) { getInstance().processRecharge(reply); });
}

// ---- synchronisation and configuration

void ItemController::processFirstLogin() {
    getItemConfig(FIXED_CONFIG_IDS);
    sendItemList();
}

void ItemController::sendItemList() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_synAllItems, Json::object());
}

void ItemController::addPending(int itemId) {
    if (std::find(pendingIds_.begin(), pendingIds_.end(), itemId) == pendingIds_.end()) pendingIds_.push_back(itemId);
}

void ItemController::updateItemList(const Json& reply) {
    const Json& list = reply.is_object() && reply.contains("itemList") ? Record::list(reply, "itemList")
                                                                       : Record::list(reply, "itemInfoList");
    std::vector<std::optional<int64_t>> instances;
    instances.reserve(list.size());
    InstanceIds present;
    present.reserve(list.size());
    for (const Json& record : list) {
        instances.push_back(instanceOf(record));
        if (instances.back()) present.push_back(*instances.back());
    }
    std::sort(present.begin(), present.end());
    std::string event = ITEM_CHANGE;
    const size_t prefix = event.size();
    EventRun changes;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& record = list[i];
        const std::optional<int> itemId = itemIdOf(record);
        if (!itemId) continue;
        mergeRecord(*itemId, record, instances[i], present);
        event.resize(prefix);
        event += std::to_string(*itemId);
        changes.dispatch(event, record);
    }
    for (int id : FIXED_CONFIG_IDS) {
        if (!configs_.count(id)) addPending(id);
    }
    const std::vector<int> ids = std::move(pendingIds_);
    pendingIds_.clear();
    getItemConfig(ids);
    updateBagPanel();
}

void ItemController::mergeRecord(int itemId, const Json& record, std::optional<int64_t> instance,
                                 const InstanceIds& present) {
    const auto config = configs_.find(itemId);
    const auto entry = bag_.find(itemId);
    if (entry == bag_.end()) {
        if (config == configs_.end()) addPending(itemId);
        auto item = std::make_unique<ItemData>(record, config == configs_.end() ? Json() : config->second);
        indexAttireItem(*item);
        if (item->isOverTime()) return;
        bagOrder_.push_back(item.get());
        bag_.emplace(itemId, std::move(item));
        return;
    }
    ItemData& primary = *entry->second;
    if (instance == primary.getGoodsID()) {
        primary.updateServerData(record);
        return;
    }
    mergeOtherInstance(primary, record, instance, present);
}

// A record of another instance than the primary's takes the list as complete for its kind.
void ItemController::mergeOtherInstance(ItemData& primary, const Json& record, std::optional<int64_t> key,
                                        const InstanceIds& present) {
    bool placed = false;
    bool primaryTook = false;
    if (!listed(present, primary.getGoodsID())) {
        Json emptied = primary.serverData;
        emptied["num"] = 0;
        primary.updateServerData(emptied);
        if (!ItemData::isOverTimeWith(record, primary.configData)) {
            primary.updateServerData(record);
            placed = primaryTook = true;
        }
    }
    for (size_t i = 0; i < primary.getMultiItems().size();) {
        ItemData& instance = *primary.getMultiItems()[i];
        const bool same = key == instance.getGoodsID();
        if (same && !primaryTook) {
            instance.updateServerData(record);
            placed = true;
        }
        if ((same && primaryTook) || (!same && !listed(present, instance.getGoodsID()))) {
            if (detailItem_ == &instance) detailItem_ = nullptr;
            if (recycleItem_ == &instance) recycleItem_ = nullptr;
            primary.removeMultiItem(i);
            continue;
        }
        ++i;
    }
    if (placed) return;
    auto instance = std::make_unique<ItemData>(record, primary.configData);
    if (instance->isOverTime()) return;
    instance->mergeDataInit = primary.mergeDataInit;
    instance->mergeList = primary.mergeList;
    primary.addMultiItem(std::move(instance));
}

void ItemController::indexAttireItem(ItemData& item) {
    if (item.configData.is_null() || !item.isAttried()) return;
    attireItems_[item.getAttiredId()].insert(item.getItemId());
}

void ItemController::getItemConfig(const std::vector<int>& ids, ItemData* mergeTarget, ConfigCallback callback) {
    if (ids.empty()) {
        configLoaded_ = true;
        if (mergeTarget) mergeTarget->mergeDataInit = true;
        checkViewOpen();
        DisplayUtils::hideLoading();
        if (callback) tryCall(callback, Json::object());
        return;
    }
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendTrackedMsg(&GrpcDefines::item_synItemConf, {{"itemIds", ids}});
    if (id && callback) callbacks_[std::to_string(*id)] = std::move(callback);
}

void ItemController::applyConfig(const Json& config) {
    const int itemId = *itemIdOf(config);
    configs_[itemId] = config;
    const auto entry = bag_.find(itemId);
    if (entry == bag_.end()) return;
    entry->second->updateConfigData(config);
    // A kind held before its configuration came counts as an attire item from now on.
    indexAttireItem(*entry->second);
}

void ItemController::processItemConfig(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    for (const Json& config : Record::list(reply, "itemConfList")) {
        if (itemIdOf(config)) applyConfig(config);
    }
    if (const auto it = callbacks_.find(requestId); it != callbacks_.end()) {
        ConfigCallback callback = std::move(it->second);
        callbacks_.erase(it);
        tryCall(callback, reply.is_object() ? reply : Json::object());
    }
    configLoaded_ = true;
    if (detailWaiting_ && detailItem_) detailItem_->mergeDataInit = true;
    checkViewOpen();
}

void ItemController::getItemConfigWithCallBack(const std::vector<int>& itemIds, ConfigCallback callback) {
    if (!callback) return;
    Json cached = Json::array();
    std::vector<int> missing;
    for (int id : itemIds) {
        if (const Json* config = getItemConfigByID(id)) {
            cached.push_back(*config);
        } else {
            missing.push_back(id);
        }
    }
    if (missing.empty()) {
        tryCall(callback, Json{{"itemConfList", cached}});
        return;
    }
    // The reply may lack some of the ids; the callback still runs with what came.
    getItemConfig(missing, nullptr, [cached, missing, callback](const Json& reply) {
        Json answer = cached;
        for (const Json& config : Record::list(reply, "itemConfList")) {
            const std::optional<int> id = itemIdOf(config);
            if (id && std::find(missing.begin(), missing.end(), *id) != missing.end()) answer.push_back(config);
        }
        callback(Json{{"itemConfList", answer}});
    });
}

void ItemController::sendMergeList(ItemData& item) {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_getItemSynthetizeList,
                                         {{"itemInfo", item.serverData}, {"gameId", common::SERVER_GAME_ID()}});
}

void ItemController::processMergeList(const Json& reply) {
    ItemData* target = nullptr;
    for (const Json& record : Record::list(reply, "synthetizeGroup")) {
        const std::optional<int64_t> goodId = Record::toInt64(Record::field(record, "goodsVaryId"));
        if (!goodId) continue;
        auto stored = recipes_.find(*goodId);
        if (stored == recipes_.end()) {
            stored = recipes_.emplace(*goodId, std::make_unique<ItemMergeData>(record)).first;
            for (const Json* list : {&stored->second->getCostList(), &stored->second->getGainList()}) {
                for (const Json& amount : *list) {
                    if (const std::optional<int> id = itemIdOf(amount); id && !configs_.count(*id)) addPending(*id);
                }
            }
        }
        const auto held = bag_.find(stored->second->getItemId());
        if (held == bag_.end()) continue;
        target = held->second.get();
        ItemData::MergeList& recipes = *target->mergeList;
        if (std::find(recipes.begin(), recipes.end(), stored->second.get()) == recipes.end()) {
            recipes.push_back(stored->second.get());
        }
    }
    if (target) {
        for (const auto& instance : target->getMultiItems()) instance->mergeList = target->mergeList;
    }
    const std::vector<int> ids = std::move(pendingIds_);
    pendingIds_.clear();
    if (ids.empty() && detailWaiting_ && detailItem_) detailItem_->mergeDataInit = true;
    getItemConfig(ids, target ? target : detailItem_);
}

// ---- queries

ItemData* ItemController::getItemData(int itemId) const {
    const auto it = bag_.find(itemId);
    return it == bag_.end() ? nullptr : it->second.get();
}

int64_t ItemController::getItemCount(int itemId) const {
    const ItemData* item = getItemData(itemId);
    return item ? item->getCount() : 0;
}

const Json* ItemController::getItemConfigByID(int itemId) const {
    const auto it = configs_.find(itemId);
    return it == configs_.end() ? nullptr : &it->second;
}

std::unique_ptr<ItemData> ItemController::getItemDataByInfo(const Json& amount) const {
    const std::optional<int> id = itemIdOf(amount);
    const Json* config = id ? getItemConfigByID(*id) : nullptr;
    return std::make_unique<ItemData>(amount, config ? *config : Json());
}

std::vector<ItemData*> ItemController::getItemList() const {
    std::vector<ItemData*> list;
    for (ItemData* item : bagOrder_) {
        if (item->isVisible() && item->getCount() > 0 && !item->isOverTime()) list.push_back(item);
    }
    return list;
}

bool ItemController::checkHasAttiredItemById(int64_t attiredId) const {
    const auto it = attireItems_.find(attiredId);
    if (it == attireItems_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [this](int id) { return getItemCount(id) > 0; });
}

Json ItemController::sortItemList(const Json& items, const Json&) const {
    Json groups[4] = {Json::array(), Json::array(), Json::array(), Json::array()};
    if (!items.is_array()) return Json::array();
    for (const Json& amount : items) {
        std::unique_ptr<ItemData> item = getItemDataByInfo(amount);
        int group = 2;
        if (item->isAttried()) {
            group = AttiredController::getInstance().checkIsForever(item->getAttiredId()) ? 1 : 0;
        } else if (item->isCurrency()) {
            group = 3;
        }
        groups[group].push_back(amount);
    }
    Json sorted = Json::array();
    for (const Json& group : groups) sorted.insert(sorted.end(), group.begin(), group.end());
    return sorted;
}

// ---- screens

void ItemController::openBagPanel() {
    if (!configLoaded_) {
        bagWaiting_ = true;
        startWait(BAG_WAIT);
        sendItemList();
        return;
    }
    openPanel(kBagPanel);
}

void ItemController::openItemDetail(ItemData* item, bool showReal) {
    if (!item || detailWaiting_) return;
    detailWaiting_ = true;
    startWait(DETAIL_WAIT);
    detailItem_ = item;
    detailShowReal_ = showReal;
    if (!item->isSynMergeData()) sendMergeList(*item);
    checkViewOpen();
}

void ItemController::openItemPlusPanel(ItemData* item) {
    if (item) openPanel(kPlusPanel, itemArgs(item));
}

void ItemController::openMergeList(ItemData* item) {
    if (item) openPanel(kMergeListPanel, itemArgs(item));
}

void ItemController::openMergePanel(const ItemMergeData* recipe) {
    if (recipe) openPanel(kMergePanel, recipe->serverData);
}

void ItemController::openRecyclePanel(ItemData* item) {
    if (!item || !item->isCanRecycle()) return;
    recycleItem_ = item;
    const std::optional<int> priceId = itemIdOf(item->getRecycleInfo());
    if (priceId && !configs_.count(*priceId)) getItemConfig({*priceId});
    recycleWaiting_ = true;
    startWait(RECYCLE_WAIT);
    checkViewOpen();
}

void ItemController::updateBagPanel() {
    PanelManager* manager = panels();
    if (!manager) return;
    for (const char* name : {"BagPanel", "BagPlusPanel"}) {
        BasePanel* panel = manager->getPanel(name);
        if (panel) EventUtils::dispatchEvent(BAG_REFRESH + std::string(name));
    }
}

void ItemController::checkViewOpen() {
    if (bagWaiting_ && configLoaded_) {
        endWait(BAG_WAIT);
        openPanel(kBagPanel);
    }
    if (detailWaiting_ && detailItem_ && detailItem_->isSynMergeData()) {
        endWait(DETAIL_WAIT);
        Json args = itemArgs(detailItem_);
        args["showReal"] = detailShowReal_;
        openPanel(kDetailPanel, std::move(args));
    }
    if (recycleWaiting_ && recycleItem_) {
        const std::optional<int> priceId = itemIdOf(recycleItem_->getRecycleInfo());
        if (priceId && configs_.count(*priceId)) {
            endWait(RECYCLE_WAIT);
            openPanel(kRecyclePanel, itemArgs(recycleItem_));
        }
    }
}

bool& ItemController::waitFlag(Wait wait) {
    if (wait == BAG_WAIT) return bagWaiting_;
    return wait == DETAIL_WAIT ? detailWaiting_ : recycleWaiting_;
}

void ItemController::startWait(Wait wait) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    waitTimers_[wait] = director->getScheduler().scheduleOnce(
        [this, wait](float) {
            if (!waitFlag(wait)) return;
            printError("[ItemController] a screen gave up waiting for its data after %.0f s", WAIT_SECONDS);
            endWait(wait);
            DisplayUtils::hideLoading();
            DisplayUtils::showToast(WAIT_FAILED_TEXT);
        },
        WAIT_SECONDS);
}

void ItemController::endWait(Wait wait) {
    waitFlag(wait) = false;
    waitTimers_[wait].cancel();
}

// ---- acting on items

void ItemController::mergeItem(const ItemMergeData* recipe, double times) {
    if (!recipe) return;
    if (!CurrentUser::get()) {
        DisplayUtils::showToast("未登录无法合成");
        return;
    }
    if (!isWholeCount(times)) return;
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_itemSynthetize, {{"goodsVaryId", recipe->getGoodId()},
                                                                             {"num", static_cast<int64_t>(times)},
                                                                             {"gameId", common::SERVER_GAME_ID()}});
}

bool ItemController::checkMergeEnough(const ItemMergeData* recipe, int64_t times) const {
    if (!recipe) return false;
    for (const Json& cost : recipe->getCostList()) {
        const std::optional<int> id = itemIdOf(cost);
        const int64_t need = Record::int64(cost, "num") * times;
        if (id && getItemCount(*id) < need) return false;
    }
    return true;
}

void ItemController::recycleItem(ItemData* item, double units) {
    if (!item) return;
    UserData* user = CurrentUser::get();
    if (!user) {
        DisplayUtils::showToast("未登录无法回收");
        return;
    }
    if (!item->isCanRecycle()) {
        DisplayUtils::showToast("该道具无法回收");
        return;
    }
    if (item->getCount() <= 0) {
        DisplayUtils::showToast("道具数量不足, 无法回收");
        return;
    }
    if (!isWholeCount(units) || units > static_cast<double>(item->getCount())) return;
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(
        &GrpcDefines::item_itemRecycle,
        {{"itemInfo", {{"itemId", item->getItemId()}, {"num", static_cast<int64_t>(units)}}},
         {"userInfo", {{"code", user->getUserCode()}, {"nickName", user->getName()}, {"uid", user->getUserId()}}}});
}

void ItemController::useItem(ItemData* item, const Json& options) {
    if (!item) return;
    if (!CurrentUser::get()) {
        DisplayUtils::showToast("未登录无法使用道具");
        return;
    }
    if (!item->isCanUse()) {
        DisplayUtils::showToast("该道具无法使用");
        return;
    }
    if (item->getCount() <= 0) {
        DisplayUtils::showToast("道具数量不足, 无法使用");
        return;
    }
    if (item->isMonthCard()) {
        EventUtils::dispatchEvent("CLUB_EVENT_REQUEST_EQUIP_MONTH_CARD",
                                  {{"itemInfo", item->serverData}, {"itemConf", item->configData}});
        closePanel("ItemDetailPanel");
    } else if (item->isAttried()) {
        const bool wear = options.is_object() && options.value("isUseAttired", Json()) == Json(true);
        EventUtils::dispatchEvent(
            "CMN_ATTIRED_USE_ITEM",
            {{"itemId", item->getItemId()}, {"isUseAttired", wear}, {"attiredId", item->getAttiredId()}});
        closePanel("BagPlusPanel");
        closePanel("ItemDetailPanel");
    } else if (item->isRechargeItem()) {
        openPanel(kRechargePanel, {{"phones", getRechargePhones()}, {"itemId", item->getItemId()}});
        closePanel("ItemDetailPanel");
    } else {
        DisplayUtils::showToast("道具使用功能暂未开启，敬请期待");
    }
}

const std::vector<std::string>& ItemController::getRechargePhones() {
    if (!phones_.empty() || !eng::Director::getInstance()) return phones_;
    auto& store = eng::Director::getInstance()->getService<eng::KeyValueStore>();
    for (int i = 1; i <= MAX_PHONES; ++i) {
        std::string phone = store.getStringForKey(RECHARGE_PHONE + std::to_string(i));
        if (!phone.empty()) phones_.push_back(std::move(phone));
    }
    return phones_;
}

bool ItemController::hasPhone(const std::string& phone) {
    if (phone.empty() || !eng::Director::getInstance()) return false;
    auto& store = eng::Director::getInstance()->getService<eng::KeyValueStore>();
    for (int i = 1; i <= MAX_PHONES; ++i) {
        if (store.getStringForKey(RECHARGE_PHONE + std::to_string(i)) == phone) return true;
    }
    return false;
}

void ItemController::saveRechargePhones(const std::string& phone) {
    if (hasPhone(phone)) return;
    getRechargePhones();
    phones_.insert(phones_.begin(), phone);
    if (phones_.size() > static_cast<size_t>(MAX_PHONES)) phones_.resize(MAX_PHONES);
    writePhones();
}

void ItemController::writePhones() {
    if (!eng::Director::getInstance()) return;
    auto& store = eng::Director::getInstance()->getService<eng::KeyValueStore>();
    for (int i = 1; i <= MAX_PHONES; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        store.setStringForKey(RECHARGE_PHONE + std::to_string(i), at < phones_.size() ? phones_[at] : "");
    }
}

void ItemController::sendPhoneRecharge(const std::string& phone, const std::string& code, int itemId, int64_t units) {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_usePhoneRechargeItem, {{"phone", phone},
                                                                                   {"messages", code},
                                                                                   {"gameId", common::SERVER_GAME_ID()},
                                                                                   {"itemId", itemId},
                                                                                   {"num", units}});
}

void ItemController::getMsgCode(const std::string& phone, const std::string& code, int itemId, int64_t units) {
    if (!CurrentUser::get()) {
        DisplayUtils::showToast("当前未登录");
        return;
    }
    sendPhoneRecharge(phone, code, itemId, units);
}

void ItemController::recharge(const std::string& phone, const std::optional<std::string>& code, int itemId,
                              int64_t units) {
    if (!CurrentUser::get()) {
        DisplayUtils::showToast("当前未登录");
        return;
    }
    if (code && code->empty()) {
        DisplayUtils::showToast("请先输入手机验证码验证手机！");
        return;
    }
    if (!code || code->size() != 4) {
        DisplayUtils::showToast("您输入的手机验证码错误！请重新输入！");
        return;
    }
    sendPhoneRecharge(phone, *code, itemId, units);
}

void ItemController::processMergeItem(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::optional<int64_t> result =
        Record::toInt64(Record::field(Record::object(reply, "codeMsgReply"), "resultCode"));
    if (!result) return;
    if (*result == 1) {
        DisplayUtils::showToast("合成出现异常，请您重新合成！");
        return;
    }
    if (*result != 0 && *result != 13) return;
    if (PanelManager* manager = panels(); manager && manager->getPanel("BagPanel")) {
        manager->closePanelToStackTop("BagPanel", true);
    }
    if (PanelManager* manager = panels(); manager && manager->getPanel("MergeListPanel")) {
        EventUtils::dispatchEvent(std::string(BAG_REFRESH) + "MergeListPanel");
    }
    updateBagPanel();
    if (*result == 0) {
        openPanel(kMergeSuccessPanel, Record::list(reply, "gainItemList"));
    } else {
        openPanel(kMergeFailPanel, Record::list(reply, "failItemList"));
    }
}

void ItemController::processRecycleItem(const Json& reply) {
    DisplayUtils::hideLoading();
    const Json& paid = Record::list(reply, "itemList");
    if (!paid.empty()) {
        updateBagPanel();
        closePanel("ItemRecyclePanel");
        DisplayUtils::showToast("回收成功");
        DisplayUtils::openGetRewardPanel(paid);
        return;
    }
    const Json* codeMsg = Record::find(reply, "codeMsgReply");
    if (codeMsg && codeMsg->is_object()) DisplayUtils::showToast(Record::text(*codeMsg, "message"));
}

void ItemController::processRecharge(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::optional<int64_t> result = Record::toInt64(Record::field(reply, "result"));
    if (!result) return;
    if (*result == 0 || *result == 1) {
        DisplayUtils::showToast(Record::text(reply, "msg"));
        if (*result == 0) EventUtils::dispatchEvent("LOBBY_EVT_RECHARGE_SUCCESS");
    } else if (*result == 15) {
        DisplayUtils::showToast(Record::text(reply, "msg"));
        if (PanelManager* manager = panels(); manager && manager->getPanel("ItemRechargePanel")) {
            EventUtils::dispatchEvent("CMN_EVT_RECHARGE_SHOW_TICKER");
        }
    }
}

void ItemController::clear() {
    bagOrder_.clear();
    bag_.clear();
    configs_.clear();
    recipes_.clear();
    pendingIds_.clear();
    callbacks_.clear();
    attireItems_.clear();
    configLoaded_ = false;
    for (int w = 0; w < WAIT_COUNT; ++w) endWait(static_cast<Wait>(w));
    detailItem_ = recycleItem_ = nullptr;
    detailShowReal_ = false;
    phones_.clear();
}
