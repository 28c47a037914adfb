#include "lobby/controller/MallController.h"

#include <algorithm>

#include "common/controller/HostController.h"
#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "config/Host.h"
#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/view/BasePanel.h"
#include "lobby/views/panel/mall/MallRegionView.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

using G = GrpcDefines;

Json chainRequest() {
    const PlatformManager& platform = PlatformManager::getInstance();
    return Json{{"gameId", platform.getGameId()}, {"channelId", platform.getPlatform()}};
}

bool ok(const Json& reply) {
    return Record::integer(reply, "statusCode", -1) == 0;
}

int sortIdOf(const Json& record) {
    return Record::integer(record, "sortId", 0);
}

// The objects of the list, moved out of it, in the order of their sort ids. Each sort id is
// read as its object is taken, so the list is read once.
std::vector<Json> takenBySortId(Json&& list) {
    if (!list.is_array()) return {};
    std::vector<std::pair<int, Json>> keyed;
    keyed.reserve(list.size());
    for (Json& r : list) {
        if (!r.is_object()) continue;
        const int sortId = sortIdOf(r);
        keyed.emplace_back(sortId, std::move(r));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Json> out;
    out.reserve(keyed.size());
    for (auto& [sortId, record] : keyed) out.push_back(std::move(record));
    return out;
}

std::vector<Json> copiedBySortId(const Json& list) {
    return takenBySortId(Json(list));
}

void logLine(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("[MALL] " + text);
}

}  // namespace

// The item configurations of one pass over the goods, each copied and read once from the item
// store and shared by every item of that id.
class MallController::SharedConfigs {
public:
    MallItemData::Config of(int itemId) {
        for (const auto& [id, config] : held_) {
            if (id == itemId) return config;
        }
        const Json* config = ItemController::getInstance().getItemConfigByID(itemId);
        held_.emplace_back(itemId, MallItemData::readConfig(config ? std::make_shared<const Json>(*config) : nullptr));
        return held_.back().second;
    }

private:
    std::vector<std::pair<int, MallItemData::Config>> held_;
};

const std::map<std::string, int>& MallController::ENV_IS_DESK() {
    static const std::map<std::string, int> table = {
        {Host::HOST_ENV_DEV, 13}, {Host::HOST_ENV_TEST, 19}, {Host::HOST_ENV_BETA, 9}, {Host::HOST_ENV_PRODUCTION, 9}};
    return table;
}

MallController::MallController(eng::Director& director) : Service(director) {
    showRegion_ = {Json{{"name", "元 宝"}, {"regionId", MallRegion::YUNBAO}},
                   Json{{"name", "月 卡"}, {"regionId", MallRegion::MONTHCARD}}};
}

void MallController::createPanel(const std::string& path, const Json& args) {
    PanelManager::getInstance().createPanel(path, {}, true, false, args);
}

// ---- opening

void MallController::openMallByRegion(const Json& region) {
    openWanted_ = true;
    wantedRegion_ = Record::toInt(region).value_or(MallRegion::RECOMMEND);
    BasePanel* panel = PanelManager::getInstance().getPanel("MallPanel");
    if (panel && panel->isActive()) {
        if (auto* view = dynamic_cast<MallRegionView*>(panel)) view->updateRegion(wantedRegion_);
    }
    if (!loaded_ && !panel) sendMallRegionList();
    checkOpenViews();
}

void MallController::checkOpenViews() {
    if (!openWanted_ || !loaded_) return;
    openWanted_ = false;
    loaded_ = false;
    int position = 1;
    for (size_t i = 0; i < showRegion_.size(); ++i) {
        if (Record::toInt(Record::field(showRegion_[i], "regionId")) == wantedRegion_) {
            position = static_cast<int>(i) + 1;
            break;
        }
    }
    if (wantedRegion_ == MallRegion::VB) {
        openVBPanel();
    } else {
        createPanel(MALL_PANEL, position);
    }
}

void MallController::openVBPanel() {
    createPanel(VB_PANEL, nullptr);
}

// ---- the load chain

void MallController::sendMallRegionList() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mall_getRegionInfo,
                                         {{"channelId", PlatformManager::getInstance().getPlatform()}});
}

void MallController::sendMallGoodsList() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mall_getGoodsList, chainRequest());
}

void MallController::sendUserLimitInfo() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mall_getUserMallLimitInfo, chainRequest());
}

void MallController::sendGetAds() {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::mall_getAds, chainRequest());
}

