/*
 * Builds each notice as five runs in reading order, plain and highlighted by turns, and converts
 * between a start instant and the offset from it, both by the server clock.
 */
#include "match/views/TimerNoticeText.h"

#include "core/util/TimeUtils.h"

namespace {

Json run(const std::string& text, eng::Color3B colour) {
    return {{"str", text}, {"color", {{"r", colour.r}, {"g", colour.g}, {"b", colour.b}}}};
}

Json runs(const std::string& name, const std::string& middle, const std::string& seconds, const std::string& tail,
          eng::Color3B plain, eng::Color3B highlight) {
    return {run("您报名的“", plain), run(name, highlight), run(middle, plain), run(seconds, highlight),
            run(tail, plain)};
}

}  // namespace

Json TimerNoticeText::beforeStart(const std::string& name, int64_t seconds, eng::Color3B plain,
                                  eng::Color3B highlight) {
    // The offset is negative before the start, so its sign is dropped: -30 reads as "30秒".
    return runs(name, "”还有", std::to_string(seconds < 0 ? -seconds : seconds) + "秒", "就要开始了。", plain,
                highlight);
}

Json TimerNoticeText::started(const std::string& name, int64_t allowLate, eng::Color3B plain, eng::Color3B highlight) {
    return runs(name, "”已经开始了，", std::to_string(allowLate) + "秒", "后还未进入赛场将视为放弃比赛。", plain,
                highlight);
}

int64_t TimerNoticeText::startOf(int64_t offsetSeconds) {
    return TimeUtils::getServerTime() - offsetSeconds;
}

// Undoes startOf as time runs on: offset -30 at time 1000 gives start 1030, and at 1010 this
// returns -20.
int64_t TimerNoticeText::offsetFrom(int64_t start) {
    return TimeUtils::getServerTime() - start;
}
