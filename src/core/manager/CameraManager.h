#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Node.h"

// Hands out perspective cameras on the eight user camera flags, at most one camera per flag,
// and removes them on the running scene's next action step. The engine draws in 2D, so a
// camera is the bookkeeping of its flag, projection and place. Static functions on the taken
// flags of the director alive in this process. Main thread only.
class CameraManager {
public:
    static constexpr int USER_MAX = 8;
    static constexpr uint16_t DEFAULT_FLAG = 1;  // never handed out; user flags are 2, 4, ... 256

    class Camera : public eng::Node {
    public:
        uint16_t flag = 0;
        float fieldOfView = 60.f;
        float aspectRatio = 1.f;
        float nearPlane = 150.f;
        float farPlane = 0.f;
        float eyeZ = 0.f;
    };

    struct Created {
        Camera* camera = nullptr;
        bool added = false;             // attached to the running scene
        std::unique_ptr<Camera> owned;  // when not added: the caller adds it
    };

    // Nothing (and no camera) when all eight user flags are taken.
    // Makes the director's record of the flags handed out (the core start does).
    static void createFlags(eng::Director& director);
    static std::optional<Created> createPerspectiveCamera();
    // With a running scene: frees the flag and renames the camera "USER_" + flag until it is
    // removed on the scene's next action step. Without one: nothing.
    static void requestDelCamera(uint16_t flag);
    static bool isFlagTaken(uint16_t flag);
    // The director's eye distance for the visible height (a 60-degree field of view).
    static float eyeDistance();
};