void MallController::sendGetActivity(Step step) {
    DisplayUtils::showLoading();
    // Tracked: a request that waits for its resend keeps its id, so its step runs with the
    // reply to this very request and never with another one.
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendTrackedMsg(&G::mall_getActivityInfo, chainRequest());
    if (!step) return;
    if (!id) {
        logLine("discount request not sent: no stream");
        return;
    }
    parkedSteps_[std::to_string(*id)] = std::move(step);
}

void MallController::processRegionInfo(const Json& reply) {
    const Json& regions = Record::list(reply, "regionInfo");
    if (regions.empty()) {
        DisplayUtils::openAlert(NO_REGION_ALERT);
        return;
    }
    std::vector<Json> shown;
    bool wantedListed = false;
    for (Json& r : copiedBySortId(regions)) {
        if (Record::toInt(Record::field(r, "regionId")) == wantedRegion_) wantedListed = true;
        if (Record::integer(r, "regionType", RegionType::NORMAL) != RegionType::VB) shown.push_back(std::move(r));
    }
    // Regions that are all premium-currency packs leave no tab: the tabs keep what they held.
    if (shown.empty()) {
        DisplayUtils::openAlert(NO_REGION_ALERT);
        return;
    }
    showRegion_ = std::move(shown);
    if (!wantedListed) wantedRegion_ = Record::integer(showRegion_.front(), "regionId", MallRegion::RECOMMEND);
    sendMallGoodsList();
}

void MallController::processMallGoodsData(const Json& reply) {
    if (ok(reply)) processMallGoodsData(Json(reply));
}

