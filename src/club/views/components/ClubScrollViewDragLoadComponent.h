#pragma once

#include <functional>

namespace eng {
class Node;
class ScrollView;
}  // namespace eng

// Calls the listener when the player drags a scroll or table view past one of its ends: 150
// points for the horizontal directions, 90 for the vertical ones. On the trigger the drag
// ends and the content goes back to the end at once, so one pull loads at most once. Only
// plain scroll views and table views take it; list and page views are left alone. It takes
// the view's scroll event listener and lives as long as the view. Main thread only.
class ClubScrollViewDragLoadComponent {
public:
    enum class LOAD_DIRECTION { LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4, TOP_AND_BOTTOM = 5 };
    // The end that was pulled: RIGHT, BOTTOM or TOP.
    using Listener = std::function<void(LOAD_DIRECTION)>;

    static constexpr float HORIZONTAL_THRESHOLD = 150;
    static constexpr float VERTICAL_THRESHOLD = 90;

    ClubScrollViewDragLoadComponent(eng::Node& view, LOAD_DIRECTION direction, Listener listener);
    void start();
    static void run(eng::Node& view, LOAD_DIRECTION direction, Listener listener);
    static void run(eng::Node& view, Listener listener) { run(view, LOAD_DIRECTION::BOTTOM, std::move(listener)); }

private:
    eng::Node& view_;
    LOAD_DIRECTION direction_;
    Listener listener_;
};
