#pragma once

#include <array>

#include "engine/core/ActionHandle.h"
#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

// The speaking indicator beside a seat: a speaker with three dots that fill one by one,
// every half second, while the seat's message plays. Hidden while stopped. Main thread only.
class VoiceSpeakerNode : public eng::Node {
public:
    static constexpr const char* SPEAKER_IMAGE = "voice/voice/4.png";
    static constexpr const char* DOT_IMAGE = "voice/voice/4-1.png";
    static constexpr float kStep = 0.5f;

    VoiceSpeakerNode();

    void play();
    void stop();
    // Shows the dots numbered up to dotIndex, hides the others.
    void initDots();
    int dotIndex() const { return dotIndex_; }

private:
    std::array<eng::Node*, 3> dots_{};
    int dotIndex_ = 0;
    eng::ActionHandle action_;
};
