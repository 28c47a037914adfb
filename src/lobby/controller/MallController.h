#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/controller/MallOrders.h"
#include "lobby/model/MallAdData.h"
#include "lobby/model/MallData.h"

namespace eng {
class Director;
}

// The mall: its regions, goods, limits, discounts and ads, loaded in one chain of five requests
// and kept current by the server's pushes; the openers of its screens; and every purchase, from
// the confirmation through the order to the delivery. State lives for the whole run: no login,
// reconnection or change of scene resets it. One per director (getInstance), main thread only.
class MallController : public Service<MallController> {
public:
    struct MallRegion {
        static constexpr int RECOMMEND = 1, GOLD = 2, YUNBAO = 3, GIFT = 4, FACADE = 5, PRIZE = 6, MONTHCARD = 7,
                             VB = 8;
    };
    struct RegionType {
        static constexpr int VB = 0, NORMAL = 1, DESK = 2;
    };
    struct RegionLocation {
        static constexpr int HOT = 1, RECOMMEND = 2;
    };
    struct MallAdsType {
        static constexpr int Url = 1, Region = 2, Goods = 3;
    };
    struct DetailType {
        static constexpr int LITTLE_IMG = 1, FULL_SCREEN = 2, NO_IMG = 3, ATTRIED = 4;
    };
    struct PAY_TYPE {
        static constexpr int WECHAT = 101, ALIPAY = 102;
    };
    static constexpr int PLT_PAY_APPSTORE = 103;
    // The table-cloth region by server environment.
    static const std::map<std::string, int>& ENV_IS_DESK();

    static constexpr const char* MALL_PANEL = "lobby.views.panel.mall.MallPanel";
    static constexpr const char* VB_PANEL = "lobby.views.panel.mall.MallVBPanel";
    static constexpr const char* BUY_ALERT = "lobby.views.panel.mall.MallBuyAlert";
    static constexpr const char* SML_DETAIL = "lobby.views.panel.mall.MallSmlDetailPanel";
    static constexpr const char* BIG_DETAIL = "lobby.views.panel.mall.MallBigDetailPanel";
    static constexpr const char* ATTIRED_DETAIL = "lobby.views.panel.mall.MallAttiredDetailPanel";
    static constexpr const char* DESK_DETAIL = "lobby.views.panel.mall.MallDeskDetailPanel";
    static constexpr const char* NO_REGION_ALERT = "无法获取分区信息";

    using Step = std::function<void(const Json& reply)>;
    using Callback = MallOrders::Callback;

    // The pay-method dialog's purchase: what is paid with money, the lack flag and the goods
    // the purchased currency buys at once.
    struct AlertPurchase {
        std::unique_ptr<MallData> paid;
        bool isLack = false;
        std::unique_ptr<MallData> target;
    };

    explicit MallController(eng::Director& director);

    // --- regions, loading and lists
    // The regions shown as tabs, in tab order ({regionId, regionType, sortId, name}).
    std::vector<Json>& ShowRegion() { return showRegion_; }
    // A region id (a number or its text), or none for the recommend region.
    void openMallByRegion(const Json& region = nullptr);
    void checkOpenViews();
    void openVBPanel();
    void sendMallRegionList();
    void sendMallGoodsList();
    void sendUserLimitInfo();
    void sendGetAds();
    // The step runs once, with the reply to this very request (also after a resend).
    void sendGetActivity(Step step = {});
    void processRegionInfo(const Json& reply);
    void processMallGoodsData(const Json& reply);
    // The reply's goods move into the mall: the stream hands it over as its path's taker.
    void processMallGoodsData(Json&& reply);
    void processUserLimitInfo(const Json& reply, const std::string& requestId);
    void processUserActivity(const Json& reply, const std::string& requestId);
    void processGetAds(const Json& reply);
    void processGoodsInfoData(const Json& reply);
    MallData* getMallData(const Json& mallId) const;
    const std::vector<std::unique_ptr<MallAdData>>& getMallAdData() const { return ads_; }
    std::vector<MallData*> getMallList(int regionId, std::optional<int> location = std::nullopt) const;
    std::optional<int> getDeskRegion() const;
    std::vector<MallData*> getMallByTableType(const Json& family) const;
    int getWantedRegion() const { return wantedRegion_; }
    bool isLoaded() const { return loaded_; }

