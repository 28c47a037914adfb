#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/AppEvent.h"
#include "engine/core/Color4B.h"
#include "engine/core/DirectorConfig.h"
#include "engine/core/KeyListener.h"
#include "engine/core/ListenerList.h"
#include "engine/core/MainThreadPoster.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/core/TypeName.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace eng {

// The engine's root object: owns the window (or, headless, an offscreen frame drawn by
// SDL's software renderer: no display, GPU or audio device needed), the renderer, the
// running scene, the scheduler, the action manager, the touch dispatcher and the services
// that higher engine layers hang on it. Time only advances through step()/update(): the
// real loop steps 1/60 s per frame, tests step a virtual clock.
// Main thread only, except post(). The constructor throws std::runtime_error when SDL
// cannot give a renderer.
class Director {
public:
    static constexpr float kFrameInterval = 1.f / 60.f;

    explicit Director(const DirectorConfig& config);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The director alive in this process (the latest constructed), for the system's code;
    // nullptr when there is none. Engine code reaches its director through nodes instead.
    static Director* getInstance();

    const DirectorConfig& getConfig() const { return config_; }
    bool isHeadless() const { return config_.headless; }

    // --- scene ---
    // Replaces the running scene; the old one exits, is cleaned up and destroyed (at the
    // frame's removal point when called during a frame).
    Node& runWithScene(std::unique_ptr<Node> scene);
    Node* getRunningScene() const { return scene_.get(); }

    // --- time and the loop ---
    // One frame: posted work, next-tick calls, touch claims, actions, timers, deferred
    // removals, then drawing.
    void step(float dt);
    // The same without drawing (for long stretches of virtual time).
    void update(float dt);
    // Draws the running scene into the frame (and shows it in a window). The frame is a texture
    // that keeps its pixels, so a frame redraws only where it differs from the last one; a window
    // gets a copy of it at each present. A reset of SDL's render targets or device makes the
    // next frame draw whole.
    void render();
    // Polls SDL events and turns them into touches, keys and application events.
    void pollEvents();
    // The real loop: events, one step of the frame interval, until end() or maxFrames
    // (< 0: no limit). A window paces it by the wall clock; headless, each frame first
    // waits for the outstanding work (below). Returns the number of frames run.
    int64_t mainLoop(int64_t maxFrames = -1);
    // Work under way on worker threads that will post its result (image decodes). Headless,
    // the real loop is paced by it instead of the wall clock: before each frame it waits
    // until everything asked for before has been posted, so that a frame count means the
    // same on any machine. `waitIdle` blocks until its source has nothing under way; it is
    // called on the main thread. Sources remove themselves before they go.
    uint64_t addWorkSource(std::function<void()> waitIdle);
    void removeWorkSource(uint64_t id);
    // Blocks until every work source is idle; their results run at the next frame's start.
    void waitForOutstandingWork();
    // The dt of the real loop's frames (1/60 s unless set; values <= 0 are ignored).
    void setFrameInterval(float seconds) {
        if (seconds > 0.f) frameInterval_ = seconds;
    }
    float getFrameInterval() const { return frameInterval_; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    // Asks the program to start again: the restart handler when one is set, else restartNow().
    void restart();
    // The director's own restart: ends the loop and asks the program to start again (main
    // re-executes itself).
    void restartNow() {
        restartRequested_ = true;
        end();
    }
    // Replaces what restart() does (empty: the director's own again). A handler ends the
    // restart by calling restartNow(), at once or later.
    void setRestartHandler(std::function<void()> handler) { restartHandler_ = std::move(handler); }
    bool hasRestartHandler() const { return static_cast<bool>(restartHandler_); }
    bool isRestartRequested() const { return restartRequested_; }
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return frames_; }
    float getDeltaTime() const { return lastDt_; }

