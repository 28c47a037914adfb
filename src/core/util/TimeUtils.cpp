#include "core/util/TimeUtils.h"

#include <chrono>
#include <ctime>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"

namespace {

int64_t systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

struct ServerClock {
    TimeUtils::DeviceClock device = systemSeconds;
    int64_t lastServerTime = systemSeconds();
    int64_t offset = 0;
    std::string lastServerDate;
};

ServerClock& serverClock() {
    static ServerClock state;
    return state;
}

std::tm localTm(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string localDate(int64_t seconds) {
    const std::tm tm = localTm(seconds);
    return formatString("%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

}  // namespace

void TimeUtils::setDeviceClock(DeviceClock deviceClock) {
    serverClock().device = deviceClock ? std::move(deviceClock) : DeviceClock(systemSeconds);
}

int64_t TimeUtils::deviceTime() {
    return serverClock().device();
}

int64_t TimeUtils::fixToSecondTime(int64_t timestamp) {
    if (timestamp > 9999999999LL) return timestamp / 1000;
    return timestamp;
}

void TimeUtils::setServerTime(int64_t timestamp) {
    auto& state = serverClock();
    state.lastServerTime = fixToSecondTime(timestamp);
    state.offset = state.lastServerTime - deviceTime();
    std::string date = localDate(state.lastServerTime);
    if (date == state.lastServerDate) return;
    const bool first = state.lastServerDate.empty();
    state.lastServerDate = std::move(date);
    if (!first) EventUtils::dispatchEvent(CORE_NEXT_DAY);
}

int64_t TimeUtils::getServerTime() {
    return deviceTime() + serverClock().offset;
}
