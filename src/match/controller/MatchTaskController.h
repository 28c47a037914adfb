#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vec2.h"

namespace eng {
class Director;
class Node;
}  // namespace eng
class MatchTaskData;

// The own player's first task at a rated (gold) table. It reads the tasks from the room pushes
// of the group "match" (which run before the game's own), builds the task button in the holder
// the table's HUD names, opens the task popup at room start and on a tap, and after a round's
// settlement the reward panel when the task is done. It sends nothing to the server.
// One per director, main thread only.
class MatchTaskController : public Service<MatchTaskController> {
public:
    static constexpr const char* TAG = "MatchTaskController";
    static constexpr const char* TASK_PANEL = "match.views.panel.task.TaskPanel";
    static constexpr const char* FINISH_PANEL = "match.views.panel.task.TaskFinishPanel";
    // After a creation animation the popup waits until the box has opened.
    static constexpr float DELAYED_POPUP_SECONDS = 2;

    explicit MatchTaskController(eng::Director& director);

    // room.init (isSync false) and room.sync (true): takes the room, refreshes the tasks and
    // rebuilds a live button.
    void processGetTaskReply(const Json& body, bool isSync = false);
    // room.observe, room.make and room.finish: the tasks only.
    void updateTask(const Json& body);
    // The HUD's holder: moved to the button's place, then the button is built in it.
    void getTaskNode(eng::Node& holder);
    void updateTaskButton();
    // The popup; `callback` runs when the popup this request opened closes.
    void displayTaskInfo(std::function<void()> callback = {});
    // The reward panel when task 1 is done; `callback` as for the popup.
    void finishTask(std::function<void()> callback = {});
    void openAnimation(int status);

    const MatchTaskData* getTaskData() const { return taskData_.get(); }
    int getRoomCode() const { return code_; }
    int getRoomType() const { return type_; }
    const std::string& getGame() const { return game_; }
    bool isSync() const { return isSync_; }
    eng::Node* getTaskButton() const { return taskNode_.get(); }
    std::optional<eng::Vec2> getTaskNodeWorldPos() const { return taskNodeWorldPos_; }

private:
    bool isRated() const;
    bool takeRoom(const Json& room);
    void replaceTasks(const Json& players);
    void requestTaskPanel(const std::function<void()>& callback);
    // The button's screen point relative to the screen's centre.
    eng::Vec2 centred(eng::Vec2 world) const;

    eng::Director& director_;
    int code_ = 0;
    std::string game_;
    int type_ = 0;
    std::string userId_;
    std::shared_ptr<const MatchTaskData> taskData_;
    bool isSync_ = false;
    eng::NodeRef taskButtonParent_;
    eng::NodeRef taskNode_;
    std::optional<eng::Vec2> taskNodeWorldPos_;
    bool createShown_ = false;
};
