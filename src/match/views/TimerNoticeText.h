#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"
#include "engine/core/Color3B.h"

// The texts of the pre-match notices as rich-text runs, the match name and the seconds in the
// highlight colour, and the running offset from the match start that both notices show.
class TimerNoticeText {
public:
    // "您报名的“<name>”还有<seconds>秒就要开始了。"
    static Json beforeStart(const std::string& name, int64_t seconds, eng::Color3B plain, eng::Color3B highlight);
    // "您报名的“<name>”已经开始了，<allowLate>秒后还未进入赛场将视为放弃比赛。"
    static Json started(const std::string& name, int64_t allowLate, eng::Color3B plain, eng::Color3B highlight);
    // The start instant of a notice pushed `offsetSeconds` after the start, by the server time now.
    static int64_t startOf(int64_t offsetSeconds);
    // Seconds from that start to the server time now (negative before it).
    static int64_t offsetFrom(int64_t start);
};
