/*
 * Lists a room's sign-up fees, one row for each. Only the room's id is kept; the room itself is
 * asked of the controller when the panel loads.
 */
#include "match/views/panel/timer/TimerMatchCostHelpPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/base/MatchFeeData.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerMatchCostHelpItem.h"
#include "record/Record.h"

TimerMatchCostHelpPanel::TimerMatchCostHelpPanel(const Json& args)
    : BasePanel("TimerMatchCostHelpPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      matchRoomDataId_(Record::id(args, "matchRoomDataId")) {}

void TimerMatchCostHelpPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchCostHelpPanel>(args);
    });
}

void TimerMatchCostHelpPanel::onLoad() {
    // Wired before the lookups below, so the panel can be closed even when the list or the room is
    // missing.
    MatchViewKit::onClick(layout(), "closeBtn", [this] { destroy(); });
    auto* list = dynamic_cast<eng::ListView*>(MatchViewKit::find(layout(), "list"));
    const TimerMatchController* controller = TimerMatchController::find();
    // No hall is given, the room is found by its id alone, and without a controller there is no
    // room.
    const TimerMatchRoomData* room =
        controller ? controller->getMatchInfoById(std::nullopt, matchRoomDataId_) : nullptr;
    if (!list || !room) return;
    list->removeAllItems();
    list->setItemsMargin(ITEM_GAP);
    // Each row reads the fee's record in its constructor, and the list then owns the row.
    for (const MatchFeeData* fee : room->getTimerSignUpCosts())
        list->pushBackCustomItem(std::make_unique<TimerMatchCostHelpItem>(fee->getServerData()));
}