    // --- purchases
    // A goods record in server form; the pay item defaults to the first cost item, the count
    // to 1.
    void sendBuyAlert(const Json& goodsInfo, std::optional<int> payItemId = std::nullopt,
                      std::optional<int> count = std::nullopt, Callback callback = {});
    void openBuyAlert(std::unique_ptr<MallData> goods, bool isLack = false, std::unique_ptr<MallData> target = {});
    // What the open pay-method dialog shows and pays for; null before any.
    const AlertPurchase* getAlertPurchase() const { return alert_.paid ? &alert_ : nullptr; }
    void getOrderUserRMB(const MallData* goods, std::optional<int> payKind = std::nullopt,
                         const MallData* target = nullptr);
    void processGetOrder(const Json& reply, const std::string& requestId);
    void processPayOK(const Json& push);
    // Delivers the pending money order of that number (the oldest without one); a delivery
    // that answers no pending order delivers nothing.
    bool processBuyGoods(const std::string& orderNo = {});
    void openGoodDetail(const MallData* goods);
    void jumpToAdsTarget(const MallAdData* ad);
    void openSmallMallDetailPanel(const MallData& goods);
    void openBigMallDetailPanel(const MallData& goods);
    void openMallAttiredDetailPanel(const MallData& goods);
    void openMallDeskDetailPanel(const MallData& goods);
    const MallData* getBuyingGoods() const { return buying_.get(); }
    int getLastPayKind() const { return lastPayKind_; }
    MallOrders& orders() { return orders_; }

private:
    // The limit or activity record of a loaded goods, named by `idKey`; others are skipped.
    void applyRecord(const Json& record, const char* idKey, const std::function<void(MallData&, const Json&)>& update);
    // The goods of a goods list in list order, by mall id and by region: those `before` knows
    // by mall id are taken from `listed` (sorted by address) and reloaded.
    void fileGoods(Json&& list, std::unordered_map<std::string, MallData*>& before,
                   std::vector<std::unique_ptr<MallData>>& listed);
    void fetchConfigsThen(const std::vector<int>& ids, std::function<void()> then);
    class SharedConfigs;
    void updateConfigs(MallData& goods) const;
    void updateConfigs(MallData& goods, SharedConfigs& configs) const;
    void notifyGoods(const std::string& mallId);
    // The confirmation and the order of an item purchase (the buy flow's last steps).
    void confirmItemOrder(int payItemId, int serial);
    void sendItemOrder(int payItemId);
    void lackOfCurrency(MallOrders::Order order, const Json& recommend);
    void deliver(MallOrders::Order& order) const;
    Json userInfo() const;
    static void createPanel(const std::string& path, const Json& args);

    // The loaded goods in list order, and by mall id.
    std::vector<std::unique_ptr<MallData>> store_;
    std::unordered_map<std::string, MallData*> goods_;
    std::unordered_map<std::string, std::vector<MallData*>> regions_;
    std::vector<std::unique_ptr<MallAdData>> ads_;
    std::vector<Json> showRegion_;
    int wantedRegion_ = MallRegion::YUNBAO;
    bool loaded_ = false;
    bool openWanted_ = false;
    std::map<std::string, Step> parkedSteps_;
    std::string eventName_;

    std::unique_ptr<MallData> buying_;
    // Counts the purchases started: a confirmation or a discount step of an older one that
    // arrives after a newer one began does nothing.
    int purchaseSerial_ = 0;
    int lastPayKind_ = 0;
    Callback parkedCallback_;
    AlertPurchase alert_;
    MallOrders orders_;
};
