/*
 * Brings up the core on a director and then runs the main scene node, which links engine
 * notifications to the managers. The order is createServices, coreInit, then onCreate on the node.
 * onCreate stores the view configuration in viewConfig_, and both the scene manager and the choice
 * of the first scene work from it. Later control comes in through the engine listeners: resize and
 * back key go to the scene and panel managers, while background and foreground share timeMark_ to
 * measure how long the game was away.
 */
#include "MainScene.h"

#include "common/config/ResConfig.h"
#include "config/AppConfig.h"
#include "config/CoreEventDefines.h"
#include "core/CoreServices.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/manager/ShaderManager.h"
#include "core/message/JsonText.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "core/view/ViewRegistry.h"
#include "core/view/ViewSounds.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "record/Record.h"
#include "sdk/utils/banned_words.h"

namespace {

// Loads the modules named by the configuration, "depends" in list order and "startRunRoot" last.
// Entries of the wrong type are passed over, and each path has its own protected call, so one
// failing module does not keep the others from loading.
void requireEach(const Json& config) {
    if (auto depends = config.find("depends"); depends != config.end() && depends->is_array()) {
        for (const auto& path : *depends) {
            if (path.is_string()) tryCall([&] { ViewRegistry::requireModule(path.get<std::string>()); });
        }
    }
    if (auto root = config.find("startRunRoot"); root != config.end() && root->is_string()) {
        tryCall([&] { ViewRegistry::requireModule(root->get<std::string>()); });
    }
}

}  // namespace

// The core's services come first; the platform's are created on a director that already has them.
void MainScene::createServices(eng::Director& director) {
    createCoreServices(director);
    createPlatformServices(director);
}

void MainScene::coreInit() {
    // The filter looks up the word checker at each call, so nothing is held here between checks.
    StringUtil::setBannedWordFilter([](std::string_view text) { return banned_words::getInstance().check(text); });
    tryCall([] {
        AudioManager::init();
        PopManager::init();
    });
}

// The two sources are never merged. If the file gives startScene and startBg and the platform
// gives only startScene, the result has no startBg. Without a director the file is skipped, but
// the platform is still asked.
Json MainScene::readViewConfig() {
    Json config = Json::object();
    eng::Director* director = eng::Director::getInstance();
    // No file is no error: the view configuration then stays empty.
    if (director && director->getService<eng::FileUtils>().isFileExist("project.json")) {
        const auto text = director->getService<eng::FileUtils>().getStringFromFile("project.json");
        if (text && !text->empty()) {
            Json parsed = JsonText::parse(*text);
            if (parsed.is_object()) {
                config = std::move(parsed);
            } else {
                printError("project.json is no JSON object");
            }
        }
    }
    if (auto platform = PlatformManager::getInstance().getViewConfig(); platform && platform->is_object()) {
        config = std::move(*platform);
    }
    return config;
}

void MainScene::onCreate() {
    // A first value for the mark, so a foreground notice that comes before any background notice
    // measures from the scene start instead of from 0.
    timeMark_ = TimeUtils::deviceTime();
    listenToEngine();
    ScheduleUtils::getInstance().init(*this);
    ShaderManager::init();
    PlatformManager::getInstance().init();
    // Read after the platform manager's init, because readViewConfig asks it for its
    // configuration, and before the scene manager and enterFirstScene, which both use the result.
    viewConfig_ = readViewConfig();
    SceneManager::getInstance().init(this, viewConfig_);
    enterFirstScene();
    ViewSounds::install({ResConfig::BUTTON_CLICK_EFF, ResConfig::PANEL_CLOSE_EFF});
    AudioManager::preload(ResConfig::BUTTON_CLICK_EFF);
    AudioManager::preload(ResConfig::PANEL_CLOSE_EFF);
}

void MainScene::listenToEngine() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    // The callbacks capture this, so the node has to exist for as long as the director may call
    // them.
    director->addAppEventListener(
        eng::AppEvent::Background, [this] { onEnterBackground(); }, this);
    director->addAppEventListener(
        eng::AppEvent::Foreground, [this] { onEnterForeground(); }, this);
    director->addAppEventListener(
        eng::AppEvent::Resize, [this] { onWindowResize(); }, this);
    director->addAppEventListener(
        eng::AppEvent::BackKey, [this] { onBackKey(); }, this);
}

// A configured startScene decides the whole path: its own modules are loaded and the built-in ones
// are not required here. Without it, the common and lobby modules load and the update scene opens.
// Either way the modules are required before the scene that may need them is entered.
void MainScene::enterFirstScene() {
    SceneManager& scenes = SceneManager::getInstance();
    const std::string startScene = Record::text(viewConfig_, "startScene");
    if (!startScene.empty()) {
        requireEach(viewConfig_);
        const std::string startBg = Record::text(viewConfig_, "startBg");
        tryCall([&] { scenes.enterScene(startScene, startBg); });
        return;
    }
    tryCall([] { ViewRegistry::requireModule("common.run"); });
    tryCall([] { ViewRegistry::requireModule("lobby.run"); });
    tryCall([&] { scenes.enterScene("lobby.views.scene.UpdateScene"); });
}

void MainScene::onWindowResize() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    SceneManager& scenes = SceneManager::getInstance();
    // The design rule is for landscape frames; upright, the turned design width stays and
    // only the height follows the frame (the turn itself resizes through here too).
    if (scenes.getOrientation() == "landscape") {
        AppConfig::applyDesignResolution(*director);
    } else {
        display().setConstants();
    }
    // Runs after the size rule above, and the event goes out last, so listeners run once the scene
    // manager has handled the new size.
    scenes.onScreenResized();
    EventUtils::dispatchEvent(CORE_WINDOW_RESIZE);
}

// Each press does one thing at most. A disabled back key, no running scene or a scene class in the
// mask map swallows it; an open panel uses it up by closing; only with no panel left does it reach
// exitGame.
void MainScene::onBackKey() {
    SceneManager& scenes = SceneManager::getInstance();
    if (!scenes.isBackKeyEnable()) return;
    BaseScene* running = scenes.getRunScene();
    if (!running) return;
    if (scenes.getMaskKeyBackMaps().count(running->getClsName())) return;
    if (PanelManager::getInstance().getTopPanel()) {
        PanelManager::getInstance().popPanel();
        return;
    }
    PlatformManager::getInstance().exitGame();
}

void MainScene::onEnterBackground() {
    releasePrint("MainScene onEnterBackground");
    AudioManager::background();
    // The start of the absence, which onEnterForeground subtracts from its own time.
    timeMark_ = TimeUtils::deviceTime();
    EventUtils::dispatchEvent(CORE_ENTER_BACKGROUND);
}

void MainScene::onEnterForeground() {
    releasePrint("MainScene onEnterForeground");
    const int64_t now = TimeUtils::deviceTime();
    // The limit itself counts as too long: a mark of 1000 and a time of 2800 make 1800 and send
    // CORE_BACK_TIMEOVER, while 2799 sends CORE_ENTER_FOREGROUND. Only one of the two is sent. The
    // mark moves afterwards, so a listener that reads it still sees the old one.
    EventUtils::dispatchEvent(now - timeMark_ >= BACK_TIME_OVER ? CORE_BACK_TIMEOVER : CORE_ENTER_FOREGROUND);
    timeMark_ = now;
    AudioManager::enter();
    MessageCenter::getInstance().sendHeart();
}
