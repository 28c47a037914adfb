/*
 * Starts the application in two steps: onCreate makes the services, and run uses them to bring up
 * the core and show the main scene. Modules are registered under names first, because the main
 * scene's start requires them by name.
 */
#include "MyApp.h"

#include <cstdlib>

#include "MainScene.h"
#include "club/run.h"
#include "common/run.h"
#include "core/debug/ErrorTrap.h"
#include "core/debug/LogManager.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "im/run.h"
#include "lobby/run.h"
#include "match/run.h"
#include "phz/run.h"
#include "voice/run.h"

MyApp::MyApp(eng::Director& director) : director_(director) {}

// Defined here, where LogManager is a complete type, as the unique_ptr member needs for deletion.
MyApp::~MyApp() = default;

void MyApp::registerModules() {
    ViewRegistry::registerModule("common.run", &common::run);
    ViewRegistry::registerModule("lobby.run", &lobby::run);
    ViewRegistry::registerModule("club.run", &club::run);
    ViewRegistry::registerModule("match.run", &match::run);
    ViewRegistry::registerModule("im.run", &im::run);
    ViewRegistry::registerModule("voice.run", &voice::run);
    ViewRegistry::registerModule("phz.run", &phz::run);
}

void MyApp::onCreate() {
    MainScene::createServices(director_);
    std::srand(static_cast<unsigned>(TimeUtils::deviceTime()));
}

MainScene& MyApp::run() {
    registerModules();
    // A log manager that already exists is kept, and log_ then stays empty.
    if (!LogManager::getInstance()) {
        log_ = std::make_unique<LogManager>(director_.getService<eng::FileUtils>().getWritablePath());
    }
    // Errors in callbacks the engine runs reach the same trap as those in protected calls.
    director_.createService<ErrorTrap>();
    MainScene::coreInit();
    auto scene = std::make_unique<eng::Node>();
    scene->setName(DEFAULT_SCENE);
    scene->setAnchorPoint({0.f, 0.f});
    // The engine scene owns the node, so this reference stays valid when the scene pointer is
    // moved into the director.
    MainScene& main = scene->addChild(std::make_unique<MainScene>(), 0, DEFAULT_SCENE);
    director_.runWithScene(std::move(scene));
    // Called after runWithScene, so the node already stands in the running scene when it enters
    // the first game scene.
    main.onCreate();
    return main;
}
