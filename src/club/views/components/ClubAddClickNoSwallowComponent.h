#pragma once

#include <functional>
#include <memory>

namespace eng {
class Node;
}

// A tap on a row of a scrolling list that lets the touch through to the list, so the list still
// scrolls. A touch counts only while it stays inside the node (and the scroll parent's visible
// rectangle) and moves less than 6 points; a second tap within 0.1 s is refused. A touch that
// is cancelled (the list took it, a dialog opened) taps nothing. Everything lives on the
// node's touch listener and ends with the node. Main thread only.
class ClubAddClickNoSwallowComponent {
public:
    static constexpr float MOVED_CANCEL_DISTANCE = 6;
    static constexpr float TAP_LATCH_SECONDS = 0.1f;

    // The pressed look, read at touch time so it may be set after the component starts.
    struct PressHooks {
        std::function<void()> onPress;
        std::function<void()> onRelease;
    };

    ClubAddClickNoSwallowComponent(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener,
                                   bool forceSwallow = false, std::shared_ptr<PressHooks> hooks = nullptr);
    void start();
    static void run(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener, bool forceSwallow = false,
                    std::shared_ptr<PressHooks> hooks = nullptr);
    // The pressed look of the rule widgets: the node greyed while pressed.
    static std::shared_ptr<PressHooks> greyWhilePressed(eng::Node& node);

private:
    eng::Node& node_;
    eng::Node* scrollParent_;
    std::function<void()> listener_;
    bool forceSwallow_;
    std::shared_ptr<PressHooks> hooks_;
};
