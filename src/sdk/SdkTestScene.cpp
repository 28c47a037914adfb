#include "sdk/SdkTestScene.h"

#include <utility>
#include <vector>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Button.h"
#include "sdk/patch/FilePatch.h"
#include "sdk/patch/PathString.h"
#include "sdk/rn/ReactNativeUtil.h"

namespace {

constexpr float kColumnWidth = 200.f;
constexpr float kRowHeight = 64.f;
constexpr float kLeft = 64.f;
constexpr float kTop = 180.f;
constexpr unsigned char kGrey = 48;

eng::FileUtils& files() {
    return eng::Director::getInstance()->getService<eng::FileUtils>();
}

NativeCallback dumping(const char* label) {
    return [label](const Json& retValue, const Json&) { dump(retValue, label); };
}

// The bundle of a test app: in the writable directory on Android (and on the desktop, which
// stands in for it), the packaged file's full path on iOS.
std::string bundleFile(const char* android, const char* ios) {
    if (NativeBridge::getInstance().isIOS()) return files().fullPathForFilename(ios);
    return files().getWritablePath() + android;
}

std::string listText(const std::vector<std::string>& parts) {
    std::string text = "(";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", \"" : "\"") + parts[i] + "\"";
    return text + ")";
}

}  // namespace

SdkTestScene& SdkTestScene::start(eng::Director& director) {
    NativeBridge::log("==================== sdk test ====================");
    auto owned = std::make_unique<SdkTestScene>();
    owned->setAnchorPoint({0.f, 0.f});
    owned->setContentSize(director.getVisibleSize());
    auto& scene = static_cast<SdkTestScene&>(director.runWithScene(std::move(owned)));
    // The bridge and its wrappers are ready from here on; the screen is built a moment later.
    NativeBridge::getInstance();
    scene.scheduleOnce([&scene](float) { tryCall([&scene] { scene.setup(); }); }, SETUP_DELAY).release();
    return scene;
}

int SdkTestScene::columns() {
    return NativeBridge::getInstance().isIOS() ? 5 : 4;
}

void SdkTestScene::setup() {
    listenToApp();
    removeAllChildren();
    addPanel();
    copyFiles();
    addButtons();
}

void SdkTestScene::listenToApp() {
    eng::Director& director = *eng::Director::getInstance();
    director.addAppEventListener(
        eng::AppEvent::Background, [] { NativeBridge::log("===>>> SYS_ENTER_BACKGROUND"); }, this);
    director.addAppEventListener(
        eng::AppEvent::Foreground, [] { NativeBridge::log("===>>> SYS_ENTER_FOREGROUND"); }, this);
}

void SdkTestScene::addPanel() {
    const eng::Size size = eng::Director::getInstance()->getVisibleSize();
    auto panel = std::make_unique<eng::LayerColor>(eng::Color4B{kGrey, kGrey, kGrey, 255}, size.width - 128.f,
                                                   size.height - 64.f);
    panel->setName("panel");
    panel->setPosition({64.f, 32.f});
    addChild(std::move(panel));
}

void SdkTestScene::copyFiles() {
    const std::string hello = files().fullPathForFilename("HelloWorld.png");
    const std::string ice = files().fullPathForFilename("ice.png");
    const std::string writable = files().getWritablePath();
    NativeBridge::log(formatString("copy d1/d2/d3: %d", FilePatch::copy(hello, writable + "d1/d2/d3/HelloWorld.png")));
    NativeBridge::log(
        formatString("copy t1..t7: %d", FilePatch::copy(hello, writable + "t1/t2/t3/t4/t5/t6/t7/ice.png")));
    logPathUtilities();
    FilePatch::copy(hello, writable + "HelloWorld.png");
    FilePatch::copy(ice, writable + "ice.png");
}

