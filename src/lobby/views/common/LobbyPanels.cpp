#include "lobby/views/common/LobbyPanels.h"

#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"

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
    bool closed = false;
    while (BasePanel* panel = find(clsName)) {
        panel->destroy();
        closed = true;
        if (!panel->isClosing()) break;
    }
    return closed;
}
