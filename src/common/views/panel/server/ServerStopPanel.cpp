/*
 * Shows the maintenance message, quits the game from its button and counts taps on the text. The
 * message arrives through the factory in registerClass(), is settled in the constructor and is
 * drawn by onLoad().
 */
#include "common/views/panel/server/ServerStopPanel.h"

#include "common/config/ResConfig.h"
#include "common/controller/HostController.h"
#include "core/ext/NodeEx.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_server_stop_panel";
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

ServerStopPanel::ServerStopPanel(std::string message)
    : BasePanel("ServerStopPanel", options()),
      message_(message.empty() ? DEFAULT_TEXT : StringUtil::panelText(message)) {
    isShadowClose = false;
}

void ServerStopPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) {
        // The iterator is compared only when args is an object, since a default-built one belongs
        // to no container. A missing or non-string msg becomes an empty string, which the
        // constructor replaces with DEFAULT_TEXT.
        const auto msg = args.is_object() ? args.find("msg") : Json::const_iterator();
        const bool given = args.is_object() && msg != args.end() && msg->is_string();
        return std::make_unique<ServerStopPanel>(given ? msg->get<std::string>() : std::string());
    });
}

void ServerStopPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* text = dynamic_cast<eng::Label*>(root->getChildByName("txt"))) {
        text->setString(message_);
        NodeEx::addNodeClick(
            *text, [this] { onTextTap(); }, true, true);
    }
    if (eng::Node* ok = root->getChildByName("btn_ok")) NodeEx::addNodeClick(*ok, [] { DeviceManager::exitGame(); });
}

void ServerStopPanel::onTextTap() {
    // Taps 1 to 20 return here. The 21st sets the count back to zero, so opening the switch again
    // takes another 21.
    if (++taps_ <= kTapsToSwitch) return;
    taps_ = 0;
    HostController::getInstance().openClientChange();
}
