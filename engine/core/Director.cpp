#include "engine/core/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {

namespace {

// True when `sdl` is a GL renderer whose GL is a software rasteriser (Mesa's llvmpipe or
// softpipe, as a machine without a GPU, or a virtual display, gives a window): SDL's own
// software renderer draws this engine's retained frames several times faster than that.
bool drawsWithSoftwareGl(SDL_Renderer* sdl) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string_view gl = name ? reinterpret_cast<const char*>(name) : "";
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

// Directors alive, oldest first; tests may hold several and drop them in any order.
std::vector<Director*>& liveDirectors() {
    static std::vector<Director*> all;
    return all;
}
}  // namespace

Director::LockGuard::LockGuard(Director& director) : d(director) {
    ++d.lock_;
}

Director::LockGuard::~LockGuard() {
    if (--d.lock_ == 0) d.flushRemovals();
}

Director::Director(const DirectorConfig& config)
    : config_(config), designWidth_(config.designWidth > 0.f ? config.designWidth : 1334.f) {
    frameW_ = std::max(1, config.frameWidth);
    frameH_ = std::max(1, config.frameHeight);
    if (config_.headless) {
        createHeadless();
    } else {
        createWindow();
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    // The frame is a texture that keeps its pixels (a window gets a copy of it at each present):
    // a frame redraws only what changed.
    renderer_->setRetainedFrames(frameTexture_ != nullptr);
    updateResolution();
    liveDirectors().push_back(this);
}

Director::~Director() {
    // First: workers that still post from here on reach nothing, and tasks never run are
    // freed now, while what they capture still exists.
    queue_->close();
    shutdownScene();
    while (!services_.empty()) destroyLastService();
    renderer_.reset();
    if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (headlessSurface_ != nullptr) SDL_FreeSurface(headlessSurface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(sdlVideo_ ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS);
    std::erase(liveDirectors(), this);
}

Director* Director::getInstance() {
    return liveDirectors().empty() ? nullptr : liveDirectors().back();
}

void Director::createWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    sdlVideo_ = true;
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frameW_, frameH_,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    sdlRenderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (sdlRenderer_ != nullptr && drawsWithSoftwareGl(sdlRenderer_)) {
        logInfo("the accelerated renderer draws with a software GL: using SDL's software renderer");
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
        // The window's own pixels back the software renderer, not a texture of yet another GL
        // renderer (SDL's default where one exists). A value set in the environment still wins.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (sdlRenderer_ == nullptr) {
        logInfo(std::string("no accelerated renderer, using software: ") + SDL_GetError());
    }
    if (sdlRenderer_ == nullptr)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (sdlRenderer_ == nullptr) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_GetWindowSizeInPixels(window_, &frameW_, &frameH_);
    recreateFrameTexture();
}

void Director::createHeadless() {
    // Events only: headless runs must not need a video device. The software renderer draws
    // into a target texture that can be resized without losing the other textures.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL events: ") + SDL_GetError());
    }
    headlessSurface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (headlessSurface_ != nullptr) sdlRenderer_ = SDL_CreateSoftwareRenderer(headlessSurface_);
    if (sdlRenderer_ == nullptr)
        throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    recreateFrameTexture();
}

void Director::recreateFrameTexture() {
    if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, frameW_, frameH_);
    if (frameTexture_ != nullptr) return;
    if (window_ == nullptr) throw std::runtime_error(std::string("cannot create the frame: ") + SDL_GetError());
    // A window's renderer without target textures draws straight into the window, every frame whole.
    logInfo(std::string("no kept frame, drawing every frame whole: ") + SDL_GetError());
    if (renderer_) renderer_->setRetainedFrames(false);
}

void Director::updateResolution() {
    designSize_ = Size{designWidth_, static_cast<float>(frameH_) * designWidth_ / static_cast<float>(frameW_)};
    scale_ = static_cast<float>(frameW_) / designWidth_;
    renderer_->setFrameTarget(frameTexture_, frameW_, frameH_, Rect(Vec2{}, designSize_));
}

// --- scene ---

Node& Director::runWithScene(std::unique_ptr<Node> scene) {
    assert(scene);
    touch_.cancelAll();
    if (scene_) {
        std::unique_ptr<Node> old = std::move(scene_);
        if (old->running_) old->exit();
        old->cleanup();
        if (isLocked()) graveyard_.push_back(std::move(old));
    }
    scene_ = std::move(scene);
    scene_->enter(*this);
    return *scene_;
}

void Director::shutdownScene() {
    // No listener calls while tearing down: what they capture may already be gone.
    touch_.dropClaims();
    pendingRemovals_.clear();
    if (scene_) {
        if (scene_->running_) scene_->exit();
        scene_->cleanup();
        scene_.reset();
    }
    graveyard_.clear();
}

// --- frames ---

void Director::step(float dt) {
    update(dt);
    render();
}

