/*
 * Wires the feedback dialog's two buttons when it loads: one closes the panel, the other passes
 * the typed text to the customer controller.
 */
#include "lobby/views/panel/customer/CustomerReportPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/CustomerController.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = CustomerReportPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

CustomerReportPanel::CustomerReportPanel() : BasePanel("CustomerReportPanel", options()) {}

void CustomerReportPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<CustomerReportPanel>(); });
}

void CustomerReportPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* send = root->getChildByName("btn")) {
        // The edit box is looked up at each press, so the text sent is what it holds at that
        // moment. Without an edit box an empty string is sent, and the handler itself does not
        // close the dialog.
        NodeEx::addNodeClick(*send, [root] {
            auto* edit = dynamic_cast<eng::EditBox*>(root->getChildByName("edit"));
            CustomerController::getInstance().reportFeedBack(edit ? edit->getText() : std::string());
        });
    }
}
