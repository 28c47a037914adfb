/*
 * Keeps the player's attire (heads, head frames and table cloths): what exists, what is owned and
 * what is worn. A login starts a chain: the configuration reply rebuilds the entries and requests
 * the player's own data, whose reply marks the worn ones and fills the worn slots. Later wears and
 * pushes pass through flushOne, which swaps the slot and raises the update events. An entry is
 * shared by the list, the id map and the slots, so a change made through one shows in the others.
 * Wears and item uses wait under their request ids for their replies.
 */
#include "common/controller/AttiredController.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "common/config/AttiredEnums.h"
#include "common/config/CMNEventConfig.h"
#include "common/config/ResConfig.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/controller/MiniGameController.h"
#include "common/model/AttiredData.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/JsonText.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "AttiredController";
constexpr const char* kModelLib = "staticLibs/AttiredModelLib.json";

// A record in the server's form for an entry that the client supplies itself: owned without an
// expiry date and not worn.
Json ownedForGood(int64_t id) {
    return {{"attiredId", id}, {"isForever", 1}, {"isUsed", 0}, {"expires", ""}};
}

// Has the same form as a configuration from the server. Its picture is a local one until
// processGetAtrriedData replaces `image` with the player's WeChat picture.
Json weChatConfig() {
    return {{"attiredId", AttiredController::WECHAT_ATTIRED_ID},
            {"type", CMNEnums::AttiredType::AVATAR},
            {"tableType", 0},
            {"name", "微信头像"},
            {"image", std::string(ResConfig::COMMON_ATTIRED_HEAD) + "attired_head_0.png"},
            {"getInfo", ""},
            {"sortId", -1},
            {"cardsPointBuff", 0},
            {"isUseWechat", true}};
}

// The entry a player picks to wear no frame; choosing it leads changeUserAttired to send a cancel,
// not a wear.
Json noFrameConfig() {
    return {{"attiredId", AttiredController::NO_FRAME_ATTIRED_ID},
            {"type", CMNEnums::AttiredType::AVATARFRAME},
            {"tableType", 0},
            {"name", "不使用头像"},
            {"image", std::string(ResConfig::COMMON_ATTIRED_HEADFRAME) + "attired_headFrame_0.png"},
            {"getInfo", ""},
            {"sortId", -1},
            {"cardsPointBuff", 0},
            {"isCancelUse", true}};
}

// A reply is acted on only when it carries `msg`; then `result` 0 is success.
bool hasMessage(const Json& reply) {
    return reply.is_object() && reply.contains("msg");
}

// A worn avatar whose record names no picture leaves the player's head as the login gave it:
// blanking it would read as a player without a head, and the first login's register check
// would then depend on whether the attire reply came before it.
void wearHead(UserData& user, const AttiredData& worn) {
    const std::string picture = worn.getImage();
    if (!picture.empty()) user.updateHead(picture);
}

void raiseHead() {
    EventUtils::dispatchEvent("LOBBY_EVT_UPDATEUSERINFO_HEAD");
}

}  // namespace

AttiredController::AttiredController() : Service("singleton mode") {
    loadModels();
}

AttiredController::~AttiredController() = default;

void AttiredController::registerHandlers(MessageCenter& center) {
    // Wraps a handler so that the controller is looked up when the reply arrives and is not
    // captured at registration. Only the wear and the item use read the request id, which leads
    // them back to what was asked.
    auto route = [&center](const CallDescriptor& descriptor, auto fn) {
        center.registerHandler("common", &descriptor,
                               [fn](int, const Json& reply, const Json&, const std::string& requestId) {
                                   fn(getInstance(), reply, requestId);
                               });
    };
    route(GrpcDefines::item_getAttiredConfig,
          [](AttiredController& c, const Json& r, const std::string&) { c.processAttriedConfigData(r); });
    route(GrpcDefines::item_getUserAttired,
          [](AttiredController& c, const Json& r, const std::string&) { c.processGetAtrriedData(r); });
    route(GrpcDefines::item_changeUserAttired,
          [](AttiredController& c, const Json& r, const std::string& id) { c.processChangeUseAttried(r, id); });
    route(GrpcDefines::item_cancelUserAttired,
          [](AttiredController& c, const Json& r, const std::string&) { c.processCancel(r); });
    route(GrpcDefines::item_useAttiredItem,
          [](AttiredController& c, const Json& r, const std::string& id) { c.processUseAttriedItem(r, id); });
    route(GrpcDefines::item_flushUserAttired,
          [](AttiredController& c, const Json& r, const std::string&) { c.processFlushAttired(r); });
}

