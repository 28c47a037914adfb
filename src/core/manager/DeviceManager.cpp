/*
 * Answers questions about the device from a fixed desktop name, the clock and the facts a phone
 * may have reported, and ends or restarts the application. The reported facts and the session
 * reset hook are kept as services of the current director, so they are looked up at each use.
 * Ending and restarting both run the hook first, while that director is still there.
 */
#include "core/manager/DeviceManager.h"

#include <algorithm>
#include <cctype>

#include "core/Global.h"
#include "core/manager/AudioManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"

namespace {
constexpr const char* kDesktop = "windows";
constexpr float kRestartDelay = 0.1f;

struct SessionResetHook {
    std::function<void()> hook;
};

struct PhoneFacts {
    std::optional<int> sdkLevel;
    std::string sdcardDir;
};

// Null without a director or before any facts were set; both callers then fall back to their
// defaults.
const PhoneFacts* phoneFacts() {
    eng::Director* director = eng::Director::getInstance();
    return director ? director->findService<PhoneFacts>() : nullptr;
}

// Does nothing when no hook was set or an empty one was stored. The hook stays in place after it
// ran.
void runSessionResetHook() {
    eng::Director* director = eng::Director::getInstance();
    SessionResetHook* reset = director ? director->findService<SessionResetHook>() : nullptr;
    if (reset && reset->hook) tryCall(reset->hook);
}
}  // namespace

std::string DeviceManager::clean(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '_') {
            // For example "a_b c" becomes "a-bc".
            out.push_back('-');
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            out.push_back(c);
        }
    }
    return out;
}

std::string DeviceManager::getPhoneSystem() {
    return clean(kDesktop);
}
std::string DeviceManager::getPhoneModel() {
    return clean(kDesktop);
}
std::string DeviceManager::getPhoneUUid() {
    return clean(std::to_string(TimeUtils::deviceTime()));
}

std::string DeviceManager::getDeviceBrand() {
    std::string brand = clean(kDesktop);
    std::transform(brand.begin(), brand.end(), brand.begin(), [](unsigned char c) { return std::tolower(c); });
    return brand;
}

std::string DeviceManager::getSDCardDir() {
    // An empty folder counts as not reported and falls through to the writable path.
    if (const PhoneFacts* facts = phoneFacts(); facts && !facts->sdcardDir.empty()) return facts->sdcardDir;
    eng::Director* director = eng::Director::getInstance();
    return director ? director->getService<eng::FileUtils>().getWritablePath() : std::string();
}

int DeviceManager::getSDKVersionInt() {
    const PhoneFacts* facts = phoneFacts();
    return facts && facts->sdkLevel ? *facts->sdkLevel : 20;
}

// Both facts are stored as one new record, so a call without a level does not keep the level from
// an earlier call.
void DeviceManager::setPhoneFacts(std::optional<int> sdkLevel, const std::string& sdcardDir) {
    if (eng::Director* director = eng::Director::getInstance())
        director->setService(std::make_unique<PhoneFacts>(PhoneFacts{sdkLevel, sdcardDir}));
}

void DeviceManager::setSessionResetHook(std::function<void()> hook) {
    if (eng::Director* director = eng::Director::getInstance()) {
        director->setService(std::make_unique<SessionResetHook>(SessionResetHook{std::move(hook)}));
    }
}

void DeviceManager::exitGame() {
    runSessionResetHook();
    if (eng::Director* director = eng::Director::getInstance()) director->end();
}

void DeviceManager::restartGame() {
    runSessionResetHook();
    // Sound is paused right away and not after the delay, so nothing is heard while the restart is
    // pending.
    AudioManager::background();
    // The scene manager replaced the director's restart so that it turns back to landscape first.
    ScheduleUtils::getInstance().performWithDelay(
        [] {
            // The director is looked up again when the delay ends, because the one from the call
            // may be gone by then.
            if (eng::Director* director = eng::Director::getInstance()) director->restart();
        },
        kRestartDelay);
}
