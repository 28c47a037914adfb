#pragma once

#include <optional>

#include "core/Json.h"

namespace eng {
class Director;
}

class LoadingNode;

// The loading mask of pending requests: touches are swallowed from the call on, the spinner
// shows after 0.3 s, and the mask hides itself after its hold (10 s unless given), so a
// reply that never comes blocks the screen for the hold only. Every show restarts the hold.
// Without the scene manager's loading layer the mask is built but neither shown nor
// swallowing. Main thread only.
class LoadingFrame {
public:
    // Makes the director's slot of the live mask (the common start does).
    static void createSlot(eng::Director& director);
    static constexpr float kRevealDelay = 0.3f;
    static constexpr float kDefaultHold = 10;
    static constexpr const char* kDefaultText = "正在请求数据...";

    // `textOrOptions`: a text, or {str, time}; `seconds` is the hold when the options give none.
    static void show(const Json& textOrOptions = nullptr, std::optional<float> seconds = std::nullopt);
    static void hide();
    static LoadingNode* getNode();
};