    // Any thread: `fn` runs on the main thread at the start of the next frame.
    void post(std::function<void()> fn) { queue_->post(std::move(fn)); }
    // What workers keep instead of a Director*: posting through it after this director is
    // gone drops the task.
    MainThreadPoster getPoster() const { return MainThreadPoster(queue_); }
    // Any thread: tasks posted and not yet run.
    size_t pendingPosts() const { return queue_->pending(); }
    // Main thread: `fn` runs at the start of the next frame (not in the current one).
    void nextTick(std::function<void()> fn);

    // --- resolution ---
    // Fixed width: the design width is kept, the design height follows the frame's aspect.
    void setDesignWidth(float width);
    // Resizes the window (or the offscreen frame) and the design height with it; sends Resize.
    void setFrameSize(int width, int height);
    Size getFrameSize() const { return {static_cast<float>(frameW_), static_cast<float>(frameH_)}; }
    Size getDesignSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return designSize_; }
    // Frame pixels per design point.
    float getScale() const { return scale_; }
    float getDpi() const;
    // The part of the visible area free of notches and rounded corners, in points;
    // the whole visible area unless set (desktop).
    Rect getSafeArea() const;
    void setSafeArea(const Rect& area);
    void clearSafeArea() { hasSafeArea_ = false; }
    // Frame pixels (y down) to world points (y up) and back.
    Vec2 convertToWorld(Vec2 framePixel) const;
    Vec2 convertToFrame(Vec2 world) const;

    // --- application events, keys, touches ---
    // With an owner the listener ends with it and is silent while it is off the tree.
    uint64_t addAppEventListener(AppEvent event, std::function<void()> fn, Node* owner = nullptr);
    void removeAppEventListener(uint64_t id);
    void dispatchAppEvent(AppEvent event);
    uint64_t addKeyListener(KeyListener listener, Node* owner = nullptr);
    void removeKeyListener(uint64_t id);
    // Also sends BackKey on the release of Escape.
    void dispatchKey(int key, bool pressed);
    void dispatchTextInput(const std::string& text);
    // Touches in world points; what tests inject and what the mouse becomes.
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 worldLocation);

    // --- errors in callbacks the engine runs ---
    // `where` names the boundary ("action", "timer", "touch", "key", "queue", ...). The
    // system installs one hook (its error trap); without one the error is logged. Either
    // way the frame goes on.
    using ErrorHook = std::function<void(std::string_view where, std::exception_ptr error)>;
    void setErrorHook(ErrorHook hook) { errorHook_ = std::move(hook); }
    // Runs `fn`; whatever it throws goes to the error hook and the caller continues.
    template <class F>
    void guard(std::string_view where, F&& fn) noexcept {
        try {
            std::forward<F>(fn)();
        } catch (...) {
            reportError(where, std::current_exception());
        }
    }
    void reportError(std::string_view where, std::exception_ptr error) noexcept;

    // --- parts ---
    Renderer& getRenderer() { return *renderer_; }
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return touch_; }
    void setClearColor(Color4B c) { clearColor_ = c; }

    // --- capture ---
    // Draws the scene, every waiting texture included, and gives the frame's pixels
    // (RGBA32); null on failure.
    SurfacePtr captureFrame();

    // --- services of higher layers, one per type, destroyed in reverse order of creation
    // before the renderer ---
    // Services are made only by these calls, by the start that owns them, in the order it
    // writes; a lookup never makes one. createService builds T from `args` (with this director
    // first when T takes one) and keeps it last; it throws std::logic_error ("singleton mode")
    // when this director has a T already, and what T's constructor throws, keeping nothing.
    template <class T, class... Args>
    T& createService(Args&&... args) {
        if (findService<T>()) throw std::logic_error("singleton mode: " + typeName<T>() + " exists on this director");
        return setService<T>(make<T>(std::forward<Args>(args)...));
    }
    // This director's T, or nullptr when none was made.
    template <class T>
    T* findService() const {
        return static_cast<T*>(findServiceByKey(&serviceKey<T>));
    }
    // This director's T; throws std::logic_error naming T when none was made, as a broken
    // start order must be seen where it happens.
    template <class T>
    T& getService() const {
        if (T* s = findService<T>()) return *s;
        throw std::logic_error(typeName<T>() + " was not made on this director: its start has not run");
    }
    // Puts `s` in the place of this director's T (which is destroyed after `s` is in place), or
    // last when there is none. For a T built beforehand: a stand-in or one with other settings.
    template <class T>
    T& setService(std::unique_ptr<T> s) {
        T& ref = *s;
        storeService(&serviceKey<T>, ServicePtr(s.release(), [](void* p) { delete static_cast<T*>(p); }));
        return ref;
    }
    // Destroys this director's T, if any, then builds a new one from `args` as createService
    // does, in the old one's place in the order (last when there was none): for a T whose
    // constructor refuses a second while one lives.
    template <class T, class... Args>
    T& replaceService(Args&&... args) {
        dropService(&serviceKey<T>);
        return createService<T>(std::forward<Args>(args)...);
    }

    // --- used by nodes ---
    // True while removals must wait for the frame's removal point.
    bool isLocked() const { return lock_ > 0; }
    void deferRemoval(Node& node);

