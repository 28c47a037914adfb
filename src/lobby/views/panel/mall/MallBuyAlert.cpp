/*
 * Builds the pay dialog from the purchase MallController holds at construction and turns a tapped
 * payment method into an order. The constructor copies the paid goods and the optional target,
 * onLoad fills the layout from those copies, and order hands them back to the controller with the
 * chosen kind. Without a purchase both copies stay null, so the product and target details are
 * left out. The target block depends on the target itself, while the lack flag only changes the
 * frame and positions.
 */
#include "lobby/views/panel/mall/MallBuyAlert.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "core/component/RichText.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "platform/PlatformManager.h"

namespace {

constexpr const char* kTag = "MallBuyAlert";
// The lack mode's taller frame lifts the close button by its growth and the product block by
// enough to leave the target block room below it.
constexpr float kCloseRise = 30;
constexpr float kProductRise = 62;
constexpr float kIconSize = 80;
const Json kBrown = {{"r", 120}, {"g", 72}, {"b", 30}};
const Json kOrange = {{"r", 236}, {"g", 110}, {"b", 24}};

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MallBuyAlert::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

// Moves relative to the current position, so a second call on the same node would raise it again.
void raise(eng::Node* node, float by) {
    if (node) node->setPosition(node->getPosition().x, node->getPosition().y + by);
}

}  // namespace

MallBuyAlert::MallBuyAlert(const Json&) : BasePanel(kTag, optionsFor()) {
    // The controller opens the dialog for its purchase and keeps it while the dialog is open.
    const MallController::AlertPurchase* purchase = MallController::getInstance().getAlertPurchase();
    // With no purchase the members keep their defaults: null goods and no lack mode.
    if (!purchase) return;
    // The dialog owns its copies, so later taps do not rely on the controller's purchase record. A
    // purchase must have its paid goods set, whereas the target may be null.
    _data = purchase->paid->copy();
    isLack = purchase->isLack;
    if (purchase->target) _dstData = purchase->target->copy();
}

// Defined here because the header only forward-declares MallData, and destroying the unique_ptr
// members needs the complete type.
MallBuyAlert::~MallBuyAlert() = default;

void MallBuyAlert::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MallBuyAlert>(args);
    });
}

void MallBuyAlert::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    // The frame grows from 438 to 468 and the close button rises by the same 30, keeping its
    // distance to the top edge; the product block moves up by 62.
    if (isLack) {
        if (eng::Node* back = root->getChildByName("back")) back->setContentSize({WIDTH, LACK_HEIGHT});
        raise(root->getChildByName("close"), kCloseRise);
        raise(root->getChildByName("product"), kProductRise);
    }
    showPayChoices(*root);
    showProduct(*root);
    showPlayer(*root);
    showTarget(*root);
    BagViewUtils::show(root, "shoptipsNode", FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::CUSTOMER_HELPER));
    BagViewUtils::onClick(root, "shoptipsNode", [] { CustomerController::getInstance().onlineCustomer(); });
}

// Channel payment and the WeChat and Alipay pair exclude each other: one flag shows btn_sdk and
// hides the other three nodes, or the reverse. All handlers are bound either way, and visibility
// decides which button can be used.
void MallBuyAlert::showPayChoices(eng::Node& root) {
    const bool channel = PlatformManager::getInstance().isPlatformPay();
    for (const char* name : {"tip", "btn_wechat", "btn_alipay"}) BagViewUtils::show(&root, name, !channel);
    BagViewUtils::show(&root, "btn_sdk", channel);
    BagViewUtils::onClick(&root, "btn_wechat", [this] { order(MallController::PAY_TYPE::WECHAT); });
    BagViewUtils::onClick(&root, "btn_alipay", [this] { order(MallController::PAY_TYPE::ALIPAY); });
    // The channel's pay type is asked for at the tap, not when the dialog opens; if there is none,
    // no order is placed.
    BagViewUtils::onClick(&root, "btn_sdk", [this] {
        if (const std::optional<int> kind = PlatformManager::getInstance().getSDKPayType()) order(*kind);
    });
}

// Passes plain pointers to the dialog's copies, which it goes on owning. The last argument is null
// when the purchase has no target.
void MallBuyAlert::order(int payKind) const {
    MallController::getInstance().getOrderUserRMB(_data.get(), payKind, _dstData.get());
}

void MallBuyAlert::showProduct(eng::Node& root) {
    if (!_data) return;
    BagViewUtils::setText(&root, "product/name", "(" + _data->getName() + ")");
    // What is paid: the money cost as it stands now, discounted while the goods' activity runs,
    // as the mall's screens show it.
    BagViewUtils::setText(&root, "product/money", "￥ " + _data->getCostPriceText());
}

// The name is clipped to NAME_CHARS but the user code is written in full; without a current user
// the label is emptied, so no laid-out text remains.
void MallBuyAlert::showPlayer(eng::Node& root) {
    const UserData* user = CurrentUser::get();
    BagViewUtils::setText(
        &root, "nick",
        user ? StringUtil::clipString(user->getName(), NAME_CHARS) + "(ID:" + std::to_string(user->getUserCode()) + ")"
             : std::string());
}

// Only the first gain and first cost item are shown, and both must exist: with either one absent
// the whole goods block is hidden and targetRuns_ stays an empty array.
void MallBuyAlert::showTarget(eng::Node& root) {
    const MallItemData* gain = _dstData ? _dstData->getFirstGainItem() : nullptr;
    const MallItemData* cost = _dstData ? _dstData->getFirstCostItem() : nullptr;
    BagViewUtils::show(&root, "goods", gain && cost);
    if (!gain || !cost) return;
    // Multiplies both sides. A unit that gives 10 for a cost of 5, bought 3 times, reads 30 in the
    // count label and 15 in the cost run.
    const int64_t count = _dstData->getWillBuyCount();
    BagViewUtils::setText(&root, "goods/name", StringUtil::clipString(gain->getName(), NAME_CHARS));
    BagViewUtils::setText(&root, "goods/count", "数量：" + std::to_string(gain->getNum() * count));
    BagViewUtils::setIcon(&root, "goods/icon", gain->getItemId(), kIconSize);
    eng::Node* holder = root.getChildByPath("goods/tip2");
    if (!holder) return;
    // Kept in a member so that getTargetRuns returns the same runs the line is drawn from.
    targetRuns_ = Json::array(
        {{{"str", "充值成功后自动消耗"}, {"color", kBrown}, {"fontSize", 22}},
         {{"str", std::to_string(cost->getCostNum() * count) + cost->getName()}, {"color", kOrange}, {"fontSize", 24}},
         {{"str", "购买"}, {"color", kBrown}, {"fontSize", 22}}});
    auto line = std::make_unique<RichText>(*eng::Director::getInstance(), eng::Size{350, 30}, 22);
    line->setHorizontalAlignment(eng::TextHAlignment::Center);
    line->setStringByTable(targetRuns_);
    line->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    // Clears the holder first so the new line does not lie over the laid-out content.
    holder->removeAllChildren();
    holder->addChild(std::move(line), 0, "line");
}
