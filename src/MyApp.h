#pragma once

#include <memory>

namespace eng {
class Director;
}
class LogManager;
class MainScene;

// The application object: registers the start modules, runs the core start and shows the
// main scene in the engine scene "MainScene". Lives as long as the director it runs on.
class MyApp {
public:
    static constexpr const char* DEFAULT_SCENE = "MainScene";

    explicit MyApp(eng::Director& director);
    ~MyApp();
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    // Seeds the random generator with the current time in seconds.
    void onCreate();
    // The core start, then the main scene; gives the main scene.
    MainScene& run();

    // The module paths the view configuration and the login may require: "common.run",
    // "lobby.run", "im.run", "voice.run".
    static void registerModules();

private:
    eng::Director& director_;
    std::unique_ptr<LogManager> log_;
};
