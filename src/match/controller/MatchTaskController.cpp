/*
 * Keeps the player's tasks for the room last taken and shows them as a button, a task dialog and a
 * finish dialog. A reply first updates the held room, then the tasks, then a button that already
 * stands; getTaskNode supplies the place for that button. Taps raise an event that comes back as
 * displayTaskInfo. The tasks, the holder and the recorded point are shared by these steps, and a
 * step that lacks what it needs does nothing.
 */
#include "match/controller/MatchTaskController.h"

#include "common/controller/LoginController.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "engine/core/Director.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"
#include "match/model/task/MatchTaskData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/task/TaskButtonNode.h"
#include "match/views/panel/task/TaskCreateAnimation.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

// The button shows this one task, and its level and finished state decide which animations and
// dialogs appear.
constexpr int kFirstTask = 1;
// Where the button stands from the holder's laid-out point, and its recorded point above it.
constexpr float kHolderShiftX = -80;
constexpr float kHolderShiftY = -5;
constexpr float kPointShiftY = -3;

// An empty result means that the room carries no game, which takeRoom uses to refuse it.
std::string gameOf(const Json& room) {
    return MatchFields::text(MatchFields::object(room, "config"), "game");
}

// A request's callback, as the dialog's arguments carry it; nothing without one.
Json tokenOf(const std::function<void()>& callback) {
    // Null tells the receiver that there is no callback, without leaving an entry in the registry.
    if (!callback) return nullptr;
    return EventCallbacks::getInstance().stash([callback](const Json&) { callback(); });
}

Json pointOf(eng::Vec2 p) {
    return {{"x", p.x}, {"y", p.y}};
}

}  // namespace

MatchTaskController::MatchTaskController(eng::Director& director)
    : Service(director, "singleton mode"), director_(director) {}

bool MatchTaskController::isRated() const {
    return type_ == MatchEnums::RoomGameType::RATE_MATCH;
}

bool MatchTaskController::takeRoom(const Json& room) {
    // Checked before anything is written, so a refused room leaves the held code, game, type and
    // user as they were.
    if (!Record::find(room, "code") || gameOf(room).empty()) return false;
    code_ = MatchFields::integer(room, "code");
    game_ = gameOf(room);
    type_ = MatchFields::integer(room, "type");
    userId_ = LoginController::getInstance().getCurUserID();
    return true;
}

void MatchTaskController::processGetTaskReply(const Json& body, bool isSync) {
    // The room may sit under "room" or be the body itself. If neither has a code and a game, the
    // earlier room stays held.
    if (!takeRoom(MatchFields::object(body, "room"))) takeRoom(body);
    // Set before the redraw, since updateTaskButton picks its animation by it.
    isSync_ = isSync;
    updateTask(body);
    // Only a button that already stands is redrawn here; the first one comes from getTaskNode.
    if (taskNode_) updateTaskButton();
}

void MatchTaskController::updateTask(const Json& body) {
    const Json& room = MatchFields::object(body, "room");
    if (Record::find(room, "players") && room["players"].is_array()) {
        // A push of the room form counts only for the held rated room.
        if (!isRated() || MatchFields::integer(room, "code") != code_) return;
        replaceTasks(room["players"]);
        return;
    }
    replaceTasks(MatchFields::list(body, "players"));
}

void MatchTaskController::replaceTasks(const Json& players) {
    for (const Json& entry : players) {
        // An empty user id must match nobody, or an entry whose guid also reads as empty would be
        // taken for the player's own.
        if (!entry.is_object() || MatchFields::id(entry, "guid") != userId_ || userId_.empty()) continue;
        // The data is replaced whole, never edited in place. If no entry matches, the previous
        // tasks stay.
        taskData_ = std::make_shared<const MatchTaskData>(Record::field(entry, "tasks"));
        return;
    }
}

void MatchTaskController::getTaskNode(eng::Node& holder) {
    holder.setContentSize({0, 0});
    const eng::Vec2 at = holder.getPosition();
    // Both shifts start from the position read before the move. A holder laid out at (100, 50)
    // goes to (20, 45), while the recorded point is (20, 47) in its parent's space. The shift is
    // relative, so call this once for each laid-out holder.
    holder.setPosition(at.x + kHolderShiftX, at.y + kHolderShiftY);
    if (const eng::Node* parent = holder.getParent())
        taskNodeWorldPos_ = parent->convertToWorldSpace({at.x + kHolderShiftX, at.y + kPointShiftY});
    // Kept as a reference that can be asked later whether the holder still exists, since the scene
    // may free it first.
    taskButtonParent_ = holder.getRef();
    updateTaskButton();
}

