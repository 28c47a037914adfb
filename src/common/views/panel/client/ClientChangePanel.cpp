/*
 * Lets a developer pick an environment and passes the choice to HostController. onLoad shows the
 * current settings, the radio group's listener keeps selected_ up to date, and confirm sends the
 * selection with the code and the check mark. Until confirm runs the controller is only read, so
 * closing or cancelling discards the choice.
 */
#include "common/views/panel/client/ClientChangePanel.h"

#include <cctype>

#include "common/config/ResConfig.h"
#include "common/controller/HostController.h"
#include "config/Host.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RadioButtonGroup.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_client_env_change";
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// The code is entered in lower case, as the e-mail keyboard offers it.
std::string lowered(std::string text) {
    // The unsigned cast keeps bytes above 127 in the range tolower accepts; ABc1 becomes abc1.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ClientChangePanel::ClientChangePanel() : BasePanel("ClientChangePanel", options()) {
    isShadowClose = false;
}

void ClientChangePanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<ClientChangePanel>(); });
}

void ClientChangePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    HostController& hosts = HostController::getInstance();
    const auto& indexes = Host::HOST_ENV_INDEX();
    const auto current = indexes.find(hosts.getK8sEnvValue());
    // An environment absent from the table falls back to index 0, so confirming without a new
    // choice then sends the entry with that index, if there is one.
    selected_ = current == indexes.end() ? 0 : current->second;
    if (auto* group = dynamic_cast<eng::RadioButtonGroup*>(root->getChildByName("env"))) {
        group->setSelectedButtonWithoutEvent(selected_);
        group->addEventListener([this](eng::RadioButton&, int index) { selected_ = index; });
    }
    if (auto* white = dynamic_cast<eng::CheckBox*>(root->getChildByName("white")))
        white->setSelected(hosts.checkIsTest());
    if (eng::Node* ok = root->getChildByName("btn_ok")) NodeEx::addNodeClick(*ok, [this] { confirm(); });
    for (const char* name : {"close", "btn_cancel"}) {
        if (eng::Node* button = root->getChildByName(name)) NodeEx::addNodeClick(*button, [this] { destroy(); });
    }
}

std::string ClientChangePanel::selectedEnv() const {
    // The table maps values to indexes, so it is searched in reverse here, and the first entry
    // with the index wins.
    for (const auto& [env, index] : Host::HOST_ENV_INDEX())
        if (index == selected_) return env;
    return HostController::getInstance().getK8sEnvValue();
}

void ClientChangePanel::confirm() {
    eng::Node* root = layout();
    if (!root) return;
    auto* box = dynamic_cast<eng::EditBox*>(root->getChildByName("editbox"));
    auto* white = dynamic_cast<eng::CheckBox*>(root->getChildByName("white"));
    // A missing edit box counts as an empty code and a missing check box as unchecked.
    HostController::getInstance().changeEnv(box ? lowered(box->getText()) : std::string(), selectedEnv(),
                                            white && white->isSelected());
}
