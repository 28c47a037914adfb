#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class Node;
}

// One key-frame clip exported by the layout editor: curves of the animation node and of
// its descendants (found by name path), sampled linearly on a timeline that advances by
// 1 / sample seconds (times the clip's speed) per update, and named events fired once per
// pass. Made through create() because its timers hold it weakly. Main thread only.
class AnimationClip : public std::enable_shared_from_this<AnimationClip> {
public:
    using EventHandler = std::function<void(const Json& params)>;
    using EventHandlers = std::map<std::string, EventHandler>;
    static constexpr int WRAP_LOOP = 2;

    // A missing or unreadable file leaves a clip without data that plays nothing.
    static std::shared_ptr<AnimationClip> create(const std::string& clipPath, eng::Node& animationNode);
    // Builds from an already decoded clip.
    static std::shared_ptr<AnimationClip> createFromJson(const Json& clip, eng::Node& animationNode);
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    void play();
    void update();
    void pause();
    void stop();
    // The clip reads the table itself, so handlers added to it later are seen.
    void registerAnimationEventHandlers(std::shared_ptr<EventHandlers> handlers);

    bool hasData() const { return !clip_.is_null(); }
    bool isPlaying() const { return updater_.isActive(); }
    double getTime() const { return t_; }
    float getInterval() const { return interval_; }

    // The value of a key list at time t, or null when the list has fewer than two keys.
    static Json sample(const Json& keys, double t);
    // Applies one property value to a node; false (logged) for a property clips cannot drive.
    static bool applyProperty(eng::Node& node, const std::string& property, const Json& value);

private:
    struct CurveTarget {
        eng::NodeRef node;
        Json props;
    };

    explicit AnimationClip(eng::Node& animationNode);
    void load(const Json& clip);
    void addTargetsOfPaths(const Json& paths);
    void applyCurves();
    void fireEvents(double from, double step);
    double frameInterval() const;

    eng::NodeRef node_;
    Json clip_;
    double t_ = 0;
    float interval_;
    double speed_ = 1;
    double duration_ = 0;
    int wrapMode_ = 1;
    std::vector<CurveTarget> targets_;
    std::shared_ptr<EventHandlers> handlers_;
    eng::TimerHandle updater_;
    eng::TimerHandle pathsJoin_;
};
