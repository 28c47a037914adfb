/*
 * Plays keyframe clips, decoded from JSON, on a node and its descendants. The create functions
 * read the clip through load, which lists the curve targets; play starts a repeating timer whose
 * update samples each curve at the clip time t_, sets the node properties, fires the events due
 * and moves t_ on. Nodes are held through references that are checked before use, and timers hold
 * the clip weakly, so either may go away first. pause keeps t_, while stop sets it back to 0.
 */
#include "core/component/AnimationClip.h"

#include <algorithm>

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr const char* kTag = "AnimationClip";

// A missing key or a value of another type gives the fallback.
double number(const Json& v, const char* key, double fallback = 0) {
    const auto it = v.find(key);
    return it != v.end() && it->is_number() ? it->get<double>() : fallback;
}

double lerp(double p, double q, double r) {
    return p + r * (q - p);
}

Json lerpPair(const Json& a, const Json& b, double r) {
    if (a.is_array()) {
        return Json::array({lerp(a.at(0).get<double>(), b.at(0).get<double>(), r),
                            lerp(a.at(1).get<double>(), b.at(1).get<double>(), r)});
    }
    Json out = Json::object();
    for (const char* k : {"x", "y"}) out[k] = lerp(number(a, k), number(b, k), r);
    return out;
}

Json lerpColor(const Json& a, const Json& b, double r) {
    Json out = Json::object();
    for (const char* k : {"r", "g", "b", "a"}) out[k] = lerp(number(a, k, 255), number(b, k, 255), r);
    return out;
}

// Adding 0.5 rounds: 127.5 becomes 128. Clamping comes first, as converting a value outside the
// byte's range is undefined.
uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

eng::Director* directorOf(const eng::Node& node) {
    return node.getDirector() ? node.getDirector() : eng::Director::getInstance();
}

}  // namespace

AnimationClip::AnimationClip(eng::Node& animationNode)
    : node_(animationNode.getRef()), interval_(eng::Director::kFrameInterval) {}