void AttiredController::registerListeners() {
    EventUtils::registeEventListener(kTag, "CMN_EVT_LOGINSUCESS", [](Json&) { getInstance().sendGetAttriedConfig(); });
    EventUtils::registeEventListener(kTag, "CMN_ATTIRED_USE_ITEM", [](Json& event) {
        const Json& data = event["data"];
        // An `itemId` that is missing or not an integer drops the request, while a missing `num`
        // counts as 1. The whole payload goes along because processUseAttriedItem later reads
        // `isUseAttired` and `attiredId` from it.
        if (!data.is_object() || !data.value("itemId", Json()).is_number_integer()) return;
        getInstance().useAttriedItem(data["itemId"].get<int>(), Record::int64(data, "num", 1), data);
    });
    EventUtils::registeEventListener(kTag, CMNEventConfig::CMN_ATTIRED_USE_WECHAT,
                                     [](Json&) { getInstance().changeUserAttired(WECHAT_ATTIRED_ID); });
}

// ---- models

void AttiredController::loadModels() {
    eng::Director* director = eng::Director::getInstance();
    // Without a director or the file the flag stays false, so getAttiredResLib and getDefaultDesk
    // try again on their next call. Once it is set, the file is not read again until clear().
    if (modelsLoaded_ || !director) return;
    auto& files = director->getService<eng::FileUtils>();
    if (!files.isFileExist(kModelLib)) return;
    const auto text = files.getStringFromFile(kModelLib);
    setAttiredResLib(text ? JsonText::parse(*text) : Json());
}

void AttiredController::setAttiredResLib(const Json& library) {
    // Set for a null library too, so a file that gave no object leaves an empty model table and is
    // not read again at each query.
    modelsLoaded_ = true;
    models_ = library.is_object() ? library : Json::object();
    defaultDesks_.clear();
    // Keys in ascending order: the first default of a table type wins.
    std::vector<std::string> keys;
    for (const auto& [key, model] : models_.items()) keys.push_back(key);
    // The order is that of text, not of numbers: if "9" and "10" are both defaults of one table
    // type, "10" comes first and emplace below keeps it.
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        const Json& model = models_[key];
        if (Record::integer(model, "type") != CMNEnums::AttiredType::TABLE ||
            Record::integer(model, "isDefault") != 1) {
            continue;
        }
        const int tableType = Record::integer(model, "subType");
        defaultDesks_.emplace(tableType, Record::int64(model, "id", -1));
    }
}

// The result points into models_, so it holds only until the library is set again or cleared.
const Json* AttiredController::getAttiredResLib(const std::string& attiredId) const {
    const_cast<AttiredController*>(this)->loadModels();
    const auto it = models_.find(attiredId);
    return it == models_.end() || !it->is_object() ? nullptr : &*it;
}

std::optional<int64_t> AttiredController::getDefaultDesk(int tableType) const {
    const_cast<AttiredController*>(this)->loadModels();
    const auto it = defaultDesks_.find(tableType);
    return it == defaultDesks_.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

// ---- requests

void AttiredController::sendGetAttriedConfig() {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_getAttiredConfig, Json::object());
}

void AttiredController::sendGetAttried() {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_getUserAttired, Json::object());
}

// The kind of entry decides what happens. The no-frame entry becomes a cancel, one already worn
// for good only gets a toast, and the WeChat head needs a bound account, without which the binding
// event is raised and nothing is sent. What remains is sent and remembered under its request id.
void AttiredController::changeUserAttired(int64_t attiredId, bool afterItemUse) {
    // Kept for processChangeUseAttried, which toasts only after an item use. Each call overwrites
    // it, even one that sends nothing.
    toastOnWear_ = afterItemUse;
    const auto it = records_.find(std::to_string(attiredId));
    if (it == records_.end()) {
        DisplayUtils::showToast("外观数据不存在");
        return;
    }
    const DataPtr& entry = it->second;
    if (entry->isCancelUse()) {
        cancelUse();
        return;
    }
    // Both conditions count: an entry that is worn but will expire is sent again.
    if (entry->isUseing() && entry->isForever()) {
        DisplayUtils::showToast("当前已使用");
        return;
    }
    if (entry->isUseWechat()) {
        const UserData* user = CurrentUser::get();
        if (!user || !user->isBindWechat()) {
            EventUtils::dispatchEvent("LOBBY_EVT_WECAHT_BIND");
            return;
        }
    }
    // Comes after the checks, because their early returns send no request whose reply would take
    // the loading mask down again.
    DisplayUtils::showLoading();
    Json body = {{"attiredId", attiredId}};
    if (entry->isUseWechat()) body["useWechatAvatar"] = true;
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendTrackedMsg(&GrpcDefines::item_changeUserAttired, body);
    // The reply handler finds the entry by this id. A send that gave no id leaves nothing waiting.
    if (id) pendingWear_[std::to_string(*id)] = entry;
}