void MatchTaskController::updateTaskButton() {
    eng::Node* holder = taskButtonParent_.get();
    if (!holder) return;
    // Tasks gone empty take the old button with them: a stale task would stay tappable.
    holder->removeAllChildren();
    // The node it pointed to has just been removed, so it is cleared before the early return
    // below.
    taskNode_ = {};
    if (!taskData_ || !taskData_->hasTasks()) {
        holder->addChild(std::make_unique<eng::Node>());
        return;
    }
    auto button = std::make_unique<TaskButtonNode>(*taskData_, kFirstTask);
    eng::Node& added = holder->addChild(std::move(button), 0, "taskButton");
    taskNode_ = added.getRef();
    NodeEx::addNodeClick(
        added, [] { MatchViewKit::raise(MatchEventConfig::MATCH_EVT_DISPLAY_TASK); }, false, true);
    // The animations below are only for a task still at level 0.
    if (taskData_->getTaskLevel(kFirstTask) != 0) return;
    if (isSync_) {
        // The event's route ends in openAnimation, which looks for taskNode_, so the new button
        // has to be stored before this is raised.
        MatchViewKit::raise(MatchEventConfig::MATCH_OPEN_TASK_BTN_ANIMATION,
                            {{"status", MatchEnums::TaskBtnAniStatus::BOX}});
        return;
    }
    if (eng::Node* toasts = SceneManager::getInstance().getWindNode()) {
        auto& animation = toasts->addChild(std::make_unique<TaskCreateAnimation>(), 0, "TaskCreateAnimation");
        animation.play();
        // Makes the next displayTaskInfo wait, so that the dialog does not cover the creation
        // animation.
        createShown_ = true;
    }
}

void MatchTaskController::displayTaskInfo(std::function<void()> callback) {
    if (!isRated() || !taskData_ || !taskData_->hasTasks()) return;
    if (!createShown_) {
        requestTaskPanel(callback);
        return;
    }
    // Cleared at once, so only the first request after the animation is delayed.
    createShown_ = false;
    if (eng::Node* button = taskNode_.get())
        NodeEx::performWithDelay(
            *button,
            [callback] {
                // The controller is looked up again because it may be gone when the delay ends.
                if (MatchTaskController* self = MatchTaskController::find()) self->requestTaskPanel(callback);
            },
            DELAYED_POPUP_SECONDS);
}

void MatchTaskController::requestTaskPanel(const std::function<void()>& callback) {
    PanelManager& panels = PanelManager::getInstance();
    // The name holds one dialog of either area: while one is open the request opens nothing.
    if (panels.heldPanel(TASK_PANEL) || !taskData_) return;
    // tokenOf runs only past the check above, so a request that opens nothing stashes no callback.
    // Without a recorded point the dialog gets (0, 0).
    panels.createPanel(TASK_PANEL, {}, true, false,
                       {{"tasks", taskData_->getTasks()},
                        {"index", kFirstTask},
                        {"pos", pointOf(taskNodeWorldPos_.value_or(eng::Vec2{}))},
                        {"callback", tokenOf(callback)}});
}

// Turns a world point into an offset from the middle of the screen. On a visible size of 1280 by
// 720, (1200, 700) becomes (560, 340).
eng::Vec2 MatchTaskController::centred(eng::Vec2 world) const {
    const eng::Size screen = director_.getVisibleSize();
    return {world.x - screen.width / 2, world.y - screen.height / 2};
}

void MatchTaskController::finishTask(std::function<void()> callback) {
    // Needs a rated room, a finished first task, a known game and a point recorded by getTaskNode.
    // If one is missing, no dialog opens and the callback goes unused.
    if (!isRated() || !taskData_ || !taskData_->isFinish(kFirstTask) || game_.empty() || !taskNodeWorldPos_) return;
    // A second button made for the dialog; the one in the holder stays where it is.
    auto button = std::make_unique<TaskButtonNode>(*taskData_, kFirstTask);
    button->setPosition(centred(*taskNodeWorldPos_));
    if (taskData_->getTaskLevel(kFirstTask) == 0) button->openAnimation(MatchEnums::TaskBtnAniStatus::BOX);
    NodeEx::addNodeClick(
        *button, [] { MatchViewKit::raise(MatchEventConfig::MATCH_EVT_DISPLAY_TASK); }, false, true);
    PanelManager& panels = PanelManager::getInstance();
    if (!panels.heldPanel(FINISH_PANEL))
        panels.createPanel(FINISH_PANEL, {}, true, false,
                           {{"tasks", taskData_->getTasks()},
                            {"game", game_},
                            {"pos", pointOf(*taskNodeWorldPos_)},
                            {"callback", tokenOf(callback)}});
    // The dialog is registered from its construction, so the new one is found here as well.
    if (BasePanel* panel = panels.heldPanel(FINISH_PANEL)) panel->addChild(std::move(button), 10, "taskButton");
}

void MatchTaskController::openAnimation(int status) {
    // The cast gives null both when the button is gone and when the node is of another kind, so a
    // late event does nothing.
    if (auto* button = dynamic_cast<TaskButtonNode*>(taskNode_.get())) button->openAnimation(status);
}
