#pragma once

#include <optional>
#include <string>

#include "core/view/BaseNode.h"
#include "engine/core/Color3B.h"

namespace eng {
class Label;
}

// One toast: a one-line text on a frame 905 points wide, as high as the text plus a margin.
// It waits its seconds, fades out in 0.5 s and removes itself. Main thread only.
class ToastNode : public BaseNode {
public:
    static constexpr float kFrameWidth = 905;
    static constexpr float kFrameMargin = 11.6f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDefaultSeconds = 2;

    ToastNode(std::string text, std::optional<eng::Color3B> color = std::nullopt,
              std::optional<float> keepDuration = std::nullopt);

    std::string text;
    std::optional<eng::Color3B> color;
    std::optional<float> keepDuration;
    eng::Label* toastTxt = nullptr;

protected:
    void onLoad() override;
};
