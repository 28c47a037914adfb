/*
 * Reads the command line, builds the director and the app, runs the main loop and, if asked,
 * starts the program again. The exit code is 0 after a normal run or --help, 2 for bad arguments
 * and 1 for a failure while starting, running, saving the screenshot or restarting.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "MyApp.h"
#include "config/AppConfig.h"
#include "config/ServerBase.h"
#include "core/Global.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Director.h"
#include "engine/draw/NodeCapture.h"
#include "engine/ui/EngineServices.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "phz";
    std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before any parsing, so the help appears even beside arguments that would be
    // refused.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::printf("%s%s", eng::AppOptions::usage(program).c_str(), ServerBase::USAGE);
        return 0;
    }
    std::string serverError;
    const bool serverTaken = ServerBase::takeOption(args, serverError);
    // If the server option was refused, its message is wrapped as a failed parse, so both kinds of
    // error leave through the one branch below.
    const auto options =
        serverTaken ? eng::AppOptions::parse(args) : eng::Result<eng::AppOptions>(eng::Failure{serverError});
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s%s", program.c_str(), options.error().c_str(),
                     eng::AppOptions::usage(program).c_str(), ServerBase::USAGE);
        return 2;
    }
    bool restart = false;
    try {
        eng::DirectorConfig config = options->director;
        config.searchPaths = AppConfig::searchPaths();
        eng::Director director(config);
        eng::createEngineServices(director);
        director.setFrameInterval(AppConfig::FRAME_INTERVAL);
        {
            // The inner block destroys the app before the director that it was built on.
            MyApp app(director);
            const bool started = tryCall([&] {
                app.onCreate();
                AppConfig::applyDesignResolution(director);
                app.run();
            });
            if (!started) return 1;
            director.mainLoop(options->frames);
            if (!options->screenshot.empty() && !eng::NodeCapture::saveScreen(director, options->screenshot)) {
                std::fprintf(stderr, "%s: cannot write the screenshot %s\n", program.c_str(),
                             options->screenshot.c_str());
                return 1;
            }
            // Copied out because the director no longer exists where the restart is carried out.
            restart = director.isRestartRequested();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 1;
    }
    // Done after the try block, so the app and the director have been destroyed; execv replaces
    // the process without running destructors.
    if (restart) {
        // The same program with the same arguments, started without a shell.
        execv("/proc/self/exe", argv);
        // Reached only if execv fails, since a successful call does not return.
        std::perror("restart");
        return 1;
    }
    return 0;
}
