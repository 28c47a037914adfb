#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Vec2.h"
#include "match/model/task/MatchTaskData.h"

namespace eng {
class Node;
}

namespace match {

// The rewards of a done task after a round's settlement: up to three rewards pop up beside the
// task button with their animations, then fly to the own seat. It takes every touch while it is
// up, so it closes once the flight is over: the round's result below leads on by its own buttons.
// Main thread only.
class TaskFinishPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.task.TaskFinishPanel";
    static constexpr const char* LAYOUT = "layout_task_finish_panel";
    static constexpr const char* ANIMATION = "animation";
    static constexpr float ICON_SIZE = 120;
    static constexpr float LEFT_OF_BUTTON = 115;
    static constexpr float REWARD_ANI_AT = 0.1f;
    static constexpr float FRAME_ANI_AT = 0.34f;
    static constexpr float FLIGHT_AT = 2.15f;
    static constexpr float FLIGHT_SECONDS = 0.5f;
    static constexpr float WIDE_SCREEN_RATIO = 1.95f;

    // {tasks, game, pos {x, y} (the button's screen point), callback (a token, optional)}.
    explicit TaskFinishPanel(const Json& args);
    static void registerClass();

    // The reward and animation groups for that many rewards: "one", "two" or "three".
    static std::string groupPrefix(std::size_t rewards);
    // The own seat in centred coordinates for a game key on a screen that wide: a key without a
    // seat of its own takes the Paohuzi seat.
    static eng::Vec2 seatFor(const std::string& game, float width, float safeLeft, float height);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void placeGroups(eng::Node& root);
    void fillRewards(eng::Node& root, eng::Node& items);
    void playAnimations(eng::Node& root, eng::Node* anis);
    void fly();

    MatchTaskData data_;
    std::string game_;
    eng::Vec2 pos_;
    Json callback_;
    std::size_t shown_ = 0;
};

}  // namespace match