void AttiredController::cancelUse() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::item_cancelUserAttired, Json::object());
}

void AttiredController::useAttriedItem(int itemId, int64_t count, const Json& request) {
    DisplayUtils::showLoading();
    const std::optional<int64_t> id = MessageCenter::getInstance().sendTrackedMsg(&GrpcDefines::item_useAttiredItem,
                                                                                  {{"itemId", itemId}, {"num", count}});
    if (id) pendingUse_[std::to_string(*id)] = request;
}

// Asks to wear the model library's default cloth through the normal wear path; a table type
// without a default is left as it is.
void AttiredController::processDefaultDesk(int tableType) {
    if (const std::optional<int64_t> desk = getDefaultDesk(tableType)) changeUserAttired(*desk);
}

// ---- replies and pushes

void AttiredController::enter(const DataPtr& data) {
    // The list keeps the order of arrival and the map finds by id. Both hold the same entry, so a
    // record applied through the map also shows in what getAttiredDataList returns.
    list_.push_back(data);
    records_[std::to_string(data->getAttiredId())] = data;
}

void AttiredController::processAttriedConfigData(const Json& reply) {
    // The catalogue is rebuilt from nothing. A reply without a list leaves it empty and does not
    // go on to ask for the player's data.
    configs_.clear();
    list_.clear();
    records_.clear();
    if (!reply.is_object() || !reply.contains("attiredConfigList") || !reply["attiredConfigList"].is_array()) return;
    for (const Json& config : reply["attiredConfigList"]) {
        const std::string id = Record::id(config, "attiredId");
        if (id.empty()) continue;
        auto shared = std::make_shared<Json>(config);
        configs_[id] = shared;
        enter(std::make_shared<AttiredData>(nullptr, shared));
    }
    // Stored even when the WeChat entry itself is not offered, because processGetAtrriedData
    // writes the picture here without looking at records_.
    configs_[std::to_string(WECHAT_ATTIRED_ID)] = std::make_shared<Json>(weChatConfig());
    addClientData();
    // Sent last because applyRecord drops records whose id has no entry, so the entries must exist
    // before the reply is applied.
    sendGetAttried();
}

// Adds the two entries the client supplies, unless the server's list already had them. The WeChat
// head starts without a record and gets one from processGetAtrriedData; the no-frame entry is
// owned from the start.
void AttiredController::addClientData() {
    const std::string weChat = std::to_string(WECHAT_ATTIRED_ID);
    if (!records_.count(weChat) && FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::WECHAT_BIND)) {
        enter(std::make_shared<AttiredData>(nullptr, configs_[weChat]));
    }
    if (!records_.count(std::to_string(NO_FRAME_ATTIRED_ID))) {
        enter(std::make_shared<AttiredData>(std::make_shared<Json>(ownedForGood(NO_FRAME_ATTIRED_ID)),
                                            std::make_shared<Json>(noFrameConfig())));
    }
}

// Hands a server record to its entry and returns the entry only if it is worn afterwards. Thus
// nullptr means either an unknown id or an entry that is not worn, and callers fill a slot on
// anything else.
AttiredController::DataPtr AttiredController::applyRecord(const Json& record) {
    const auto it = records_.find(Record::id(record, "attiredId"));
    if (it == records_.end()) return nullptr;
    it->second->updateServerData(record);
    return it->second->isUseing() ? it->second : nullptr;
}

