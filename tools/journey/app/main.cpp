// phz-journey: the client started as the program starts it, headless, and played through its
// whole road by touches against the server its edition names (the peer program in the run
// script), writing pictures of the way. Exit status 0 when the road was walked to its end.
// With --window the same client in the same edition opens its window and a person plays.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "MyApp.h"
#include "config/AppConfig.h"
#include "config/ServerBase.h"
#include "core/Global.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Director.h"
#include "engine/ui/EngineServices.h"
#include "journey/JourneyDriver.h"

namespace {

namespace fs = std::filesystem;

// Draws the same robot account and the same random choices on every run.
constexpr unsigned kClientSeed = 1;

struct Args {
    fs::path pictures = "screenshots";
    std::string writableDir;  // empty: a fresh folder, removed at the end (headless)
    int frameWidth = 1334, frameHeight = 750;
    bool window = false;  // a person plays in a window; nothing is driven
    journey::JourneyDriver::Road road{journey::JourneyDriver::Seat::Alone, {}};
    // The client's random choices, the robot account of its login among them; unset in a window,
    // where they follow the clock.
    std::optional<unsigned> seed;
};

int usage() {
    std::fprintf(stderr,
                 "usage: phz-journey [--pictures DIR] [--size WxH] [--writable-dir DIR] [--seed N]\n"
                 "                   [--host-room FILE | --join-room FILE] [--server URL]\n"
                 "       phz-journey --window [--size WxH] [--writable-dir DIR] [--seed N] [--server URL]\n"
                 "Plays the client's road headless against the server its edition names and writes\n"
                 "pictures of the way into DIR (default: screenshots), on a screen of WxH pixels\n"
                 "(default 1334x750). Texts or buttons over each other on a picture are named on the\n"
                 "error output. --seed fixes the client's random choices, the account its login\n"
                 "draws among them (default 1 headless; a window follows the clock).\n"
                 "Two players in one room: --host-room makes a room for two and writes its number\n"
                 "into FILE; --join-room, in another process with another seed and writable folder,\n"
                 "waits for FILE and joins that room by its number. Both then play its round.\n"
                 "With --window the client opens its window in the same edition, for a person to\n"
                 "play.\n%s",
                 ServerBase::USAGE);
    return 2;
}

bool parseArgs(int argc, char** argv, Args& a) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (!ServerBase::takeOption(args, error)) {
        std::fprintf(stderr, "phz-journey: %s\n", error.c_str());
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string flag = args[i];
        if (flag == "--window") {
            a.window = true;
            continue;
        }
        if (i + 1 >= args.size()) return false;
        if (flag == "--pictures") {
            a.pictures = args[++i];
        } else if (flag == "--size") {
            if (!eng::AppOptions::parseSize(args[++i], a.frameWidth, a.frameHeight)) return false;
        } else if (flag == "--writable-dir") {
            a.writableDir = args[++i];
        } else if (flag == "--seed") {
            const std::string text = args[++i];
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
                return false;
            a.seed = static_cast<unsigned>(std::stoul(text));
        } else if (flag == "--host-room" || flag == "--join-room") {
            if (a.road.seat != journey::JourneyDriver::Seat::Alone) return false;
            a.road.seat =
                flag == "--host-room" ? journey::JourneyDriver::Seat::Host : journey::JourneyDriver::Seat::Guest;
            a.road.roomFile = args[++i];
        } else {
            return false;
        }
    }
    // A window is played by hand: nobody makes or joins a room for it.
    return !a.window || a.road.seat == journey::JourneyDriver::Seat::Alone;
}

// A writable folder of the run's own, so nothing saved by an earlier run changes this one.
class FreshFolder {
public:
    FreshFolder() {
        std::string pattern = (fs::temp_directory_path() / "phz-journey-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~FreshFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A director for the client as the program makes it: the writable folder (empty: the default),
// headless or in a window.
eng::DirectorConfig clientConfig(const Args& args, const std::string& writableDir, bool headless) {
    eng::DirectorConfig config;
    config.headless = headless;
    config.frameWidth = args.frameWidth;
    config.frameHeight = args.frameHeight;
    if (!writableDir.empty()) config.writableDir = writableDir;
    config.searchPaths = AppConfig::searchPaths();
    return config;
}

// Starts the client on `director` in the edition the road is walked in; `seed` fixes its random
// choices. False when it did not start.
bool startClient(eng::Director& director, MyApp& app, std::optional<unsigned> seed) {
    eng::createEngineServices(director);
    director.setFrameInterval(AppConfig::FRAME_INTERVAL);
    return tryCall([&] {
        app.onCreate();
        AppConfig::applyDesignResolution(director);
        journey::JourneyDriver::chooseEdition();
        if (seed) std::srand(*seed);
        app.run();
    });
}

// The client in a window, in the edition the road is walked in, until the person quits. True when
// it asked to be started again (a hot update installed).
bool playByHand(const Args& args) {
    eng::Director director(clientConfig(args, args.writableDir, false));
    MyApp app(director);
    if (!startClient(director, app, args.seed)) throw std::runtime_error("the client did not start");
    director.mainLoop(-1);
    return director.isRestartRequested();
}

int play(const Args& args, const std::string& writableDir) {
    eng::Director director(clientConfig(args, writableDir, true));
    MyApp app(director);
    if (!startClient(director, app, args.seed.value_or(kClientSeed))) return 1;
    journey::JourneyDriver driver(director, args.pictures, args.road);
    const bool walked = driver.run();
    for (const std::string& fault : driver.overlaps())
        std::fprintf(stderr, "phz-journey: overlap on %s\n", fault.c_str());
    if (!walked) {
        std::fprintf(stderr, "phz-journey: %s\n", driver.failure().c_str());
        return 1;
    }
    std::printf("phz-journey: done in %.1f s of client time, %zu pictures in %s\n", driver.clock(),
                driver.pictures().size(), args.pictures.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--help") {
        usage();
        return 0;
    }
    Args args;
    if (!parseArgs(argc, argv, args)) return usage();
    try {
        if (args.window) {
            if (!playByHand(args)) return 0;
            // The same program with the same arguments, started without a shell.
            execv("/proc/self/exe", argv);
            std::perror("restart");
            return 1;
        }
        if (!args.writableDir.empty()) return play(args, args.writableDir);
        FreshFolder folder;
        if (folder.path().empty()) {
            std::fprintf(stderr, "phz-journey: cannot make a writable folder\n");
            return 1;
        }
        return play(args, folder.path().string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "phz-journey: %s\n", e.what());
        return 1;
    }
}
