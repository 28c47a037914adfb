/*
 * Adds the create button to the shared hint: the base wires the common buttons first, then a click
 * asks the controller for the create dialog and hands it a callback that closes this hint.
 */
#include "club/views/panels/ClubHintCreateClubPanel.h"

#include "club/controller/ClubCreateClubController.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/NodeRef.h"

ClubHintCreateClubPanel::ClubHintCreateClubPanel() : ClubHintPanelBase("ClubHintCreateClubPanel", LAYOUT_PATH) {}

void ClubHintCreateClubPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json&) { return std::make_unique<ClubHintCreateClubPanel>(); });
}

void ClubHintCreateClubPanel::onLoad() {
    ClubHintPanelBase::onLoad();
    eng::Node* create = part("btnCreate");
    if (!create) return;
    NodeEx::addNodeClick(*create, [this] {
        // The callback may run after the hint was closed by another button, so it holds a
        // reference that is checked before use.
        const eng::NodeRef self = getRef();
        ClubCreateClubController::getInstance().openCreateClub([self] {
            if (auto* hint = static_cast<ClubHintCreateClubPanel*>(self.get())) hint->destroy();
        });
    });
}
