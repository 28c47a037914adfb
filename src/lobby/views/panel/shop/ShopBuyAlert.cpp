#include "lobby/views/panel/shop/ShopBuyAlert.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/ShopController.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ShopBuyAlert::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

ShopBuyAlert::ShopBuyAlert(const Json& args)
    : BasePanel("ShopBuyAlert", optionsFor()),
      goods_(Record::field(args, "goods")),
      isLack_(Record::boolean(args, "isLack")) {
    if (const Json& wanted = Record::field(args, "wanted"); wanted.is_object())
        wanted_ = std::make_unique<ShopData>(wanted);
}

void ShopBuyAlert::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<ShopBuyAlert>(args);
    });
}

void ShopBuyAlert::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    BagViewUtils::onClick(root, "btn_wechat",
                          [this] { ShopController::getInstance().sendPay(ShopController::PAY_TYPE::WECHAT, &goods_); });
    BagViewUtils::onClick(root, "btn_alipay",
                          [this] { ShopController::getInstance().sendPay(ShopController::PAY_TYPE::ALIPAY, &goods_); });
    BagViewUtils::setText(root, "txt_name", goods_.getName());
    std::string price = "支付金额：" + goods_.getPriceDesc();
    if (isLack_ && wanted_) price += "(购买成功后自动兑换成" + wanted_->getName() + ")";
    BagViewUtils::setText(root, "txt_price", price);
    BagViewUtils::setText(root, "txt_reward", goods_.isShowReward() ? "（" + goods_.getRewardInfo() + "）" : "");
}
