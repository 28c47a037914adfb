#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/core/Touch.h"

// The push-to-talk button: one tracked finger at a time. A press inside the image claims the
// finger and calls the press listener; leaving the image, a cancel, or a release outside
// calls the remove listener, a release inside the release listener. Every press is matched
// by exactly one release or remove. Main thread only.
class VoiceMicButton : public eng::Node {
public:
    static constexpr const char* DEFAULT_IMAGE = "voice/voice/3.png";

    struct Props {
        std::function<void()> pressListener;
        std::function<void()> releaseListener;
        std::function<void()> removeListener;
        std::string recorderIconImagePath;
        std::optional<eng::Size> recorderIconSize;
    };

    explicit VoiceMicButton(Props props);

    // Disabled, the image turns grey and new presses are refused; a finger already down
    // goes on.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isTracking() const { return tracked_.has_value(); }
    eng::Node* micIcon() const { return micIcon_; }

private:
    bool inside(eng::Vec2 world) const;
    bool began(const eng::Touch& touch);
    void moved(const eng::Touch& touch);
    void ended(const eng::Touch& touch);
    void cancelled(const eng::Touch& touch);
    void release(const std::function<void()>& listener);

    Props props_;
    bool enabled_ = true;
    eng::Node* micIcon_ = nullptr;
    eng::Rect area_;
    std::optional<int> tracked_;
};