void MallController::processMallGoodsData(Json&& reply) {
    if (!ok(reply)) return;
    // The goods listed before, by address: a goods listed again is reloaded in place.
    std::vector<std::unique_ptr<MallData>> listed = std::move(store_);
    store_.clear();
    std::sort(listed.begin(), listed.end());
    std::unordered_map<std::string, MallData*> before;
    before.swap(goods_);
    // The regions keep their lists' room: a load mostly files as many goods as the last one.
    for (auto& [region, filed] : regions_) filed.clear();
    if (Record::find(reply, "goodsList")) fileGoods(std::move(reply["goodsList"]), before, listed);
    std::erase_if(regions_, [](const auto& region) { return region.second.empty(); });
    // The goods no longer listed go, in the order they lie in memory.
    listed.clear();
    if (!Record::find(reply, "goodsList")) return;
    std::vector<int> missing;
    ItemController& items = ItemController::getInstance();
    for (const auto& goods : store_) {
        for (int id : goods->getQueryItems()) {
            if (!items.getItemConfigByID(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
                missing.push_back(id);
        }
    }
    fetchConfigsThen(missing, [this] {
        SharedConfigs configs;
        for (const auto& goods : store_) updateConfigs(*goods, configs);
        sendUserLimitInfo();
    });
}

void MallController::fileGoods(Json&& list, std::unordered_map<std::string, MallData*>& before,
                               std::vector<std::unique_ptr<MallData>>& listed) {
    // The records are taken in the list's order; a new goods is made beside its items and after
    // the goods before it: the goods screens read them in that order.
    std::vector<Json> records = takenBySortId(std::move(list));
    std::vector<const MallData*> addresses;
    addresses.reserve(listed.size());
    for (const auto& goods : listed) addresses.push_back(goods.get());
    goods_.reserve(records.size());
    store_.reserve(records.size());
    for (Json& record : records) {
        const std::string id = Record::id(record, "mallId", "-1");
        std::unique_ptr<MallData> held;
        if (const auto it = before.find(id); it != before.end() && it->second) {
            // `listed` loses the goods taken from it, so its places are found among the addresses.
            const auto at = std::lower_bound(addresses.begin(), addresses.end(), it->second);
            // A mall id listed twice reloads its goods once; its second listing is a goods of its own.
            it->second = nullptr;
            held = std::move(listed[static_cast<std::size_t>(at - addresses.begin())]);
            held->reload(std::move(record));
        } else {
            held = std::make_unique<MallData>(std::move(record));
        }
        MallData* kept = store_.emplace_back(std::move(held)).get();
        // A mall id listed twice is found as its last goods; the regions keep both as listed.
        goods_[id] = kept;
        for (const std::string& region : kept->getRegionIds()) {
            // Goods are filed one at a time: a goods that names a region twice is its list's last.
            std::vector<MallData*>& filed = regions_[region];
            if (filed.empty() || filed.back() != kept) filed.push_back(kept);
        }
    }
}

void MallController::fetchConfigsThen(const std::vector<int>& ids, std::function<void()> then) {
    ItemController::getInstance().getItemConfig(ids, nullptr, [then = std::move(then)](const Json&) { then(); });
}

void MallController::updateConfigs(MallData& goods) const {
    SharedConfigs configs;
    updateConfigs(goods, configs);
}

void MallController::updateConfigs(MallData& goods, SharedConfigs& configs) const {
    goods.updateConfigs([&configs](int itemId) { return configs.of(itemId); });
}

void MallController::notifyGoods(const std::string& mallId) {
    // One name buffer for the many goods a list updates.
    eventName_.assign(LobbyEventConfig::MALL_GOODS_UPDATE);
    eventName_ += mallId;
    EventUtils::dispatchEvent(eventName_);
}

void MallController::applyRecord(const Json& record, const char* idKey,
                                 const std::function<void(MallData&, const Json&)>& update) {
    const std::string id = Record::id(record, idKey);
    const auto it = goods_.find(id);
    if (it == goods_.end()) return;
    update(*it->second, record);
    notifyGoods(id);
}

void MallController::processUserLimitInfo(const Json& reply, const std::string& requestId) {
    if (!ok(reply)) return;
    for (const Json& record : Record::list(reply, "limitInfo"))
        applyRecord(record, "goodsId", [](MallData& goods, const Json& limit) { goods.updatePayData(limit); });
    if (!requestId.empty()) sendGetActivity();
}

void MallController::processUserActivity(const Json& reply, const std::string& requestId) {
    const bool isReply = !requestId.empty();
    // A step is the purchase's own and runs once, whatever the status; the chain's reply goes on.
    Step step;
    if (isReply) {
        if (const auto it = parkedSteps_.find(requestId); it != parkedSteps_.end()) {
            step = std::move(it->second);
            parkedSteps_.erase(it);
        }
    }
    if (!ok(reply)) return;
    if (isReply) {
        for (const auto& goods : store_) goods->updateActivityData(nullptr);
    }
    MallData::ActivityTimes times;
    for (const Json& record : Record::list(reply, "activityInfo"))
        applyRecord(record, "mallId",
                    [&times](MallData& goods, const Json& activity) { goods.updateActivityData(activity, &times); });
    if (step) {
        tryCall(step, reply);
        return;
    }
    if (isReply) sendGetAds();
}

void MallController::processGetAds(const Json& reply) {
    DisplayUtils::hideLoading();
    if (!ok(reply)) return;
    ads_.clear();
    for (const Json& ad : Record::list(reply, "ads")) ads_.push_back(std::make_unique<MallAdData>(ad));
    loaded_ = true;
    checkOpenViews();
}

void MallController::processGoodsInfoData(const Json& reply) {
    const Json& info = Record::field(reply, "goodsInfo");
    if (!info.is_object()) return;
    const std::string id = Record::id(info, "mallId");
    const auto it = goods_.find(id);
    if (it == goods_.end()) return;
    it->second->updateServerData(info);
    notifyGoods(id);
}

// ---- lists

MallData* MallController::getMallData(const Json& mallId) const {
    const std::optional<std::string> id = Record::toId(mallId);
    if (!id) return nullptr;
    const auto it = goods_.find(*id);
    return it == goods_.end() ? nullptr : it->second;
}

std::vector<MallData*> MallController::getMallList(int regionId, std::optional<int> location) const {
    std::vector<MallData*> out;
    const auto it = regions_.find(std::to_string(regionId));
    if (it == regions_.end()) return out;
    for (MallData* goods : it->second) {
        if (!location || goods->isInRegionLocation(regionId, *location)) out.push_back(goods);
    }
    std::stable_sort(out.begin(), out.end(), [regionId, location](const MallData* a, const MallData* b) {
        return a->getRegionSortId(regionId, location) < b->getRegionSortId(regionId, location);
    });
    return out;
}

std::optional<int> MallController::getDeskRegion() const {
    const HostController* hosts = HostController::find();
    if (!hosts) return std::nullopt;
    const auto it = ENV_IS_DESK().find(hosts->getK8sEnvValue());
    if (it == ENV_IS_DESK().end()) return std::nullopt;
    return it->second;
}

std::vector<MallData*> MallController::getMallByTableType(const Json& family) const {
    std::vector<MallData*> out;
    const std::optional<int> desk = getDeskRegion();
    const std::optional<int> wanted = Record::toInt(family);
    if (!desk || !wanted) return out;
    for (MallData* goods : getMallList(*desk)) {
        if (goods->getAttiredTableType() == *wanted) out.push_back(goods);
    }
    return out;
}
