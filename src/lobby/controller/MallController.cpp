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

std::vector<Json> sortedBySortId(const Json& list) {
    std::vector<Json> out;
    for (const Json& r : list) {
        if (r.is_object()) out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const Json& a, const Json& b) { return sortIdOf(a) < sortIdOf(b); });
    return out;
}

void logLine(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("[MALL] " + text);
}

}  // namespace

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
    const std::vector<Json> sorted = sortedBySortId(regions);
    std::vector<Json> shown;
    bool wantedListed = false;
    for (const Json& r : sorted) {
        if (Record::toInt(Record::field(r, "regionId")) == wantedRegion_) wantedListed = true;
        if (Record::integer(r, "regionType", RegionType::NORMAL) != RegionType::VB) shown.push_back(r);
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
    if (!ok(reply)) return;
    goods_.clear();
    regions_.clear();
    if (!Record::find(reply, "goodsList")) return;
    std::vector<int> missing;
    ItemController& items = ItemController::getInstance();
    for (const Json& record : sortedBySortId(Record::list(reply, "goodsList"))) {
        auto goods = std::make_unique<MallData>(record);
        MallData* kept = goods.get();
        goods_[goods->getMallIdText()] = std::move(goods);
        for (const Json& r : kept->getRegionInfos()) {
            const std::optional<std::string> region = Record::toId(Record::field(r, "regionId"));
            if (!region) continue;
            std::vector<MallData*>& list = regions_[*region];
            if (std::find(list.begin(), list.end(), kept) == list.end()) list.push_back(kept);
        }
        for (int id : kept->getQueryItems()) {
            if (!items.getItemConfigByID(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
                missing.push_back(id);
        }
    }
    fetchConfigsThen(missing, [this] {
        for (auto& [id, goods] : goods_) updateConfigs(*goods);
        sendUserLimitInfo();
    });
}

void MallController::fetchConfigsThen(const std::vector<int>& ids, std::function<void()> then) {
    ItemController::getInstance().getItemConfig(ids, nullptr, [then = std::move(then)](const Json&) { then(); });
}

void MallController::updateConfigs(MallData& goods) const {
    const ItemController& items = ItemController::getInstance();
    auto configOf = [&items](int id) {
        const Json* config = items.getItemConfigByID(id);
        return config ? *config : Json();
    };
    for (const auto& item : goods.getGainItems()) item->updateConfig(configOf(item->getItemId()));
    for (const auto& item : goods.getCostItems()) item->updateConfig(configOf(item->getItemId()));
}

void MallController::notifyGoods(const std::string& mallId) const {
    EventUtils::dispatchEvent(LobbyEventConfig::MALL_GOODS_UPDATE + mallId);
}

void MallController::applyRecord(const Json& record, const char* idKey, void (MallData::*update)(Json)) {
    const std::string id = Record::id(record, idKey);
    const auto it = goods_.find(id);
    if (it == goods_.end()) return;
    (it->second.get()->*update)(record);
    notifyGoods(id);
}

void MallController::processUserLimitInfo(const Json& reply, const std::string& requestId) {
    if (!ok(reply)) return;
    for (const Json& record : Record::list(reply, "limitInfo"))
        applyRecord(record, "goodsId", &MallData::updatePayData);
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
        for (auto& [id, goods] : goods_) goods->updateActivityData(nullptr);
    }
    for (const Json& record : Record::list(reply, "activityInfo"))
        applyRecord(record, "mallId", &MallData::updateActivityData);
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
    return it == goods_.end() ? nullptr : it->second.get();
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
