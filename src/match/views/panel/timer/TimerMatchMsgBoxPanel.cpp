/*
 * Names the clashing match and its start time, and offers to go to it. Two buttons just close the
 * box; the third asks the controller for that match's sign-up information and clears the way for
 * it.
 */
#include "match/views/panel/timer/TimerMatchMsgBoxPanel.h"

#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

TimerMatchMsgBoxPanel::TimerMatchMsgBoxPanel(const Json& args)
    // Dimmed, not clear: the box opens over the sign-up screen, whose texts would run into its own.
    : BasePanel("TimerMatchMsgBoxPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      matchRoomDataId_(Record::id(args, "matchRoomDataId")) {
    // The room object lives only in this constructor, so the name and start time are copied out
    // for onLoad.
    const TimerMatchRoomData room(Record::object(args, "record"));
    name_ = room.getName();
    startTime_ = room.getStartTime();
}

void TimerMatchMsgBoxPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchMsgBoxPanel>(args);
    });
}

void TimerMatchMsgBoxPanel::onLoad() {
    eng::Node* root = layout();
    MatchViewKit::onClick(root, "closeBtn", [this] { destroy(); });
    MatchViewKit::onClick(root, "okBtn", [this] { destroy(); });
    MatchViewKit::onClick(root, "checkBtn", [this] { check(); });
    MatchViewKit::setText(root, "lab3", name_);
    MatchViewKit::setText(root, "lab4", "开赛时间：" + TimeUtils::getServerTimeFormat(startTime_));
    // Comes after both texts are set, because the labels' widths change with their texts.
    MatchViewKit::sideBySide({MatchViewKit::find(root, "lab3"), MatchViewKit::find(root, "lab4")}, PAIR_GAP);
}

// The request uses the id of the clashing match, not of the one being signed up for. Without a
// controller the panels are still closed.
void TimerMatchMsgBoxPanel::check() {
    if (TimerMatchController* controller = TimerMatchController::find())
        controller->getSignUpInfo(std::nullopt, matchRoomDataId_);
    // The sign-up screen this box opened over goes as well, if it is still there.
    if (BasePanel* open = PanelManager::getInstance().getPanel("TimerSignUpPanel")) open->destroy();
    // Last, since the members must not be used once the panel is destroyed.
    destroy();
}
