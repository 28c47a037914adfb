/*
 * Turns a callback and a time into a delay followed by a call, and runs that pair as an action on
 * the node init was given. A repeating timer wraps the same pair in RepeatForever, and the handle
 * from runAction is what stops either kind. While there is no node, both starters drop the
 * callback and give nullopt.
 */
#include "core/util/ScheduleUtils.h"

#include <stdexcept>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"

namespace {

// The delay stands first, so a repeating timer of 2 seconds calls fn at about 2, 4 and 6.
std::unique_ptr<eng::Sequence> waitThenCall(std::function<void()> fn, float seconds) {
    return eng::Sequence::create(std::make_unique<eng::DelayTime>(seconds),
                                 std::make_unique<eng::CallFunc>([fn = std::move(fn)] { tryCall(fn); }));
}

}  // namespace

ScheduleUtils::ScheduleUtils(eng::Director& director) : Service(director, "single model") {}

void ScheduleUtils::init(eng::Node& ticker) {
    ticker_ = ticker.getRef();
}

std::optional<eng::ActionHandle> ScheduleUtils::performWithDelay(std::function<void()> fn, float delay) {
    eng::Node* ticker = ticker_.get();
    if (!ticker) return std::nullopt;
    return ticker->runAction(waitThenCall(std::move(fn), delay));
}

std::optional<eng::ActionHandle> ScheduleUtils::schedule(std::function<void()> fn, float interval) {
    eng::Node* ticker = ticker_.get();
    if (!ticker) return std::nullopt;
    return ticker->runAction(std::make_unique<eng::RepeatForever>(waitThenCall(std::move(fn), interval)));
}

void ScheduleUtils::unSchedule(std::optional<eng::ActionHandle>& handle) {
    if (handle) unSchedule(*handle);
}

void ScheduleUtils::unSchedule(eng::ActionHandle& handle) {
    handle.stop();
}
