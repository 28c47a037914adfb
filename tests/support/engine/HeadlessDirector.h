#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng::test {

// A director drawing offscreen with the software renderer, with an empty running scene.
// Its settings store and written files live in a directory of this test program's own,
// shared by its directors and removed when the program ends. Time moves only when a test
// steps it. `inWindow` opens a window instead, on the video driver SDL finds (a display, or
// its dummy or offscreen driver), for the window's own tests and benchmarks; the constructor
// throws when none opens. It has the engine's services, and then whatever the program's system
// start makes (below).
class HeadlessDirector {
public:
    explicit HeadlessDirector(int frameWidth = 1334, int frameHeight = 750, float designWidth = 1334.f,
                              bool inWindow = false);

    // What every headless director of this test program makes after the engine's services: the
    // system's services, as the program's starts make them. A test program of the system links
    // the start of its layer (tests/support/starts), which installs it once before main; the
    // engine's tests link none, so their directors keep the engine's services only.
    using SystemStart = std::function<void(Director&)>;
    static void installSystemStart(SystemStart start);

    // Moves a director's written files to `dir`, and its settings store with them (the one
    // there, as a program started on that folder opens it): for a test that starts on a folder
    // of its own.
    static void useWritableDir(Director& director, const std::string& dir);

    Director& director() { return *director_; }
    Node& scene() { return *director_->getRunningScene(); }

    // `frames` frames of `dt` each, drawing included.
    void stepFrames(int frames, float dt = Director::kFrameInterval);
    // Logic only (no drawing), in frames of `dt`, until `seconds` have passed.
    void advance(double seconds, float dt = Director::kFrameInterval);
    // Logic frames of `dt` each (0 runs posted work without moving time) until `done` holds,
    // at most `maxFrames`; whether `done` held. Virtual time per frame is fixed whatever the
    // speed of the workers: when nothing is posted, a frame waits a moment of real time for
    // them (about a millisecond at most) before it runs.
    static constexpr int kPumpFrameCap = 7200;  // two minutes of virtual time
    bool pumpUntil(const std::function<bool()>& done, float dt = Director::kFrameInterval,
                   int maxFrames = kPumpFrameCap);

    // A touch at a world point: began, then ended at the same place.
    void tap(Vec2 world, int touchId = 0);
    // The world centre of a node's own box.
    static Vec2 centreOf(const Node& node);

private:
    std::unique_ptr<Director> director_;
};

}  // namespace eng::test
