#pragma once

#include <cstdint>

#include "core/Json.h"
#include "engine/core/Node.h"

namespace eng {
class Director;
}

// The one view of the engine scene that lives for the whole run. Its start wires the
// engine's background, foreground, window-resize and back-key notifications, reads the view
// configuration and enters the first scene through the scene manager. Main thread only.
class MainScene : public eng::Node {
public:
    static constexpr int64_t BACK_TIME_OVER = 1800;  // seconds in the background

    // The core start's first part: the core's services in their written order, then the platform
    // layer's (createCoreServices, createPlatformServices). The application's start and the test
    // support call it once per director.
    static void createServices(eng::Director& director);
    // The rest of the core start, on those services: the banned-word check of the texts, the
    // sound switches and the pop-up queue.
    static void coreInit();
    // "project.json" from the search paths, replaced whole by the platform record's view
    // configuration when it has one; an empty record when neither gives one.
    static Json readViewConfig();

    // The scene start; runs once, after the node is in its engine scene.
    void onCreate();
    void onEnterBackground();
    void onEnterForeground();
    // The back key's rule: the top panel closes, or the player is asked to quit.
    void onBackKey();
    // The window changed size: the design resolution rule again, the screen metrics, the
    // scene root at the new centre, then CORE_WINDOW_RESIZE.
    void onWindowResize();

    int64_t getTimeMark() const { return timeMark_; }
    const Json& getViewConfig() const { return viewConfig_; }

private:
    void listenToEngine();
    void enterFirstScene();

    int64_t timeMark_ = 0;
    Json viewConfig_ = Json::object();
};