void Director::update(float dt) {
    LockGuard lock(*this);
    lastDt_ = dt;
    totalTime_ += dt;
    ++frames_;
    queue_->drain([this](std::function<void()>& task) { guard("queue", task); });
    runNextTicks();
    touch_.update();
    actionManager_.update(dt, *this);
    scheduler_.update(dt);
    touch_.update();
    flushRemovals();
}

void Director::runNextTicks() {
    std::vector<std::function<void()>> now;
    now.swap(nextTicks_);
    for (auto& fn : now) guard("next tick", fn);
}

void Director::nextTick(std::function<void()> fn) {
    nextTicks_.push_back(std::move(fn));
}

void Director::deferRemoval(Node& node) {
    if (node.removalPending_) return;
    node.removalPending_ = true;
    pendingRemovals_.push_back(node.getRef());
}

void Director::flushRemovals() {
    // Exit hooks may ask for more removals: loop until none is left.
    while (!pendingRemovals_.empty()) {
        std::vector<NodeRef> batch;
        batch.swap(pendingRemovals_);
        for (NodeRef& ref : batch) {
            Node* n = ref.get();
            if (n == nullptr || !n->removalPending_ || n->parent_ == nullptr) continue;
            graveyard_.push_back(n->parent_->detachChild(*n));
        }
    }
    graveyard_.clear();
}

void Director::renderFrame(bool unbudgeted) {
    LockGuard lock(*this);
    renderer_->beginFrame(unbudgeted);
    renderer_->clear(clearColor_);
    if (scene_) scene_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

void Director::render() {
    renderFrame();
    if (window_ != nullptr) renderer_->presentFrame();
}

int64_t Director::mainLoop(int64_t maxFrames) {
    int64_t n = 0;
    const bool pace = window_ != nullptr;
    uint64_t next = SDL_GetTicks64();
    while (!ended_ && (maxFrames < 0 || n < maxFrames)) {
        pollEvents();
        if (ended_) break;
        if (!pace) waitForOutstandingWork();
        step(frameInterval_);
        ++n;
        if (pace) {
            // Vsync normally paces the loop; this keeps a software window near the frame rate too.
            next += static_cast<uint64_t>(frameInterval_ * 1000.f);
            const uint64_t now = SDL_GetTicks64();
            if (next > now)
                SDL_Delay(static_cast<uint32_t>(next - now));
            else
                next = now;
        }
    }
    return n;
}

uint64_t Director::addWorkSource(std::function<void()> waitIdle) {
    const uint64_t id = nextWorkSource_++;
    workSources_.emplace_back(id, std::move(waitIdle));
    return id;
}

void Director::removeWorkSource(uint64_t id) {
    std::erase_if(workSources_, [id](const auto& source) { return source.first == id; });
}

void Director::waitForOutstandingWork() {
    for (const auto& [id, waitIdle] : workSources_) waitIdle();
}

// --- resolution ---

void Director::setDesignWidth(float width) {
    if (width <= 0.f) return;
    designWidth_ = width;
    updateResolution();
}

void Director::setFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (window_ != nullptr) {
        SDL_SetWindowSize(window_, width, height);
        // The window's own size: with the kept frame as its target the renderer reports the frame's.
        SDL_GetWindowSizeInPixels(window_, &width, &height);
    }
    resizeFrame(width, height);
    dispatchAppEvent(AppEvent::Resize);
}

void Director::resizeFrame(int width, int height) {
    const bool changed = width != frameW_ || height != frameH_;
    frameW_ = std::max(1, width);
    frameH_ = std::max(1, height);
    // A window that could not have a kept frame goes on without one.
    if (changed && (window_ == nullptr || frameTexture_ != nullptr)) recreateFrameTexture();
    updateResolution();
}

float Director::getDpi() const {
    float dpi = 0.f;
    if (window_ != nullptr && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0.f) {
        return dpi;
    }
    return 160.f;
}

Rect Director::getSafeArea() const {
    return hasSafeArea_ ? safeArea_ : Rect(Vec2{}, designSize_);
}

void Director::setSafeArea(const Rect& area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

Vec2 Director::convertToWorld(Vec2 framePixel) const {
    return {framePixel.x / scale_, designSize_.height - framePixel.y / scale_};
}

Vec2 Director::convertToFrame(Vec2 world) const {
    return {world.x * scale_, (designSize_.height - world.y) * scale_};
}

// --- events ---

uint64_t Director::addAppEventListener(AppEvent event, std::function<void()> fn, Node* owner) {
    return appListeners_.add({event, std::move(fn)}, owner);
}

void Director::removeAppEventListener(uint64_t id) {
    appListeners_.remove(id);
}

void Director::dispatchAppEvent(AppEvent event) {
    LockGuard lock(*this);
    appListeners_.forEach([this, event](auto& l) {
        if (l.first == event) guard("app event", l.second);
    });
}

uint64_t Director::addKeyListener(KeyListener listener, Node* owner) {
    return keyListeners_.add(std::move(listener), owner);
}

void Director::removeKeyListener(uint64_t id) {
    keyListeners_.remove(id);
}

void Director::dispatchKey(int key, bool pressed) {
    LockGuard lock(*this);
    keyListeners_.forEach([&](KeyListener& l) {
        auto& fn = pressed ? l.onKeyPressed : l.onKeyReleased;
        if (fn) guard("key", [&] { fn(key); });
    });
    if (!pressed && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) dispatchAppEvent(AppEvent::BackKey);
}

void Director::dispatchTextInput(const std::string& text) {
    LockGuard lock(*this);
    keyListeners_.forEach([&](KeyListener& l) {
        if (l.onTextInput) guard("key", [&] { l.onTextInput(text); });
    });
}

void Director::dispatchTouch(TouchPhase phase, int touchId, Vec2 worldLocation) {
    LockGuard lock(*this);
    touch_.dispatch(phase, touchId, worldLocation);
}

void Director::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) handleEvent(e);
}

