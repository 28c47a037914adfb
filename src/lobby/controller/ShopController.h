#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/model/ShopData.h"

namespace eng {
class Director;
}

// The older item shop beside the mall: its goods list (fetched once a run), exchanges paid
// with an item the player holds, and packs paid with money through WeChat or Alipay, whose
// result only the server's push tells. One per director (getInstance), main thread only.
class ShopController : public Service<ShopController> {
public:
    struct ShowType {
        const char* name;
        int saleTypeID;
    };
    // The tabs in order.
    static const std::vector<ShowType>& SHOW_TYPE();
    struct PAY_TYPE {
        static constexpr int WECHAT = 101, ALIPAY = 102;
    };
    static constexpr const char* SHOP_PANEL = "lobby.views.panel.shop.ShopPanel";
    static constexpr const char* BUY_ALERT = "lobby.views.panel.shop.ShopBuyAlert";
    static constexpr const char* NOT_LOGGED_IN = "未登录无法购买";

    explicit ShopController(eng::Director& director);

    // A tab position from 1 to 3; absent or 0 opens the first.
    void openShopPanel(int tab = 1);
    void checkOpenView();
    void sendGetShopList();
    void processShopList(const Json& reply);
    // Adds a goods, or replaces the record of a known one in its place.
    void insertShop(const Json& record);
    std::vector<const ShopData*> getShopListByType(int saleType) const;
    const ShopData* getShop(int64_t shopId) const;
    void sendBuyShop(const ShopData* goods);
    void processShopBuy(const Json& reply);
    void sendPay(int payKind, const ShopData* goods);
    void processShopPay(const Json& reply);
    void wechatPay(const std::string& payData);
    void alipay(const std::string& payData);
    void updatePay(const Json& push);
    // `wanted`: the goods the player tried to exchange, or null.
    void openBuyAlert(const ShopData& goods, bool isLack, const ShopData* wanted);

    bool isLoaded() const { return loaded_; }
    int getPayKind() const { return payKind_; }

private:
    void sendExchange(const ShopData& goods);
    Json userInfo() const;

    std::map<int64_t, std::unique_ptr<ShopData>> shops_;
    std::vector<int64_t> order_;
    bool loaded_ = false;
    bool openWanted_ = false;
    int tab_ = 1;
    int payKind_ = 0;
    std::unique_ptr<ShopData> exchanging_;
};