void AttiredController::processGetAtrriedData(const Json& reply) {
    UserData* user = CurrentUser::get();
    for (const Json& record : Record::list(reply, "avatarList")) {
        if (DataPtr worn = applyRecord(record)) {
            usingHeadData_ = worn;
            // The WeChat head is left out here; whether it is worn is worked out further down from
            // the user's current head.
            if (user && !worn->isUseWechat()) wearHead(*user, *worn);
            raiseHead();
        }
    }
    for (const Json& record : Record::list(reply, "avatarFrameList")) {
        if (DataPtr worn = applyRecord(record)) {
            usingHeadFrameData_ = worn;
            if (user) user->updateHeadFrame(worn->getAttiredId());
            raiseHead();
        }
    }
    // A reply without `tableList` leaves the cloths alone, whereas an empty list means that no
    // table type has one, and the default of each is requested.
    if (reply.is_object() && reply.contains("tableList")) {
        // Starts with all table types and loses those with a worn cloth. If the list has a worn
        // cloth of type 2 only, {1, 2, 3} shrinks to {1, 3} and the defaults of 1 and 3 are
        // requested.
        std::set<int> bare(CMNEnums::AttiredTableType::ALL.begin(), CMNEnums::AttiredTableType::ALL.end());
        for (const Json& record : Record::list(reply, "tableList")) {
            if (DataPtr worn = applyRecord(record)) {
                usingDeskData_[worn->getTableType()] = worn;
                bare.erase(worn->getTableType());
            }
        }
        for (int tableType : bare) processDefaultDesk(tableType);
    }
    Json weChat = ownedForGood(WECHAT_ATTIRED_ID);
    const std::string avatar =
        reply.is_object()
            ? reply.value("wechatAvatar", Json()).is_string() ? reply["wechatAvatar"].get<std::string>() : std::string()
            : std::string();
    // Goes into the configuration object that addClientData also gave to the entry. An empty
    // picture leaves the former one in place.
    if (!avatar.empty()) (*configs_[std::to_string(WECHAT_ATTIRED_ID)])["image"] = avatar;
    // The WeChat head counts as worn when the user's head is the same picture; otherwise `isUsed`
    // stays 0. The avatar loop has to run before this, since a worn avatar there may have changed
    // the head being compared.
    if (user && !avatar.empty() && user->getHead() == avatar) weChat["isUsed"] = 1;
    if (const auto it = records_.find(std::to_string(WECHAT_ATTIRED_ID)); it != records_.end()) {
        it->second->updateServerData(weChat);
        if (it->second->isUseing()) usingHeadData_ = it->second;
    }
    // Covers every filled cloth slot, including those this reply did not touch, and waits until
    // the whole reply has been applied.
    for (const auto& [tableType, data] : usingDeskData_) raiseDesk(tableType, data);
}

void AttiredController::raiseDesk(int tableType, const DataPtr& data) const {
    if (!data) return;
    EventUtils::dispatchEvent("CMN_ATTIRED_UPDATE_DESK", {{"id", data->getAttiredId()}, {"tableType", tableType}});
}

void AttiredController::processChangeUseAttried(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    if (!hasMessage(reply)) return;
    if (Record::integer(reply, "result", -1) != 0) {
        DisplayUtils::openAlert(Record::text(reply, "msg"));
        return;
    }
    const auto it = pendingWear_.find(requestId);
    // Nothing waits under this id, for example after clear(), so there is no entry to mark as
    // worn.
    if (it == pendingWear_.end()) return;
    const DataPtr entry = it->second;
    pendingWear_.erase(it);
    if (const Json* record = entry->getServerData()) {
        // The reply's content is not used for the new state. The entry's own record is marked as
        // worn and sent through flushOne like a push, which gives the same slot change and events.
        // It is a copy because flushOne hands it back to the entry that `record` points into.
        Json worn = *record;
        worn["isUsed"] = 1;
        flushOne(worn);
    }
    if (toastOnWear_) {
        // A type without a name in the table is shown under the general word for attire.
        const auto name = CMNEnums::AttiredTypeName.find(entry->getType());
        const std::string type = name == CMNEnums::AttiredTypeName.end() ? "外观" : name->second;
        DisplayUtils::showToast("使用成功，" + type + "可在个人信息处切换");
    }
}

void AttiredController::processCancel(const Json& reply) {
    DisplayUtils::hideLoading();
    // A reply without `result` counts as failed and changes nothing. A cancel concerns the frame
    // alone: its slot and the user's frame are emptied, while heads and cloths stay.
    if (Record::integer(reply, "result", -1) != 0) return;
    if (UserData* user = CurrentUser::get()) user->updateHeadFrame(std::string());
    usingHeadFrameData_ = nullptr;
    raiseHead();
}

