/*
 * Keeps the layer tree of the one engine scene and swaps the running scene and background inside
 * it. enterScene builds the new widgets into a Switch and starts their loads; completions arrive
 * in onLoaded, the last one needed runs completeSwitch, and a failure ends in abortSwitch.
 * preparing_ admits one switch at a time, while swallow_, read by the touch listener of the top
 * layer, blocks touches during switches and slides. init has to run first, since it builds the
 * layers that the switches, the camera and the orientation code work on.
 */
#include "core/manager/SceneManager.h"

#include <stdexcept>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/CameraManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/Sequence.h"

namespace {

// Higher than the root's order of 0, so the swallow layer lies over the root and everything below
// it.
constexpr int kSwallowZOrder = 998;
constexpr float kMoveTime = 0.1f;

eng::Director* director() {
    return eng::Director::getInstance();
}

// Every node of a subtree draws with the camera of `mask`.
void setCameraMaskDeep(eng::Node& node, uint16_t mask) {
    node.setCameraMask(mask);
    for (const auto& child : node.getChildren()) setCameraMaskDeep(*child, mask);
}

}  // namespace

SceneManager::SceneManager() : Service("SceneManager is single instance") {}

SceneManager::~SceneManager() {
    // The orientation listener captures this, so it has to be gone before the object is.
    EventUtils::removeAllListeners(EventTag(static_cast<const void*>(this)));
    // The kept pointer is only compared until it proves to be the current director; one that has
    // been replaced since is not touched.
    if (restartOwner_ && restartOwner_ == director()) restartOwner_->setRestartHandler({});
}

void SceneManager::createSceneClass(const std::string& modulePath, ViewRegistry::SceneFactory factory) {
    ViewRegistry::registerScene(modulePath, std::move(factory));
}

BaseScene* SceneManager::getRunScene() const {
    return static_cast<BaseScene*>(runScene_.get());
}
BaseScene* SceneManager::getRunSceneBg() const {
    return static_cast<BaseScene*>(runBg_.get());
}

void SceneManager::init(eng::Node* mainScene, const Json& viewConfig) {
    if (!mainScene) {
        printError("Scene not run");
        return;
    }
    releasePrint("SceneManager init start");
    const auto open3D = viewConfig.is_object() ? viewConfig.find("isOpen3D") : viewConfig.end();
    // Only a real boolean counts: {"isOpen3D": true} turns 3D on, while 1, the text "true" or a
    // missing key leaves it off. The flag is set before buildLayers, which reads it.
    open3D_ = viewConfig.is_object() && open3D != viewConfig.end() && open3D->is_boolean() && open3D->get<bool>();
    mainScene_ = mainScene->getRef();
    buildLayers(*mainScene);
    printLog("SceneManager", "SceneManager init end");
    EventUtils::registeEventListener(EventTag(static_cast<const void*>(this)), CORE_CHANGE_ORIENTATION, [this](Json&) {
        if (eng::Node* root = getRoot()) root->setPosition(display().cx, display().cy);
    });
    overrideDirectorRestart();
}

// A restart asked while the screen is turned to portrait must come back in landscape, the
// orientation every start begins in.
void SceneManager::overrideDirectorRestart() {
    eng::Director* d = director();
    // Asking again on the same director changes nothing; a new director gets its own handler.
    if (!d || restartOwner_ == d) return;
    restartOwner_ = d;
    // When the screen is already in landscape, turn runs the callback straight away; otherwise the
    // sizes are swapped back first and restartNow follows.
    d->setRestartHandler([this, d] { landscape([d] { d->restartNow(); }); });
    printLog("SceneManager", "==>> overrideDirectorRestart");
}

