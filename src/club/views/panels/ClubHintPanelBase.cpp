/*
 * Wires the buttons common to the hints for a player without a club; a derived hint passes its
 * name and layout, calls this onLoad first and then adds its own parts through part().
 */
#include "club/views/panels/ClubHintPanelBase.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubViewKit.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"

namespace {

PanelOptions options(const char* layoutPath) {
    PanelOptions o;
    o.layoutPath = layoutPath;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    // Every request opens one more hint.
    o.singleton = false;
    return o;
}

}  // namespace

ClubHintPanelBase::ClubHintPanelBase(std::string clsName, const char* layoutPath)
    : BasePanel(std::move(clsName), options(layoutPath)) {}

// Looks a part up in two steps, so names are relative to the layout's "bg" node and not to the
// layout itself.
eng::Node* ClubHintPanelBase::part(const char* name) const {
    return clubGetChildByRoute(clubGetChildByRoute(layout(), "bg"), name);
}

void ClubHintPanelBase::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    if (eng::Node* join = part("btnJoin"))
        NodeEx::addNodeClick(*join, [this] {
            // After destroy() the handler touches no member; the controller is reached through its
            // own instance.
            destroy();
            ClubJoinClubController::getInstance().openJoinClub();
        });
    if (eng::Node* help = part("btnHelp"))
        NodeEx::addNodeClick(*help, [] {
            // The help page is asked for by an event, and the hint stays open behind it.
            EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                      Json{{"serviceType", clubServiceType::HINT_CREATE_AND_JOIN_CLUB}});
        });
    if (eng::Node* close = part("btnCancel")) NodeEx::addNodeClick(*close, [this] { destroy(); });
}
