#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "lobby/model/ShopData.h"

// The item shop's payment dialog: the goods paid for with money, its price, its reward note
// and, for a pack the server recommended because the player lacked the currency, the note that
// the exchange follows the purchase. WeChat or Alipay asks the server for the payment data.
class ShopBuyAlert : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.shop.ShopBuyAlert";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_shop_buyAlert";

    // `args`: {goods, isLack, wanted} with the goods' server records.
    explicit ShopBuyAlert(const Json& args);
    static void registerClass();

    const ShopData& getData() const { return goods_; }

protected:
    void onLoad() override;

private:
    ShopData goods_;
    bool isLack_;
    std::unique_ptr<ShopData> wanted_;
};
