// The SDK test screen as a program of its own: the bridge's path utilities and the embedded
// app runtime's buttons, without the rest of the client's start.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "MainScene.h"
#include "config/AppConfig.h"
#include "core/Global.h"
#include "core/debug/ErrorTrap.h"
#include "core/debug/LogManager.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Director.h"
#include "engine/draw/NodeCapture.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EngineServices.h"
#include "sdk/SdkTestScene.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "phz_sdk_test";
    const auto options = eng::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), options.error().c_str(),
                     eng::AppOptions::usage(program).c_str());
        return 2;
    }
    try {
        eng::DirectorConfig config = options->director;
        config.searchPaths = AppConfig::searchPaths();
        eng::Director director(config);
        eng::createEngineServices(director);
        MainScene::createServices(director);
        director.setFrameInterval(AppConfig::FRAME_INTERVAL);
        AppConfig::applyDesignResolution(director);
        // Every print of the test also goes to the always-on log file.
        LogManager log(director.getService<eng::FileUtils>().getWritablePath());
        director.createService<ErrorTrap>();
        if (!tryCall([&] { SdkTestScene::start(director); })) return 1;
        director.mainLoop(options->frames);
        if (!options->screenshot.empty() && !eng::NodeCapture::saveScreen(director, options->screenshot)) {
            std::fprintf(stderr, "%s: cannot write the screenshot %s\n", program.c_str(), options->screenshot.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 1;
    }
    return 0;
}
