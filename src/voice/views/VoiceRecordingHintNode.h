#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/view/BaseNode.h"
#include "engine/core/ActionHandle.h"

namespace eng {
class Label;
}

// The hint in the middle of the screen: the recording look ("node1", three lines that
// appear one after another and fade out together, every 1.15 s) while the player records,
// and the cancel look ("node2" with its "label") for 1.618 s after a recording is
// discarded. Main thread only.
class VoiceRecordingHintNode : public BaseNode {
public:
    static constexpr const char* VOICE_LAYOUT_PATH = "voice.layout.";
    static constexpr float kLineStep = 0.3f;
    static constexpr float kLineFadeIn = 0.3f;
    static constexpr float kLineFadeOut = 0.15f;
    static constexpr float kCancelSeconds = 1.618f;

    VoiceRecordingHintNode();

    void setRecording();
    void finishRecording();
    void setCancelRecording(const std::string& text);

    eng::Node* recordingLook() const { return node1_; }
    eng::Node* cancelLook() const { return node2_; }
    eng::Node* line(int i) const { return lines_[static_cast<std::size_t>(i - 1)]; }
    eng::Label* label() const { return label_; }

private:
    void cancelPendingHide();

    eng::Node* node1_ = nullptr;
    eng::Node* node2_ = nullptr;
    std::array<eng::Node*, 3> lines_{};
    std::array<std::optional<eng::ActionHandle>, 3> lineActions_;
    eng::Label* label_ = nullptr;
    std::optional<eng::ActionHandle> action_;
};