void AttiredController::processUseAttriedItem(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    if (!hasMessage(reply)) return;
    const auto it = pendingUse_.find(requestId);
    const Json request = it == pendingUse_.end() ? Json() : it->second;
    // Taken out before the result is judged, so a refused use leaves nothing waiting. An unknown
    // id gives a null request, which fails the is_object() test below, and no wear follows.
    if (it != pendingUse_.end()) pendingUse_.erase(it);
    if (Record::integer(reply, "result", -1) != 0) {
        DisplayUtils::openAlert(Record::text(reply, "msg"));
        return;
    }
    // `isUseAttired` must be the boolean true; a number 1 does not match. The wear is a second
    // request with its own reply, and the `true` passed along makes that reply show the toast.
    if (request.is_object() && request.value("isUseAttired", Json()) == Json(true) &&
        request.value("attiredId", Json()).is_number_integer()) {
        changeUserAttired(request["attiredId"].get<int64_t>(), true);
    }
}

void AttiredController::processFlushAttired(const Json& push) {
    if (!push.is_object()) return;
    // A push is either one record, known by its `attiredId` at the top, or a list of them. The
    // single form wins if both are present.
    if (push.contains("attiredId")) {
        flushOne(push);
        return;
    }
    for (const Json& record : Record::list(push, "flushAvatarList")) flushOne(record);
}

// Applies one changed record and what follows from it: a worn entry takes over the slot of its
// type, and for heads and frames the user's data follows. The entry it displaced is announced
// first, then this one. A record that is not worn, or whose id is unknown, changes no slot but
// still raises its own event.
void AttiredController::flushOne(const Json& record) {
    const std::string id = Record::id(record, "attiredId");
    if (id.empty()) return;
    DataPtr replaced;
    if (DataPtr worn = applyRecord(record)) {
        // Works on whichever slot it is given. If the slot holds entry 12 and entry 15 is now
        // worn, 12 loses its used mark and is remembered for the event below. The `slot != worn`
        // test matters when a worn entry is flushed again: without it the entry would unmark
        // itself.
        auto wear = [&worn, &replaced](DataPtr& slot) {
            if (slot && slot != worn) {
                replaced = slot;
                slot->setUsed(0);
            }
            slot = worn;
        };
        UserData* user = CurrentUser::get();
        switch (worn->getType()) {
            case CMNEnums::AttiredType::AVATAR:
                wear(usingHeadData_);
                // The WeChat entry may still carry its local picture, so its image becomes the
                // user's head only if isNetRes accepts it.
                if (user && (!worn->isUseWechat() || ResManager::isNetRes(worn->getImage()))) wearHead(*user, *worn);
                raiseHead();
                break;
            case CMNEnums::AttiredType::AVATARFRAME:
                wear(usingHeadFrameData_);
                if (user) user->updateHeadFrame(worn->getAttiredId());
                raiseHead();
                break;
            case CMNEnums::AttiredType::TABLE:
                // The first cloth of a table type creates an empty slot here, which `wear` takes
                // as nothing to replace.
                wear(usingDeskData_[worn->getTableType()]);
                raiseDesk(worn->getTableType(), worn);
                break;
            default:
                break;
        }
    }
    // Raised after the switch, so a listener that asks for the worn entry already gets the new
    // one.
    if (replaced) {
        EventUtils::dispatchEvent("CMN_ATTIRED_ATTRIRED_UPDATE" + std::to_string(replaced->getAttiredId()),
                                  {{"attiredId", replaced->getAttiredId()}});
    }
    EventUtils::dispatchEvent("CMN_ATTIRED_ATTRIRED_UPDATE" + id, record);
}

// ---- queries

const Json* AttiredController::getAttiredConfig(const std::string& attiredId) const {
    const auto it = configs_.find(attiredId);
    return it == configs_.end() ? nullptr : it->second.get();
}

// The pointer is borrowed: the next configuration reply or clear() drops the entry from records_,
// so callers should look it up again and not keep it.
AttiredData* AttiredController::getAttiredData(const std::string& attiredId) const {
    const auto it = records_.find(attiredId);
    return it == records_.end() ? nullptr : it->second.get();
}

