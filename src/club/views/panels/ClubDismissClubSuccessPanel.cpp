/*
 * Tells the player that a club has been dismissed, with the name and number taken from the club
 * record in the params. onLoad fills the texts and connects the button; confirm then either hands
 * control to the stored callback or has the club controller enter the clubs again.
 */
#include "club/views/panels/ClubDismissClubSuccessPanel.h"

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubDismissClubSuccessPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

ClubDismissClubSuccessPanel::ClubDismissClubSuccessPanel(const Json& params, ConfirmCallback confirmCallback)
    : BasePanel("ClubDismissClubSuccessPanel", options()),
      club_(Record::object(params, "club")),
      confirmCallback_(std::move(confirmCallback)) {}

void ClubDismissClubSuccessPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    // The factory passes no callback, so a panel created through it takes the reenterClub path in
    // confirm.
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubDismissClubSuccessPanel>(params); });
}

void ClubDismissClubSuccessPanel::onLoad() {
    eng::Node* bg = clubGetChildByRoute(layout(), "bg");
    if (!bg) return;
    ClubLocalize::formatLabels(*layout());
    ClubLobbyTexts::setText(bg, "clubName", ClubLocalize::format("${clubAlias}:") + Record::text(club_, "clubName"));
    const auto id = Record::toInt64(Record::field(club_, "clubId"));
    // An id that cannot be read leaves the number blank: 123 gives "I  D:123", no id gives just "I
    // D:".
    ClubLobbyTexts::setText(bg, "clubId", "I  D:" + (id ? std::to_string(*id) : std::string()));
    if (eng::Node* ok = clubGetChildByRoute(bg, "btnConfirm")) NodeEx::addNodeClick(*ok, [this] { confirm(); });
}

void ClubDismissClubSuccessPanel::confirm() {
    if (confirmCallback_) {
        // The callback replaces the default step entirely, so closing the dialog is then up to it.
        confirmCallback_(*this);
        return;
    }
    // The club screens start again for the clubs that are left; that closes this dialog.
    ClubManagerClubController::getInstance().reenterClub();
}
