#pragma once
// A frame animation: pictures shown one after another on a sprite, each for the
// same delay, for a number of loops. play() runs it on a sprite once or forever,
// after an optional delay, then removes the sprite or calls back when asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActionHandle.h"

namespace eng {

class Director;
class Sprite;
class SpriteFrame;

struct FrameAnimation {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    float delayPerUnit = 1.f / 12.f;
    unsigned loops = 1;
    // Puts the sprite's own frame back when the animation ends.
    bool restoreOriginalFrame = false;

    float duration() const { return delayPerUnit * static_cast<float>(frames.size() * loops); }
    // The frame shown `seconds` into one run of all loops (the last one from the end on).
    std::size_t frameIndexAt(float seconds) const;
    // Shows a frame on the sprite when it is not shown already.
    void show(Sprite& sprite, std::size_t index) const;
    // Frames by name from the loaded atlases; names that no atlas holds are logged and skipped.
    static FrameAnimation fromFrameNames(Director& director, const std::vector<std::string>& names, float delay);

    struct PlayOptions {
        bool forever = false;
        float delay = 0;                   // seconds before the first frame
        bool removeSelf = false;           // after the last frame (never for forever)
        std::function<void()> onComplete;  // after the last frame (never for forever)
    };
    // Runs the animation as an action of the sprite; stops with the sprite.
    ActionHandle play(Sprite& sprite, const PlayOptions& options) const;
};

}  // namespace eng
