#pragma once

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng::test {

// A director drawing offscreen with the software renderer, with an empty running scene.
// Time moves only when a test steps it.
class HeadlessDirector {
public:
    explicit HeadlessDirector(int frameWidth = 1334, int frameHeight = 750, float designWidth = 1334.f);

    Director& director() { return *director_; }
    Node& scene() { return *director_->getRunningScene(); }

    // `frames` frames of `dt` each, drawing included.
    void stepFrames(int frames, float dt = Director::kFrameInterval);
    // Logic only (no drawing), in frames of `dt`, until `seconds` have passed.
    void advance(double seconds, float dt = Director::kFrameInterval);

    // A touch at a world point: began, then ended at the same place.
    void tap(Vec2 world, int touchId = 0);
    // The world centre of a node's own box.
    static Vec2 centreOf(const Node& node);

private:
    std::unique_ptr<Director> director_;
};

}  // namespace eng::test
