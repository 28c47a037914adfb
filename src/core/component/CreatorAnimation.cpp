/*
 * Keeps clips in a map keyed by path and lets at most one be the playing clip. The path list
 * outlives the clips: clearing drops the built clips, and the next play request rebuilds them from
 * that list. Event handlers live in one shared map that is handed to a clip each time it is
 * played.
 */
#include "core/component/CreatorAnimation.h"

#include "core/Global.h"

namespace {
constexpr const char* kTag = "CreatorAnimation";
}

CreatorAnimation::CreatorAnimation() = default;

void CreatorAnimation::init(const std::string& defaultClip, const std::vector<std::string>& clipPaths) {
    defaultClip_ = defaultClip;
    clipPaths_ = clipPaths;
}

// Replaces the path list, which changes what each index means, but clips already built from
// earlier paths remain playable by path.
void CreatorAnimation::addClipsPaths(const std::vector<std::string>& paths) {
    clipPaths_ = paths;
    buildClips();
}

void CreatorAnimation::buildClips() {
    for (const std::string& path : clipPaths_) addClipsByPath(path);
}

// Adds the clip to the map only, not to clipPaths_, so it has no index and is not rebuilt after
// clearClips.
void CreatorAnimation::addClipsByPath(const std::string& path) {
    if (clips_.count(path)) {
        printLog(kTag, "[%s] already exists, please check it.", path.c_str());
        return;
    }
    clips_[path] = AnimationClip::create(path, *this);
}

AnimationClip* CreatorAnimation::getClip(const std::string& path) const {
    const auto it = clips_.find(path);
    return it == clips_.end() ? nullptr : it->second.get();
}

void CreatorAnimation::playClipByPath(const std::string& path) {
    if (cleared_) reloadClips();
    // The old clip stops before the lookup, so an unknown path leaves nothing playing. A bad
    // index, by contrast, returns earlier and leaves the current clip running.
    if (playing_) playing_->stop();
    playing_.reset();
    const auto it = clips_.find(path);
    if (it == clips_.end()) {
        printLog(kTag, "playClip fial! [%s] not find, please check it.", path.c_str());
        return;
    }
    playing_ = it->second;
    playing_->registerAnimationEventHandlers(handlers_);
    playing_->play();
}

void CreatorAnimation::playClipByIndex(int index) {
    if (index < 1 || index > static_cast<int>(clipPaths_.size())) {
        printLog(kTag, "playClip fial! [%d] not find, please check it.", index);
        return;
    }
    playClipByPath(clipPaths_[static_cast<size_t>(index - 1)]);
}

void CreatorAnimation::clearClips() {
    if (playing_) playing_->stop();
    playing_.reset();
    clips_.clear();
    cleared_ = true;
    printLog(kTag, "delect all clips.");
}

void CreatorAnimation::reloadClips() {
    buildClips();
    cleared_ = false;
    printLog(kTag, "reload clips, count: %zu ", clipPaths_.size());
}

// Registering a name again replaces its handler.
void CreatorAnimation::onAnimationEvent(AnimationClip::EventHandler handler, const std::string& eventName) {
    if (!handler || eventName.empty()) return;
    (*handlers_)[eventName] = std::move(handler);
}

void CreatorAnimation::unAnimationEvent(const std::string& eventName) {
    handlers_->erase(eventName);
}

void CreatorAnimation::unAllAnimationEvent() {
    // A fresh map is made rather than the old one emptied, so a clip still holding the old map is
    // unaffected until it is played again.
    handlers_ = std::make_shared<AnimationClip::EventHandlers>();
}

void CreatorAnimation::onWidgetEnter() {
    printLog(kTag, "onEnter >>");
    buildClips();
    // Entering twice before the timer fires must not start the default clip twice. The flag and
    // path are read when it fires, so changes made until then count.
    playOnLoadTimer_.cancel();
    playOnLoadTimer_ = scheduleOnce(
        [this](float) {
            if (playOnLoad_) playClipByPath(defaultClip_);
        },
        0);
}