void SceneManager::buildLayers(eng::Node& mainScene) {
    auto root = std::make_unique<eng::Node>();
    root->setPosition(display().cx, display().cy);
    eng::Node& rootRef = mainScene.addChild(std::move(root), 0, "SceneManagerRoot");
    root_ = rootRef.getRef();
    static const char* const names[10] = {"bgLayer",      "sceneLayer",       "panelV1Layer", "broadLayer",
                                          "panelV2Layer", "tutorialLayer",    "loadingLayer", "exitAlertLayer",
                                          "windLayer",    "announcementLayer"};
    // The index is the contract with the getters: names[4] is "panelV2Layer" and getPanelV2Node
    // returns layers_[4]. All ten share order 0, so a new layer must be added at the matching
    // place in both.
    for (int i = 0; i < 10; ++i) {
        layers_[i] = rootRef.addChild(std::make_unique<eng::Node>(), 0, names[i]).getRef();
        // The camera step sets the mask of the background layer, so it can run only once
        // layers_[0] is filled.
        if (i == 0 && open3D_) setUpCamera(mainScene);
    }
    auto swallow = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 0}, display().width, display().height);
    eng::LayerColor& layer = mainScene.addChild(std::move(swallow), kSwallowZOrder, "swallowLayer");
    swallowLayer_ = layer.getRef();
    eng::TouchListener listener;
    listener.swallowTouches = true;
    // The listener stays registered for good; the flag alone decides, at the start of each touch,
    // whether the layer claims it.
    listener.onTouchBegan = [this](const eng::Touch&) { return swallow_; };
    if (eng::Director* d = director()) d->getTouchDispatcher().addListener(layer, std::move(listener));
}

void SceneManager::setUpCamera(eng::Node& node) {
    auto created = CameraManager::createPerspectiveCamera();
    if (!created) return;
    created->camera->setPosition(display().cx, display().cy);
    created->camera->eyeZ = CameraManager::eyeDistance();
    // Ownership is handed over only for a camera that is not yet in a tree; one marked as added
    // already has its place.
    if (!created->added) node.addChild(std::move(created->owned));
    // The flag is kept so that open3DMode can later ask for this camera's removal and
    // completeSwitch can mask new backgrounds.
    cameraFlag_ = created->camera->flag;
    if (eng::Node* bg = getBgLayer()) bg->setCameraMask(static_cast<uint16_t>(cameraFlag_));
}

void SceneManager::open3DMode(bool on) {
    if (on == open3D_) return;
    open3D_ = on;
    eng::Node* bg = getBgLayer();
    if (!bg) return;
    // A flag of 0 means that no camera was set up, so there is nothing to remove, and turning 3D
    // on creates one only in that state.
    if (!on && cameraFlag_ != 0) {
        CameraManager::requestDelCamera(static_cast<uint16_t>(cameraFlag_));
        cameraFlag_ = 0;
        bg->setCameraMask(CameraManager::DEFAULT_FLAG);
    } else if (on && cameraFlag_ == 0) {
        eng::Director* d = director();
        if (d && d->getRunningScene()) setUpCamera(*d->getRunningScene());
    }
}

void SceneManager::enterScene(const std::string& scenePath, const std::string& bgPath, bool asyn, bool keepPanels,
                              EnterCallback callback, const Json& args) {
    if (scenePath.empty()) throw std::invalid_argument("scene and ui is nil");
    if (preparing_) {
        printLog("SceneManager", "a scene is preparing now, can't enter scene");
        return;
    }
    // Set before any factory runs, so an enterScene called from inside one is dropped instead of
    // replacing the Switch being filled.
    preparing_ = true;
    switch_ = std::make_unique<Switch>();
    switch_->sceneName = ViewRegistry::className(scenePath);
    switch_->hasBg = !bgPath.empty();
    switch_->bgName = switch_->hasBg ? ViewRegistry::className(bgPath) : std::string();
    // Without a background this half counts as done from the start, and the scene's own load is
    // enough to complete the switch.
    switch_->bgReady = !switch_->hasBg;
    switch_->keepPanels = keepPanels;
    switch_->callback = std::move(callback);
    swallow_ = true;

    // The factories and loads run screen code: whatever it throws is reported and ends this
    // switch, so later switches and touches are not blocked for the rest of the run.
    std::unique_ptr<BaseScene> scene, bg;
    const bool built = tryCall([&] {
        scene = ViewRegistry::createScene(scenePath, args);
        if (scene && switch_->hasBg) bg = ViewRegistry::createScene(bgPath, args);
    });
    if (!built || !scene || (switch_->hasBg && !bg)) {
        abortSwitch(scenePath);
        return;
    }
    // Used to tell whether this switch is still the pending one. A synchronous load can finish
    // inside startLoad, and completeSwitch has then emptied switch_, or its callback has begun
    // another switch.
    Switch* current = switch_.get();
    BaseScene& sceneRef = *scene;
    // The widgets belong to the Switch before their loads start, because a synchronous completion
    // takes them from there. sceneRef stays valid, as moving the pointer does not move the object.
    current->scene = std::move(scene);
    printLog("SceneManager", "Start Enter %s", current->sceneName.c_str());
    BaseScene* bgPtr = bg.get();
    current->bg = std::move(bg);
    const bool started = tryCall([&] {
        sceneRef.startLoad(asyn, [this](BaseScene& w) { onLoaded(w, false); });
        if (bgPtr && switch_.get() == current) bgPtr->startLoad(asyn, [this](BaseScene& w) { onLoaded(w, true); });
    });
    // A load that threw before its completion leaves this switch waiting for ever.
    if (!started && switch_.get() == current) abortSwitch(scenePath);
}

