#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Director;
class Node;
}  // namespace eng

// Entry animations of the home screens: slides from and past the screen edges, slides of a
// node's picture inside its own frame (the real node never moves, so its layout and touch
// handlers stay as they are), pop-ins and fades. Distances are measured on the node's
// cascade bounding box against the design resolution. A null node (or an empty list)
// does nothing and calls nothing. Main thread only.
class AnimationUtils {
public:
    // Makes the director's record of where slid-out nodes came from (the common start does).
    static void createHomes(eng::Director& director);

    static constexpr int TOP = 1;
    static constexpr int LEFT = 2;
    static constexpr int RIGHT = 3;
    static constexpr int BOTTOM = 4;

    using Callback = std::function<void()>;
    using Nodes = std::vector<eng::Node*>;

    static void translationOut(eng::Node* node, int direction = RIGHT, float seconds = 0, float delay = 0,
                               Callback onComplete = {});
    static void translationIn(eng::Node* node, int direction = RIGHT, float seconds = 0, float delay = 0,
                              Callback onComplete = {});
    static void clipTranslationOut(eng::Node* node, int direction = RIGHT, float seconds = 0, float delay = 0,
                                   Callback onComplete = {});
    static void clipTranslationIn(eng::Node* node, int direction = RIGHT, float seconds = 0, float delay = 0,
                                  Callback onComplete = {});
    static void fadeIn(eng::Node* node, float seconds, float delay = 0, Callback onComplete = {});
    static void fadeOut(eng::Node* node, float seconds, float delay = 0, Callback onComplete = {});

    static void batchTranslationIn(const Nodes& nodes, int direction, float seconds, float delay = 0,
                                   Callback onComplete = {});
    static void batchTranslationOut(const Nodes& nodes, int direction, float seconds, float delay = 0,
                                    Callback onComplete = {});
    static void batchClipIn(const Nodes& nodes, int direction, float seconds, float delay = 0,
                            Callback onComplete = {});
    static void batchClipOut(const Nodes& nodes, int direction, float seconds, float delay = 0,
                             Callback onComplete = {});
    // One after another, `interval` apart from `startDelay`; onComplete when the last ends.
    static void batchFadeIn(const Nodes& nodes, float seconds, float interval, Callback onComplete = {},
                            float startDelay = 0);
    static void allFadeIn(const Nodes& nodes, float seconds, float delay = 0, Callback onComplete = {});
    static void batchFadeOut(const Nodes& nodes, float seconds, float delay = 0, Callback onComplete = {});

    // A copy of the node's subtree as it looks (sprites, nine-slice sprites, labels and plain
    // nodes; other kinds become plain nodes), for the clip slides.
    static std::unique_ptr<eng::Node> copyPicture(const eng::Node& node);
    static void enableCascadeOpacity(eng::Node& node);
};
