/*
 * Wires the customer-service dialog when it loads: buttons are bound to the customer and upload
 * controllers, the contact texts are filled in, and then the parts not on offer are hidden. The
 * service handlers fetch their controller at each click and hold nothing of the panel; only the
 * close button refers to it.
 */
#include "lobby/views/panel/customer/CustomerPanel.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/UploadController.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "lobby/controller/CustomerController.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = CustomerPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// A null node and a node that is no label are both skipped, as the cast gives null for either.
void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

}  // namespace

CustomerPanel::CustomerPanel() : BasePanel("CustomerPanel", options()) {}

void CustomerPanel::registerClass() {
    // The opening arguments are ignored, since the dialog takes none.
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<CustomerPanel>(); });
}

void CustomerPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    CustomerController& customer = CustomerController::getInstance();
    // A path the layout lacks is skipped, so a layout without one of the buttons still loads.
    const auto click = [root](const char* path, std::function<void()> fn) {
        if (eng::Node* n = root->getChildByPath(path)) NodeEx::addNodeClick(*n, std::move(fn));
    };
    click("close", [this] { destroy(); });
    click("back1/btn_normal", [] { CustomerController::getInstance().openNormalUrl(); });
    click("back1/btn_online", [] { CustomerController::getInstance().onlineCustomer(); });
    click("back2/btn_report", [] { UploadController::getInstance().uploadLogFile(); });
    click("btn_copy", [] { CustomerController::getInstance().copyWechat(); });
    setText(root->getChildByName("txt_phone"), "客服热线：" + customer.getCustomerPhone());
    setText(root->getChildByName("txt_wechat"), "以上方式未解决问题请加客服微信：" + customer.getCustomerWechat());
    // The help page and the hotline are kept for editions that show them; this one does not.
    for (const char* path : {"back1/btn_normal", "txt_phone"}) {
        if (eng::Node* n = root->getChildByPath(path)) n->setVisible(false);
    }
    // Read once per load: a change of the feature while the dialog is open does not alter what it
    // shows.
    const bool wechat = FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::CUSTOMER_WECHAT);
    for (const char* name : {"txt_wechat", "btn_copy"}) {
        if (eng::Node* n = root->getChildByName(name)) n->setVisible(wechat);
    }
    // The counter is a member, so its count belongs to this one panel and starts anew with the
    // next.
    if (eng::Node* title = root->getChildByName("title")) taps_.attach(*title);
}
