#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/component/AnimationClip.h"
#include "engine/core/TimerHandle.h"
#include "engine/ui/Widget.h"

// The layout editor's animation node: holds the clips named by its layout record and plays
// one at a time over itself and its descendants. Entering the stage builds the clips and,
// with play-on-load, plays the default clip one frame later (after the descendants' curves
// joined). Clip positions count from 1. Main thread only.
class CreatorAnimation : public eng::Widget {
public:
    CreatorAnimation();

    void init(const std::string& defaultClip, const std::vector<std::string>& clipPaths);
    void setPlayOnLoad(bool playOnLoad) { playOnLoad_ = playOnLoad; }
    void setDefaultClips(const std::string& path) { defaultClip_ = path; }
    void addClipsPaths(const std::vector<std::string>& paths);
    void addClipsByPath(const std::string& path);
    void playClipByPath(const std::string& path);
    void playClipByIndex(int index);
    void clearClips();
    void reloadClips();

    void onAnimationEvent(AnimationClip::EventHandler handler, const std::string& eventName);
    void unAnimationEvent(const std::string& eventName);
    void unAllAnimationEvent();

    AnimationClip* getClip(const std::string& path) const;
    AnimationClip* getPlayingClip() const { return playing_.get(); }
    const std::vector<std::string>& getClipPaths() const { return clipPaths_; }

protected:
    void onWidgetEnter() override;

private:
    void buildClips();

    std::string defaultClip_;
    std::vector<std::string> clipPaths_;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> playing_;
    bool playOnLoad_ = false;
    bool cleared_ = false;
    std::shared_ptr<AnimationClip::EventHandlers> handlers_ = std::make_shared<AnimationClip::EventHandlers>();
    eng::TimerHandle playOnLoadTimer_;
};