// Does not return null for a missing or unreadable file: the caller gets a clip with nothing
// loaded.
std::shared_ptr<AnimationClip> AnimationClip::create(const std::string& clipPath, eng::Node& animationNode) {
    std::shared_ptr<AnimationClip> clip(new AnimationClip(animationNode));
    eng::Director* director = directorOf(animationNode);
    if (!director) return clip;
    auto& files = director->getService<eng::FileUtils>();
    if (!files.isFileExist(clipPath)) return clip;
    const auto text = files.getStringFromFile(clipPath);
    if (!text) return clip;
    Json decoded = JsonText::parse(*text);
    if (decoded.is_discarded() || !decoded.is_object()) {
        printLog(kTag, "clip [%s] is no JSON object", clipPath.c_str());
        return clip;
    }
    clip->load(decoded);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::createFromJson(const Json& decoded, eng::Node& animationNode) {
    std::shared_ptr<AnimationClip> clip(new AnimationClip(animationNode));
    if (decoded.is_object()) clip->load(decoded);
    return clip;
}

// Must run after a shared_ptr owns the clip, because weak_from_this is empty before that; so the
// constructor does not call it.
void AnimationClip::load(const Json& clip) {
    clip_ = clip;
    const double sampleRate = number(clip, "sample", 0);
    // A `sample` of 20 gives a step every 0.05 seconds; a missing or zero one gives the frame
    // interval.
    interval_ = sampleRate > 0 ? static_cast<float>(1.0 / sampleRate) : static_cast<float>(frameInterval());
    speed_ = number(clip, "speed", 1);
    duration_ = number(clip, "_duration", 0);
    wrapMode_ = static_cast<int>(number(clip, "wrapMode", 1));
    const Json curves = clip.value("curveData", Json::object());
    eng::Node* node = node_.get();
    if (curves.is_object() && node) {
        if (auto props = curves.find("props"); props != curves.end() && props->is_object()) {
            targets_.push_back({node_, *props});
        }
        if (auto paths = curves.find("paths"); paths != curves.end() && paths->is_object()) {
            // The rest of the layout is built after this node: look the paths up a frame later.
            std::weak_ptr<AnimationClip> weak = weak_from_this();
            const Json pathsCopy = *paths;
            pathsJoin_ = node->scheduleOnce(
                [weak, pathsCopy](float) {
                    if (auto self = weak.lock()) self->addTargetsOfPaths(pathsCopy);
                },
                0);
        }
    }
}

void AnimationClip::addTargetsOfPaths(const Json& paths) {
    eng::Node* node = node_.get();
    if (!node) return;
    for (const auto& [path, entry] : paths.items()) {
        eng::Node* target = node->getChildByPath(path);
        if (!target || !entry.is_object()) continue;
        if (auto props = entry.find("props"); props != entry.end() && props->is_object()) {
            targets_.push_back({target->getRef(), *props});
        }
    }
}

double AnimationClip::frameInterval() const {
    eng::Node* node = node_.get();
    eng::Director* director = node ? directorOf(*node) : nullptr;
    return director ? director->getFrameInterval() : eng::Director::kFrameInterval;
}

void AnimationClip::registerAnimationEventHandlers(std::shared_ptr<EventHandlers> handlers) {
    handlers_ = std::move(handlers);
}

void AnimationClip::play() {
    // Ends the running timer first, so a second play does not advance the clip twice as fast.
    updater_.cancel();
    eng::Node* node = node_.get();
    if (!hasData() || !node) return;
    // Shows the current pose at once instead of one interval later. t_ is not reset, so play after
    // pause goes on where it stood.
    update();
    std::weak_ptr<AnimationClip> weak = weak_from_this();
    updater_ = node->schedule(
        [weak](float) {
            if (auto self = weak.lock()) self->update();
        },
        interval_);
}

void AnimationClip::pause() {
    updater_.cancel();
}

void AnimationClip::stop() {
    pause();
    t_ = 0;
}

void AnimationClip::update() {
    if (!hasData()) return;
    // Handlers may drop this clip; keep it alive to the end of the step.
    std::shared_ptr<AnimationClip> keep = shared_from_this();
    // Clip time moves by a fixed step, not by the time the timer reports: 20 samples a second at
    // speed 2 give 0.1 a step.
    const double step = interval_ * speed_;
    // The end comes more than one step late, so the final pose is applied first: with duration 1
    // and step 0.25, t_ = 1 and 1.25 still play and 1.5 ends the round.
    if (t_ > duration_ + step) {
        if (wrapMode_ != WRAP_LOOP) {
            stop();
            return;
        }
        t_ = frameInterval();
    }
    applyCurves();
    fireEvents(t_, step);
    t_ += step;
}

void AnimationClip::applyCurves() {
    for (const CurveTarget& target : targets_) {
        eng::Node* node = target.node.get();
        if (!node) continue;
        for (const auto& [property, keys] : target.props.items()) {
            const Json value = sample(keys, t_);
            if (!value.is_null()) applyProperty(*node, property, value);
        }
    }
}

void AnimationClip::fireEvents(double from, double step) {
    const auto events = clip_.find("events");
    if (events == clip_.end() || !events->is_array() || !handlers_) return;
    // A handler may register another table or change this one; the copied pointer here and the
    // copied function below keep what is running alive.
    const std::shared_ptr<EventHandlers> handlers = handlers_;
    for (const Json& event : *events) {
        if (!event.is_object()) continue;
        const double at = number(event, "frame", -1);
        // The window includes its start but not its end: from 0.5 with step 0.25, an event at 0.5
        // fires now and one at 0.75 in the next step, so neither fires twice.
        if (at < from || at >= from + step) continue;
        const auto found = handlers->find(event.value("func", std::string()));
        if (found == handlers->end() || !found->second) continue;
        const EventHandler handler = found->second;
        tryCall(handler, event.value("params", Json()));
    }
}

// Gives a curve's value at time t, and null when nothing should be set, as with fewer than two
// keys. Keys must be in ascending time.
Json AnimationClip::sample(const Json& keys, double t) {
    if (!keys.is_array() || keys.size() < 2) return nullptr;
    const Json& first = keys.front();
    const Json& last = keys.back();
    // The last key's own time already shows the last key, so a clip ends on its final pose.
    if (t >= number(last, "frame")) return last.value("value", Json());
    if (t < number(first, "frame")) return first.value("value", Json());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const double t1 = number(keys[i], "frame");
        const double t2 = number(keys[i + 1], "frame");
        // Leaves only t1 <= t < t2, so the division below never has a zero divisor. Keys 10 at 0.2
        // and 30 at 0.6 give r = 0.25 and 15 at t = 0.3.
        if (t1 > t || t2 <= t) continue;
        const Json a = keys[i].value("value", Json());
        const Json b = keys[i + 1].value("value", Json());
        const double r = (t - t1) / (t2 - t1);
        if (a.is_number() && b.is_number()) return lerp(a.get<double>(), b.get<double>(), r);
        if (a.is_array() && b.is_array() && a.size() >= 2 && b.size() >= 2) return lerpPair(a, b, r);
        if (a.is_object() && b.is_object()) return a.contains("r") ? lerpColor(a, b, r) : lerpPair(a, b, r);
        // Values that cannot be blended, such as booleans, hold until the next key.
        return a;
    }
    return nullptr;
}