std::vector<AttiredData*> AttiredController::getAttiredDataList(int type, std::optional<int> tableType,
                                                                bool ownedOnly) const {
    // Without a director the only tag is "0", which lets through models of `subType` 0.
    const Json tags =
        eng::Director::getInstance() ? MiniGameController::getInstance().getActiveAttiredTagsMap() : Json{{"0", 1}};
    std::vector<AttiredData*> list;
    for (const DataPtr& data : list_) {
        if (data->getType() != type) continue;
        // An entry with an effect needs a model whose `subType` is among the active tags. With
        // tags "0" and "1", a cloth of `subType` 1 stays and one of `subType` 3 is left out.
        // Entries without an effect skip this test.
        if (!data->isNoEffect()) {
            const Json* model = getAttiredResLib(std::to_string(data->getAttiredId()));
            if (!model || !tags.contains(std::to_string(Record::integer(*model, "subType")))) continue;
        }
        if (tableType && data->getTableType() != *tableType) continue;
        if (ownedOnly && !data->isOwner()) continue;
        list.push_back(data.get());
    }
    // Owned entries come first, then lower sort ids; equal ones keep the order in which they were
    // entered. Owned 5, unowned 1, owned 2 becomes owned 2, owned 5, unowned 1.
    std::stable_sort(list.begin(), list.end(), [](const AttiredData* a, const AttiredData* b) {
        if (a->isOwner() != b->isOwner()) return a->isOwner();
        return a->getSortId() < b->getSortId();
    });
    return list;
}

AttiredData* AttiredController::getUsingAttiredDataByType(int type, std::optional<int> tableType) const {
    if (type == CMNEnums::AttiredType::AVATAR) return usingHeadData_.get();
    if (type == CMNEnums::AttiredType::AVATARFRAME) return usingHeadFrameData_.get();
    if (type != CMNEnums::AttiredType::TABLE) return nullptr;
    // Each table type has its own worn cloth, so the question has no single answer without one.
    if (!tableType) {
        printLog("Warning", "tableType is nil, no data");
        return nullptr;
    }
    const auto it = usingDeskData_.find(*tableType);
    return it == usingDeskData_.end() ? nullptr : it->second.get();
}

std::optional<int64_t> AttiredController::getUsingAttiredIdByType(int type, std::optional<int> tableType) const {
    const AttiredData* data = getUsingAttiredDataByType(type, tableType);
    return data ? std::optional<int64_t>(data->getAttiredId()) : std::nullopt;
}

std::optional<int64_t> AttiredController::getUsingDeskByTableType(int tableType) const {
    // A worn cloth goes before the library's default; the result is empty only when the type has
    // neither.
    if (auto worn = getUsingAttiredIdByType(CMNEnums::AttiredType::TABLE, tableType)) return worn;
    return getDefaultDesk(tableType);
}

bool AttiredController::checkIsForever(int64_t attiredId) const {
    // An id that is not in the list counts as not owned for good.
    const auto it = std::find_if(list_.begin(), list_.end(),
                                 [attiredId](const DataPtr& d) { return d->getAttiredId() == attiredId; });
    return it != list_.end() && (*it)->isForever();
}

bool AttiredController::checkIsOwner(int64_t attiredId) const {
    const AttiredData* data = getAttiredData(attiredId);
    return data && data->isOwner();
}

void AttiredController::goToBuyAttried(const AttiredData& data) const {
    EventUtils::dispatchEvent("LOBBY_EVT_OPENSHOPPANEL", data.getJumpRegion());
}

void AttiredController::openDeskDetailPanel(const AttiredData& data) const {
    if (!eng::Director::getInstance()) return;
    PanelManager::getInstance().createPanel("lobby.views.panel.attried.AttiredDeskDetailPanel", {}, true, false,
                                            {{"attiredId", data.getAttiredId()}});
}

void AttiredController::clear() {
    configs_.clear();
    list_.clear();
    records_.clear();
    usingHeadData_ = usingHeadFrameData_ = nullptr;
    usingDeskData_.clear();
    // With these emptied, a reply still under way finds no entry to wear and no request to follow
    // up.
    pendingWear_.clear();
    pendingUse_.clear();
    toastOnWear_ = false;
    // Must be false before loadModels() runs below, which would otherwise return at once and leave
    // the model table empty.
    modelsLoaded_ = false;
    models_ = Json::object();
    defaultDesks_.clear();
    loadModels();
}
