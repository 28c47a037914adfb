/*
 * Fills three labels, once on loading, with two version strings from the update controller and the
 * name of the current environment, and wires two buttons that close the panel.
 */
#include "common/views/panel/client/ClientInfoPanel.h"

#include "common/config/ResConfig.h"
#include "common/controller/HostController.h"
#include "common/controller/UpdateController.h"
#include "config/Host.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_client_alertInfo";
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// A child that is absent or not a label is skipped, as dynamic_cast then yields null, and the
// other fields are still filled.
void setText(eng::Node& root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(root.getChildByName(name))) label->setString(text);
}

}  // namespace

ClientInfoPanel::ClientInfoPanel() : BasePanel("ClientInfoPanel", options()) {
    isShadowClose = false;
}

void ClientInfoPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<ClientInfoPanel>(); });
}

void ClientInfoPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    UpdateController& update = UpdateController::getInstance();
    setText(*root, "client", update.getClientVersion());
    setText(*root, "res", update.getAssertVersion());
    const auto& names = Host::HOST_ENV_NAME();
    // Two steps: the controller gives the environment's value, the table its display name; a value
    // without an entry shows as nil.
    const auto name = names.find(HostController::getInstance().getK8sEnvValue());
    setText(*root, "env", name == names.end() ? "nil" : name->second);
    for (const char* button : {"btn_ok", "close"}) {
        if (eng::Node* node = root->getChildByName(button)) NodeEx::addNodeClick(*node, [this] { destroy(); });
    }
}
