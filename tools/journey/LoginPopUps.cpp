/*
 * Searches a fixed list of login dialogs for the first one open and ready, and hands back its
 * button to touch, while the pop-up queue tells whether more may follow.
 */
#include "journey/LoginPopUps.h"

#include <utility>

#include "core/manager/PopManager.h"
#include "core/view/BasePanel.h"
#include "lobby/views/common/LobbyPanels.h"

namespace journey {

eng::Node* LoginPopUps::next(std::string& what) {
    static const std::pair<const char*, const char*> dialogs[] = {
        {"RegisterPanel", "btn_confirm"}, {"BindPhonePanel", "close"},  {"BindCNIDPanel", "close"},
        {"BindWechatPanel", "close"},     {"ClientInfoPanel", "close"}, {"FullSceneActivityPanel", "close"},
        {"ActivityPanel", "close"},
    };
    for (const auto& [cls, control] : dialogs) {
        BasePanel* panel = LobbyPanels::find(cls);
        // A dialog not yet active is passed over, so nullptr can also mean "not yet"; pending()
        // tells the difference.
        if (!panel || !panel->isActive() || !panel->layout()) continue;
        what = std::string(cls) + " " + control;
        return panel->layout()->getChildByPath(control);
    }
    return nullptr;
}

bool LoginPopUps::pending() {
    return PopManager::isShowing() || PopManager::size() > 0;
}

}  // namespace journey
