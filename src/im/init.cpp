/*
 * Connects the chat app to the game's audio and to its background and foreground events. Incoming
 * commands go through NativeBridge handlers, and outgoing ones are event listeners that push to
 * the app with an empty object.
 */
#include "im/init.h"

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "im/ImTestCommands.h"
#include "sdk/NativeBridge.h"
#include "sdk/rn/ReactNativeUtil.h"

namespace {

constexpr const char* kTag = "IM";

void pauseAllAudios(const Json&, const NativeBridge::ImReply&) {
    printLog(kTag, "==>> recv pauseAllAudios from IM");
    // With music switched off there is nothing to stop.
    if (AudioManager::isPlayMusic()) AudioManager::stopBackMusic();
}

void resumeAllAudios(const Json&, const NativeBridge::ImReply&) {
    printLog(kTag, "==>> recv resumeAllAudios from IM");
    // Music the player switched off stays off.
    if (!AudioManager::isPlayMusic()) return;
    // The pause handler stores no track name, so the one to restart is asked from AudioManager; an
    // empty name means there is none.
    const std::string music = AudioManager::getPreviousMusic();
    if (!music.empty()) AudioManager::playBackMusic(music, true);
}

// The chat app knows these two event names' texts as its command names.
void forward(const char* eventName) {
    // The listener keeps the bare pointer, so the text must live as long as the listener, as a
    // string literal does.
    EventUtils::registeEventListener(kTag, eventName,
                                     [eventName](Json&) { ReactNativeUtil::pushToIM(eventName, Json::object()); });
}

}  // namespace

void im::init() {
    im::registerTestCommands();
    NativeBridge& bridge = NativeBridge::getInstance();
    bridge.imRegister("pauseAllAudios", pauseAllAudios);
    bridge.imRegister("resumeAllAudios", resumeAllAudios);
    forward(CORE_ENTER_BACKGROUND);
    forward(CORE_ENTER_FOREGROUND);
}
