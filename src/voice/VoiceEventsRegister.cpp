/*
 * Hooks the voice module up to application events and turns VOICE_EVENT_INIT into a voice node on
 * a room screen. A closed connection empties the queue of received messages. The init path fills
 * in the node's properties, sets the room up through GMEUtilsEx, and only then redeems the
 * request's ticket and builds the node, so the node is created when the outcome of the set-up is
 * already known.
 */
#include "voice/VoiceEventsRegister.h"

#include "common/controller/LoginController.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventConfig.h"
#include "voice/VoiceInitRequest.h"
#include "voice/VoiceRecordManager.h"
#include "voice/views/VoiceNode.h"

namespace {
// The lobby's events this module answers without doing anything.
constexpr const char* CMN_EVT_FIRSTLOGIN = "CMN_EVT_FIRSTLOGIN";
constexpr const char* CMN_EVT_LOGINSUCESS = "CMN_EVT_LOGINSUCESS";

// The fallback is static because a reference is returned: it has to outlive the call. An event
// whose `data` is absent or no object therefore reads as an empty record.
const Json& dataOf(const Json& event) {
    static const Json none = Json::object();
    const auto it = event.find("data");
    return it == event.end() || !it->is_object() ? none : *it;
}

}  // namespace

void VoiceEventsRegister::registerAll() {
    EventUtils::registeEventListener(TAG, CORE_GRPC_CLOSE, [](Json&) { VoiceRecordManager::getInstance().reset(); });
    EventUtils::registeEventListener(TAG, CMN_EVT_FIRSTLOGIN, [](Json&) {});
    EventUtils::registeEventListener(TAG, CMN_EVT_LOGINSUCESS, [](Json&) {});
    EventUtils::registeEventListener(TAG, VOICE_EVENT_INIT, [](Json& event) { onVoiceInit(dataOf(event)); });
}

void VoiceEventsRegister::onVoiceInit(const Json& data) {
    Json props = data.value("voiceNodeProps", Json::object());
    if (!props.is_object()) props = Json::object();
    // A button record without the own id takes the logged-in player's.
    Json& recording = props["recording"];
    // operator[] has just inserted a null when the key was absent, so this one test covers both a
    // missing and a wrongly typed record.
    if (!recording.is_object()) recording = Json::object();
    if (!recording.contains("guid") && !recording.contains("uid")) {
        recording["guid"] = LoginController::getInstance().getCurUserID();
    }
    GMEUtilsEx& gme = GMEUtilsEx::getInstance();
    // The result is not used here: a failed set-up still gets its node, which can ask isReady().
    gme.offlineEnterRoom(props.value("roomCode", Json("")), data.value("userCode", Json("")));
    gme.dumpDeviceInfo();
    std::optional<VoiceInitRequest::Taken> taken = VoiceInitRequest::take(data);
    eng::Node* parent = taken ? taken->parent.get() : nullptr;
    if (!parent) return;
    const int zOrder = data.value("localZOrder", 0);
    VoiceNode& node = parent->addChild(std::make_unique<VoiceNode>(props), zOrder);
    if (taken->callback) tryCall(taken->callback, node);
}
