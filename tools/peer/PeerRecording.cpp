/*
 * Turns a recorded list of pushes into frames, adding up the gaps so that each frame's delay
 * counts from the start: gaps of 0, 300 and 200 ms become delays of 0, 300 and 500.
 */
#include "peer/PeerRecording.h"

#include <stdexcept>
#include <string>

#include "peer/PeerInput.h"

namespace peer {

std::vector<PeerFrame> PeerRecording::framesOf(const Json& recording) {
    if (!recording.is_object() || !recording.contains("pushes") || !recording["pushes"].is_array())
        throw std::invalid_argument("a recording needs a list of pushes");
    std::vector<PeerFrame> frames;
    long long at = 0;
    for (const Json& push : recording["pushes"]) {
        if (!push.is_object() || !push.contains("path") || !push["path"].is_string())
            throw std::invalid_argument("a recorded push needs a path");
        const int gap = PeerInput::intField(push, "gapMs", 0, 0, PeerInput::kMaxDelayMs);
        at += gap;
        // The limit holds for the running sum, not just each gap, and is checked before the sum is
        // narrowed to int.
        if (at > PeerInput::kMaxDelayMs) throw std::invalid_argument("the recording lasts too long");
        PeerFrame f;
        f.path = push["path"].get<std::string>();
        if (push.contains("body")) f.body = push["body"];
        f.delayMs = static_cast<int>(at);
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace peer
