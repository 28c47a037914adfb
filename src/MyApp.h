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

    // The core start's services on the director (after the engine's, which its maker made), then
    // the random generator seeded with the current time in seconds.
    void onCreate();
    // The rest of the core start (the modules registered, the log file, the error trap), then
    // the main scene; gives the main scene. Runs once per director, after onCreate or on a
    // director whose services the test support made.
    MainScene& run();

    // The module paths the view configuration and the login may require: "common.run",
    // "lobby.run", "im.run", "voice.run".
    static void registerModules();

private:
    eng::Director& director_;
    std::unique_ptr<LogManager> log_;
};