void SceneManager::abortSwitch(const std::string& why) {
    printError("enter scene %s failed", why.c_str());
    // Destroys whatever widgets the Switch already owns, along with the caller's callback, which
    // is not run for a failed switch. runScene_ and runBg_ are untouched.
    switch_.reset();
    preparing_ = false;
    swallow_ = false;
}

void SceneManager::onLoaded(BaseScene& widget, bool isBg) {
    // A completion that arrives after its switch was aborted finds nothing pending and is ignored.
    if (!switch_) return;
    const std::string& expected = isBg ? switch_->bgName : switch_->sceneName;
    // A differing class name is only reported; the widget still counts as loaded.
    if (widget.getClsName() != expected) {
        printError("scene class %s loaded for %s", widget.getClsName().c_str(), expected.c_str());
    }
    (isBg ? switch_->bgReady : switch_->sceneReady) = true;
    if (switch_->sceneReady && switch_->bgReady) completeSwitch();
}

void SceneManager::completeSwitch() {
    // The state leaves switch_ and preparing_ is cleared before any callback or listener runs, so
    // these may call enterScene again without being refused or overwriting the data used here.
    std::unique_ptr<Switch> done = std::move(switch_);
    eng::NodeRef prevScene = runScene_, prevBg = runBg_;
    runScene_ = done->scene->getRef();
    runBg_ = done->bg ? done->bg->getRef() : eng::NodeRef{};
    preparing_ = false;
    if (eng::Node* old = prevScene.get()) old->removeFromParent();
    if (eng::Node* old = prevBg.get()) old->removeFromParent();
    if (!done->keepPanels) tryCall([] { PanelManager::getInstance().closeAllPanel(); });
    swallow_ = false;
    BaseScene* scene = getSceneLayer() ? &getSceneLayer()->addChild(std::move(done->scene)) : nullptr;
    BaseScene* bg = nullptr;
    if (done->bg && getBgLayer()) {
        bg = &getBgLayer()->addChild(std::move(done->bg));
        // The new background was built outside the layer, so the 3D camera's mask has to be put on
        // its whole subtree.
        if (open3D_ && cameraFlag_ != 0) setCameraMaskDeep(*bg, static_cast<uint16_t>(cameraFlag_));
    }
    // The callback comes before the event and gets a null bg when the switch had none. What it
    // throws does not keep the event from being sent.
    if (done->callback) tryCall(done->callback, scene, bg);
    tryCall([&] {
        EventUtils::dispatchEvent(CORE_SCENE_ENTER, Json{{"sceneName", done->sceneName}, {"bgName", done->bgName}});
    });
    // Comes after the old pair has left the tree, so that textures used by it alone can count as
    // unused.
    ResManager::getInstance().removeUnuseTextures();
}