// Each branch checks the value's type as well as the name, so a known property with the wrong type
// also reaches the log and gives false.
bool AnimationClip::applyProperty(eng::Node& node, const std::string& property, const Json& value) {
    const auto num = [&value] { return value.is_number() ? value.get<float>() : 0.f; };
    const eng::Vec2 pos = node.getPosition();
    const eng::Size size = node.getContentSize();
    const eng::Vec2 anchor = node.getAnchorPoint();
    if (property == "active" && value.is_boolean()) {
        node.setVisible(value.get<bool>());
    } else if (property == "position" && value.is_array() && value.size() >= 2) {
        node.setPosition(value[0].get<float>(), value[1].get<float>());
    } else if (property == "x" && value.is_number()) {
        // One-axis properties take the other axis from the node as it is now, so x and y curves
        // combine.
        node.setPosition(num(), pos.y);
    } else if (property == "y" && value.is_number()) {
        node.setPosition(pos.x, num());
    } else if ((property == "z" || property == "scaleZ") && value.is_number()) {
        // A flat node has no depth; the key is accepted so editor exports play unchanged.
    } else if (property == "scale" && value.is_object()) {
        node.setScale(static_cast<float>(number(value, "x", 1)), static_cast<float>(number(value, "y", 1)));
    } else if (property == "scaleX" && value.is_number()) {
        node.setScaleX(num());
    } else if (property == "scaleY" && value.is_number()) {
        node.setScaleY(num());
    } else if ((property == "angle" || property == "eulerAngles") && value.is_number()) {
        node.setRotation(num());
    } else if (property == "width" && value.is_number()) {
        node.setContentSize({num(), size.height});
    } else if (property == "height" && value.is_number()) {
        node.setContentSize({size.width, num()});
    } else if (property == "color" && value.is_object()) {
        node.setColor(
            {channel(number(value, "r", 255)), channel(number(value, "g", 255)), channel(number(value, "b", 255))});
        // The colour's alpha sets the opacity. An "opacity" curve on the same node wins, since
        // nlohmann::json keeps keys sorted and "opacity" is applied after "color".
        node.setOpacity(channel(number(value, "a", 255)));
    } else if (property == "opacity" && value.is_number()) {
        node.setOpacity(channel(num()));
    } else if (property == "anchorX" && value.is_number()) {
        node.setAnchorPoint({num(), anchor.y});
    } else if (property == "anchorY" && value.is_number()) {
        node.setAnchorPoint({anchor.x, num()});
    } else if (property == "skewX" && value.is_number()) {
        node.setSkewX(num());
    } else if (property == "skewY" && value.is_number()) {
        node.setSkewY(num());
    } else {
        printLog(kTag, "set [%s], val: %s not exe.", property.c_str(), value.dump().c_str());
        return false;
    }
    return true;
}