void Director::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            dispatchAppEvent(AppEvent::Quit);
            end();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e);
            break;
        case SDL_RENDER_TARGETS_RESET:
            // The kept frame's pixels are gone with the targets: the next frame draws it whole.
            renderer_->frameLost();
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The frame texture itself is gone with the device.
            if (frameTexture_ != nullptr) recreateFrameTexture();
            updateResolution();
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat == 0) dispatchKey(e.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            dispatchKey(e.key.keysym.sym, false);
            break;
        case SDL_TEXTINPUT:
            dispatchTextInput(e.text.text);
            break;
        default:
            handlePointerEvent(e);
            break;
    }
}

void Director::handleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            touch_.cancelAll();
            mouseDown_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!inBackground_) {
                inBackground_ = true;
                dispatchAppEvent(AppEvent::Background);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (inBackground_) {
                inBackground_ = false;
                dispatchAppEvent(AppEvent::Foreground);
            }
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // What was uncovered shows nothing of the frame until it is copied again.
            renderer_->windowLost();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (window_ != nullptr) {
                int width = 0, height = 0;
                SDL_GetWindowSizeInPixels(window_, &width, &height);
                resizeFrame(width, height);
                dispatchAppEvent(AppEvent::Resize);
            }
            break;
        default:
            break;
    }
}

void Director::handlePointerEvent(const SDL_Event& e) {
    // Window coordinates to frame pixels (they differ on high-density screens).
    auto toWorld = [this](float x, float y) {
        int ww = frameW_, wh = frameH_;
        if (window_ != nullptr) SDL_GetWindowSize(window_, &ww, &wh);
        return convertToWorld(Vec2{x * frameW_ / std::max(1, ww), y * frameH_ / std::max(1, wh)});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                dispatchTouch(TouchPhase::Began, 0,
                              toWorld(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                dispatchTouch(TouchPhase::Moved, 0,
                              toWorld(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = false;
                dispatchTouch(TouchPhase::Ended, 0,
                              toWorld(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            const Vec2 p = convertToWorld(Vec2{e.tfinger.x * frameW_, e.tfinger.y * frameH_});
            // Finger ids start above the mouse's touch 0.
            dispatchTouch(phase, 1 + static_cast<int>(e.tfinger.fingerId & 0x3fffffff), p);
            break;
        }
        default:
            break;
    }
}

// --- capture ---

SurfacePtr Director::captureFrame() {
    // A picture shows everything: textures still waiting for the upload budget come now.
    renderFrame(true);
    return renderer_->readPixels();
}

// --- services ---

std::size_t Director::nextServiceIndex() {
    static std::size_t next = 0;
    return next++;
}

void Director::storeService(std::size_t index, ServicePtr s) {
    if (index >= slots_.size()) slots_.resize(index + 1, nullptr);
    void* const fresh = s.get();
    for (auto& [i, existing] : services_) {
        if (i == index) {
            // The new one is in place before the old one is destroyed.
            slots_[index] = fresh;
            existing = std::move(s);
            return;
        }
    }
    services_.emplace_back(index, std::move(s));
    slots_[index] = fresh;
}

void Director::dropService(std::size_t index) {
    for (auto& [i, existing] : services_) {
        if (i == index) {
            // Out of its place first: while it is destroyed, a lookup finds none.
            slots_[index] = nullptr;
            ServicePtr old = std::move(existing);
            return;
        }
    }
}

void Director::destroyLastService() {
    auto [index, last] = std::move(services_.back());
    services_.pop_back();
    slots_[index] = nullptr;
    last.reset();
}

}  // namespace eng

namespace eng {

void Director::restart() {
    if (!restartHandler_) {
        restartNow();
        return;
    }
    // A copy: the handler may replace itself while it runs.
    const std::function<void()> handler = restartHandler_;
    handler();
}

void Director::reportError(std::string_view where, std::exception_ptr error) noexcept {
    try {
        if (errorHook_) {
            errorHook_(where, error);
            return;
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            logError(std::string("error in ") + std::string(where) + ": " + e.what());
        } catch (...) {
            logError(std::string("error in ") + std::string(where) + ": unknown exception");
        }
    } catch (...) {
        // A hook that throws itself must not take the frame down with it.
        logError("error hook failed while reporting an error");
    }
}

}  // namespace eng