void SceneManager::addMaskKeyBackScene(const std::string& clsName) {
    if (clsName.empty()) throw std::invalid_argument("");
    // The map serves as a set: adding a name twice leaves one entry, and a single remove takes it
    // out.
    maskKeyBack_[clsName] = 1;
}

void SceneManager::removeMaskKeyBackScene(const std::string& clsName) {
    if (clsName.empty()) throw std::invalid_argument("");
    maskKeyBack_.erase(clsName);
}

void SceneManager::portrait(std::function<void()> callback) {
    turn("portrait", std::move(callback));
}
void SceneManager::landscape(std::function<void()> callback) {
    turn("landscape", std::move(callback));
}

void SceneManager::turn(const std::string& orientation, std::function<void()> callback) {
    printLog("SceneManager", "====>>>> %s ready", orientation.c_str());
    // orientation_ starts as "landscape", so a first landscape() runs only the callback, with no
    // resize and no event.
    if (orientation_ == orientation) {
        if (callback) tryCall(callback);
        return;
    }
    orientation_ = orientation;
    printLog("SceneManager", "====>>>> %s", orientation.c_str());
    // The desktop has no native side to turn the device: it reports back at once.
    printLog("SceneManager", "====>>>> %s finish", orientation.c_str());
    if (eng::Director* d = director()) {
        const eng::Size frame = d->getFrameSize();
        const eng::Size design = d->getDesignSize();
        // Both sizes were read before either is changed. With a 1280x720 frame and design, the
        // design width becomes 720 and the frame 720x1280. setConstants must follow, because
        // onScreenResized takes its numbers from display().
        d->setDesignWidth(design.height);
        d->setFrameSize(static_cast<int>(frame.height), static_cast<int>(frame.width));
        display().setConstants();
    }
    onScreenResized();
    // Runs after the resize but before the event, so the callback's work precedes that of the
    // orientation listeners.
    if (callback) tryCall(callback);
    EventUtils::dispatchEvent(CORE_CHANGE_ORIENTATION, Json{{"orientation", orientation}});
}

void SceneManager::onScreenResized() {
    if (eng::Node* root = getRoot()) root->setPosition(display().cx, display().cy);
    if (eng::Node* swallow = swallowLayer_.get()) swallow->setContentSize({display().width, display().height});
}

void SceneManager::updateSafeArea() {
    if (eng::Director* d = director()) display().updateSafeEdges(d->getSafeArea());
}

void SceneManager::sceneMoveToLeft() {
    auto slide = [this](eng::Node* node, bool releaseSwallow) {
        if (!node) return;
        // Sits between the move and the hide, so touches return once the scene is off screen: at a
        // width of 1280 it ends at x = -1280. The background passes false and leaves the flag to
        // the scene's slide.
        auto done = std::make_unique<eng::CallFunc>([this, releaseSwallow] {
            if (releaseSwallow) swallow_ = false;
        });
        node->runAction(
            eng::Sequence::create(std::make_unique<eng::MoveTo>(kMoveTime, eng::Vec2{-display().width, 0.f}),
                                  std::move(done), std::make_unique<eng::Hide>()));
    };
    swallow_ = true;
    slide(getRunScene(), true);
    slide(getRunSceneBg(), false);
}

void SceneManager::sceneMoveToCenter() {
    auto slide = [this](eng::Node* node, bool releaseSwallow) {
        if (!node) return;
        // sceneMoveToLeft ends with a Hide, so the node must be shown again; it then starts one
        // screen width to the left and ends at 0.
        node->setVisible(true);
        node->setPosition(-display().width, 0.f);
        node->runAction(eng::Sequence::create(std::make_unique<eng::MoveTo>(kMoveTime, eng::Vec2{0.f, 0.f}),
                                              std::make_unique<eng::CallFunc>([this, releaseSwallow] {
                                                  if (releaseSwallow) swallow_ = false;
                                              })));
    };
    swallow_ = true;
    slide(getRunScene(), true);
    slide(getRunSceneBg(), false);
    // With no running scene no slide would release the touches, so it is done here.
    if (!getRunScene()) swallow_ = false;
}