void SdkTestScene::logPathUtilities() {
    for (const char* path : {"tmp/scratch", "/tmp/scratch", "tmp/scratch/", "/tmp/scratch/"}) {
        NativeBridge::log(
            formatString("pathComponents(\"%s\") = %s", path, listText(PathString::pathComponents(path)).c_str()));
    }
    for (const char* path : {"/tmp/scratch.tiff", "/tmp/lock/", "/tmp/", "/tmp", "/", "scratch.tiff"}) {
        NativeBridge::log(formatString("stringByDeletingLastPathComponent(\"%s\") = \"%s\"", path,
                                       PathString::stringByDeletingLastPathComponent(path).c_str()));
    }
    for (const char* path : {"/tmp/scratch.tiff", "/tmp/scratch", "/tmp/", "scratch///", "/", ""}) {
        const auto last = PathString::lastPathComponent(path);
        NativeBridge::log(
            formatString("lastPathComponent(\"%s\") = %s", path, last ? ("\"" + *last + "\"").c_str() : "nothing"));
    }
}

void SdkTestScene::addButtons() {
    static const Action actions[] = {
        {"展示IM", &SdkTestScene::showIM},    {"隐藏IM", &SdkTestScene::hideIM},   {"打开App", &SdkTestScene::openApp},
        {"关闭App", &SdkTestScene::closeApp}, {"隐藏App", &SdkTestScene::hideApp}, {"展示App", &SdkTestScene::showApp},
    };
    int index = 0;
    for (const Action& action : actions) addButton(index++, action);
}

void SdkTestScene::addButton(int index, const Action& action) {
    eng::Director& director = *eng::Director::getInstance();
    auto button = std::make_unique<eng::Button>(director, BUTTON_IMAGE, BUTTON_PRESSED_IMAGE);
    button->setName(action.title);
    // A button stands at its left edge, so the grid starts inside the panel.
    button->setAnchorPoint({0.f, 0.5f});
    const int cols = columns();
    const float height = director.getVisibleSize().height;
    button->setPosition({static_cast<float>(index % cols) * kColumnWidth + kLeft,
                         height - kTop - static_cast<float>(index / cols) * kRowHeight});
    auto title = eng::Label::createWithSystemFont(director, action.title, "", TITLE_FONT_SIZE);
    title->setName("title");
    title->setPosition({button->getContentSize().width / 2.f, button->getContentSize().height / 2.f});
    button->addChild(std::move(title));
    button->addClickEventListener([this, action](eng::Widget&) {
        NativeBridge::log(std::string("==>> click ") + action.title);
        (this->*action.run)();
    });
    addChild(std::move(button));
}

NativeParams SdkTestScene::appParams() const {
    return {{{"id", currentApp_}}, dumping("app")};
}

void SdkTestScene::showIM() {
    ReactNativeUtil::showIM({{{"jsMainComponentName", "app"},
                              {"jsBundleFile", bundleFile("bundle/index.android.bundle", "bundle/main.jsbundle")}},
                             dumping("showIM")});
}

void SdkTestScene::hideIM() {
    ReactNativeUtil::hideIM({Json::object(), dumping("hideIM")});
}

void SdkTestScene::openApp() {
    NativeParams params{{{"jsMainComponentName", "demo"},
                         {"jsBundleFile", bundleFile("android/js.android.jsbundle", "demo/main.jsbundle")}},
                        nullptr};
    params.callback = [this](const Json& retValue, const Json&) {
        dump(retValue, "openApp");
        if (!retValue.is_object() || !retValue.contains("id")) return;
        currentApp_ = retValue["id"];
        // The scene owns the timer: it ends with the scene.
        scheduleOnce(
            [this, id = currentApp_](float) {
                ReactNativeUtil::hideApp({{{"id", id}}, dumping("hideApp")});
            },
            HIDE_AFTER_OPEN)
            .release();
    };
    ReactNativeUtil::openApp(std::move(params));
}

void SdkTestScene::closeApp() {
    ReactNativeUtil::closeApp(appParams());
}

void SdkTestScene::hideApp() {
    ReactNativeUtil::hideApp(appParams());
}

void SdkTestScene::showApp() {
    ReactNativeUtil::showApp(appParams());
}
