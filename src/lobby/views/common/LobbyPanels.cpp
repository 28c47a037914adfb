#include "lobby/views/common/LobbyPanels.h"

#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"

BasePanel* LobbyPanels::find(const std::string& clsName) {
    PanelManager& panels = PanelManager::getInstance();
    BasePanel* found = nullptr;
    for (const std::string& index : panels.getStackPanels()) {
        BasePanel* panel = panels.getPanel(index);
        if (panel && !panel->isClosing() && panel->getClsName() == clsName) found = panel;
    }
    return found;
}

bool LobbyPanels::close(const std::string& clsName) {
    // A destroyed panel may be gone at once, so each round looks the panels up afresh; the
    // bound keeps a panel that refuses to close from holding the loop.
    const std::size_t open = PanelManager::getInstance().getStackPanels().size();
    bool closed = false;
    for (std::size_t i = 0; i < open; ++i) {
        BasePanel* panel = find(clsName);
        if (!panel) break;
        panel->destroy();
        closed = true;
    }
    return closed;
}

bool LobbyPanels::open(const std::string& modulePath, const Json& args) {
    if (!ViewRegistry::hasPanel(modulePath)) {
        printLog("LobbyPanels", "%s: no such screen in this client", modulePath.c_str());
        return false;
    }
    return PanelManager::getInstance().createPanel(modulePath, {}, true, false, args) != nullptr;
}