private:
    using ServicePtr = std::unique_ptr<void, void (*)(void*)>;
    template <class T>
    static inline char serviceKey = 0;
    template <class T, class... Args>
    std::unique_ptr<T> make(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Director&, Args...>) {
            return std::make_unique<T>(*this, std::forward<Args>(args)...);
        } else {
            return std::make_unique<T>(std::forward<Args>(args)...);
        }
    }
    void* findServiceByKey(const void* key) const;
    void storeService(const void* key, ServicePtr s);
    // Destroys the service under `key` and leaves its place empty, for the next one of its type.
    void dropService(const void* key);

    struct LockGuard {
        explicit LockGuard(Director& d);
        ~LockGuard();
        Director& d;
    };
    void createWindow();
    void createHeadless();
    void recreateFrameTexture();
    // The frame takes a new pixel size (a new kept frame when it changed).
    void resizeFrame(int width, int height);
    void updateResolution();
    void flushRemovals();
    void runNextTicks();
    void handleEvent(const SDL_Event& e);
    void handleWindowEvent(const SDL_Event& e);
    void handlePointerEvent(const SDL_Event& e);
    void renderFrame(bool unbudgeted = false);
    void shutdownScene();

    DirectorConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    // The kept frame: headless, the picture itself; in a window, copied to it at each present
    // (null when the window's renderer has no target textures).
    SDL_Texture* frameTexture_ = nullptr;
    SDL_Surface* headlessSurface_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool sdlVideo_ = false;

    int frameW_ = 0, frameH_ = 0;
    float designWidth_ = 0.f;
    Size designSize_;
    float scale_ = 1.f;
    Rect safeArea_;
    bool hasSafeArea_ = false;

    Scheduler scheduler_{*this};
    ActionManager actionManager_;
    TouchDispatcher touch_{*this};
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    ErrorHook errorHook_;
    std::function<void()> restartHandler_;
    std::vector<std::function<void()>> nextTicks_;
    ListenerList<std::pair<AppEvent, std::function<void()>>> appListeners_;
    ListenerList<KeyListener> keyListeners_;
    std::vector<std::pair<uint64_t, std::function<void()>>> workSources_;
    uint64_t nextWorkSource_ = 1;

    std::unique_ptr<Node> scene_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<NodeRef> pendingRemovals_;
    std::vector<std::pair<const void*, ServicePtr>> services_;

    Color4B clearColor_{0, 0, 0, 255};
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    float lastDt_ = 0.f;
    float frameInterval_ = kFrameInterval;
    int lock_ = 0;
    bool ended_ = false;
    bool restartRequested_ = false;
    bool mouseDown_ = false;
    bool inBackground_ = false;
};

}  // namespace eng
