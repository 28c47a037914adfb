/*
 * Runs the voice messages of a room: it starts the engine for a user, records and uploads the own
 * message, and plays the queued ones one at a time. offlineEnterRoom goes through launch, auth and
 * the engine's set-up in that order and sets ready_ only at the end. The state of recordingRecord_
 * moves from idle to recording, waiting for upload, uploading and back, and guards both sides: a
 * recording starts only from idle, and so does playback. The cancel and failure paths therefore
 * call playRecord once the state is idle again, so the queue goes on.
 */
#include "voice/GMEUtilsEx.h"

#include <stdexcept>

#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/general/NativeUtils.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/gme/Consts.h"
#include "sdk/gme/GMEUtils.h"
#include "voice/VoiceEventConfig.h"
#include "voice/VoiceRecordManager.h"

namespace {

GMEUtils& engine() {
    return GMEUtils::getInstance();
}

VoiceRecordManager& queue() {
    return VoiceRecordManager::getInstance();
}

// Whole seconds of a length in milliseconds, the fraction dropped.
int wholeSeconds(int ms) {
    return ms / 1000;
}

}  // namespace

GMEUtilsEx::GMEUtilsEx(eng::Director& director) : Service(director), director_(director) {
    // Made at once, since the other methods use recordingRecord_ without a null check.
    recordingRecord_ = std::make_unique<VoiceRecordingRecord>(queue().nextRecordId());
}

// --- the engine's start ---

void GMEUtilsEx::resetVariables() {
    // Called by launch between Uninit and Init. The authorisation was made for the old user code,
    // so it goes too; the Poll entry is cancelled before schedule adds a new one, and Android is
    // asked for the permission again.
    userCode_.reset();
    roomCode_ = "";
    entryId_.cancel();
    authBuffer_.reset();
    recordingRecord_ = std::make_unique<VoiceRecordingRecord>(queue().nextRecordId());
    permissionInAndroid_ = false;
    startCount = 0;
}

void GMEUtilsEx::printResult(const std::string& op, std::optional<int> result) const {
    if (result) {
        printLog(GMEConsts::TAG, "==>> op: %s, result = %d", op.c_str(), *result);
    } else {
        printLog(GMEConsts::TAG, "==>> op: %s", op.c_str());
    }
}

bool GMEUtilsEx::launch(const Json& userCode) {
    const std::string code = Record::asId(userCode);
    // A repeated call for the running user changes nothing, so offlineEnterRoom may call launch
    // for each room.
    if (userCode_ && *userCode_ == code) return true;
    // userCode_ holds nothing before the first start and after a failed one, and Uninit runs then
    // as well.
    if (!userCode_ || !userCode_->empty()) engine().Uninit();
    resetVariables();
    const int result = engine().Init(GMEConsts::SDK_APP_ID(), code);
    printResult("Init", result);
    if (result != 0) return false;
    // Only a started engine keeps its user code, so the next set-up tries again.
    userCode_ = code;
    schedule();
    return true;
}

void GMEUtilsEx::schedule() {
    entryId_ = director_.getScheduler().schedule([](float dt) { engine().Poll(dt); }, 0.f);
}

bool GMEUtilsEx::auth(const Json& roomCode, bool offline) {
    const std::string user = userCode_.value_or("");
    auto store = [this, roomCode](const std::string& buffer) {
        roomCode_ = roomCode;
        if (!buffer.empty()) authBuffer_ = buffer;
    };
    if (offline) {
        // No room goes into this buffer, so one serves all rooms of the user: entering 101 and
        // then 102 generates it once and only changes roomCode_.
        if (!authBuffer_) {
            roomCode_ = roomCode;
            const int result =
                engine().GenAuthBuffer(GMEConsts::SDK_APP_ID(), std::nullopt, user, GMEConsts::SECRET_KEY(), store);
            printResult("GenAuthBuffer", result);
        }
    } else {
        const int result = engine().GenAuthBuffer(GMEConsts::SDK_APP_ID(), Record::asId(roomCode), user,
                                                  GMEConsts::SECRET_KEY(), store);
        printResult("GenAuthBuffer", result);
    }
    roomCode_ = roomCode;
    // Looks at the buffer as it is now: true needs one kept from before or one that store received
    // during the call.
    return authBuffer_.has_value();
}

bool GMEUtilsEx::initFailed(const char* op, int result) {
    // A ready_ left from an earlier room is cleared as well.
    ready_ = false;
    DisplayUtils::showToast(TEXT_INIT_FAILED);
    EventUtils::dispatchEvent(VOICE_EVENT_INIT_FAILED, {{"op", op}, {"result", result}});
    return false;
}

bool GMEUtilsEx::offlineEnterRoom(const Json& roomCode, const Json& userCode) {
    // launch gives back only a bool, so the event carries a fixed 1; the engine's own code is in
    // the log. After this line userCode_ is set, which the dereference below relies on.
    if (!launch(userCode)) return initFailed("Init", 1);
    const bool authorised = auth(roomCode, true);
    printLog("GMEUtils", "==>> offlineEnterRoom: userCode = %s, roomCode = %s", userCode_->c_str(),
             Record::asId(roomCode).c_str());
    if (!authorised) return initFailed("GenAuthBuffer", 1);
    const int applied = engine().ApplyPTTAuthbuffer(*authBuffer_, authBuffer_->size());
    printResult("ApplyPTTAuthbuffer", applied);
    if (applied != 0) return initFailed("ApplyPTTAuthbuffer", applied);
    const int length = engine().SetMaxMessageLength(GMEConsts::MAX_LENGTH);
    printResult("SetMaxMessageLength", length);
    if (length != 0) return initFailed("SetMaxMessageLength", length);
    // Set before the event, so a handler already sees it.
    ready_ = true;
    EventUtils::dispatchEvent(VOICE_EVENT_INIT_SUCCESS);
    return true;
}

void GMEUtilsEx::enterRoomView(const std::string& roomCode) {
    ++roomViews_[roomCode];
}

void GMEUtilsEx::leaveRoomView(const std::string& roomCode) {
    const auto it = roomViews_.find(roomCode);
    if (it == roomViews_.end()) return;
    // With two views of room 101 open, the first leave brings the count from 2 to 1 and the room
    // stays; the second removes the entry and forgets the room, but only if roomCode_ has not
    // moved on to another one.
    if (--it->second > 0) return;
    roomViews_.erase(it);
    if (Record::asId(roomCode_) == roomCode) forgetRoom();
}

void GMEUtilsEx::forgetRoom() {
    printLog(GMEConsts::TAG, "==>> left room %s", Record::asId(roomCode_).c_str());
    roomCode_ = "";
    // A message of the left room still playing stops; its completion then finds nothing.
    VoiceRecordManager::RecordPtr head = queue().first();
    if (head && head->state == VoiceRecord::PLAYING) printResult("StopPlayFile", engine().StopPlayFile());
    queue().reset();
}

void GMEUtilsEx::dumpDeviceInfo() const {
    GMEUtils& e = engine();
    Json info = {{"sdkVersion", e.GetSDKVersion()}, {"mics", Json::array()}, {"speakers", Json::array()}};
    e.GetMicList([&info](const Json& list) { info["mics"] = list; });
    info["micState"] = e.GetMicState();
    info["micLevel"] = e.GetMicLevel();
    info["micVolume"] = e.GetMicVolume();
    e.GetSpeakerList([&info](const Json& list) { info["speakers"] = list; });
    info["speakerState"] = e.GetSpeakerState();
    info["speakerLevel"] = e.GetSpeakerLevel();
    info["speakerVolume"] = e.GetSpeakerVolume();
    dump(info, "==== Voice Device Info ====");
}

// --- the own message ---

void GMEUtilsEx::enhanceStartRecording() {
    NativeBridge& bridge = NativeBridge::getInstance();
    // Other platforms start directly; on Android one granted answer is remembered until
    // resetVariables clears it.
    if (!bridge.isAndroid() || permissionInAndroid_) {
        startStep();
        return;
    }
    requestAndroidPermission();
}

void GMEUtilsEx::requestAndroidPermission() {
    NativeParams params;
    params.fields = {{"permissions", Json::array({PermissionsUtils::RECORD_AUDIO})}};
    params.callback = [this](const Json& retValue, const Json&) {
        // Keyed by the permission's name, which holds dots: no field path.
        const auto entry = retValue.is_object() ? retValue.find(PermissionsUtils::RECORD_AUDIO) : retValue.end();
        // The type checks come first because value throws on anything but an object; a missing
        // grantResult counts as denied.
        const bool granted = retValue.is_object() && entry != retValue.end() && entry->is_object() &&
                             entry->value("grantResult", PermissionsUtils::Permission::PERMISSION_DENIED) ==
                                 PermissionsUtils::Permission::PERMISSION_GRANTED;
        if (granted) {
            permissionInAndroid_ = true;
            startStep();
            return;
        }
        NativeParams ask;
        ask.fields = {{"permission", PermissionsUtils::RECORD_AUDIO}};
        ask.callback = [](const Json& answer, const Json&) {
            // A missing flag reads as false, and then the refusal ends here without an alert.
            if (!answer.is_object() || !answer.value("isShouldOpenSetting", false)) return;
            DisplayUtils::openAlert(
                "打开设置界面, 开启录音权限", "打 开",
                [] {
                    NativeParams open;
                    open.fields = {{"type", "ACTION_APPLICATION_DETAILS_SETTINGS"}};
                    NativeUtils::openSettings(std::move(open));
                },
                "取 消");
        };
        PermissionsUtils::isShouldOpenSetting(std::move(ask));
    };
    PermissionsUtils::requestPermissions(std::move(params));
}

void GMEUtilsEx::startStep() {
    // Only a count of exactly 1 starts a recording. The check stands here, not in
    // enhanceStartRecording, so it also covers a permission answer that comes later.
    if (startCount != 1) {
        printLog(GMEConsts::TAG, "==>> startCount = %d", startCount);
        return;
    }
    if (!isIdle()) return;
    // Playback stops before the recording starts; the head is marked INTERRUPT and not taken out
    // of the queue here.
    interruptPlayingRecord();
    recordingRecord_->entryId.cancel();
    const int started = engine().StartRecording(recordingRecord_->fileDir);
    printResult("StartRecording", started);
    if (started != 0) {
        startFailed(started);
        return;
    }
    recordingRecord_->elapse = 0;
    recordingRecord_->entryId = director_.getScheduler().schedule([this](float dt) { onRecordingFrame(dt); }, 0.f);
    // The own record names its sender and room like a received one.
    recordingRecord_->guid = LoginController::getInstance().getCurUserID();
    recordingRecord_->roomCode = Record::asId(roomCode_);
    recordingRecord_->state = VoiceRecord::RECORDING;
    EventUtils::dispatchEvent(VOICE_EVENT_START_RECORDING);
}

void GMEUtilsEx::startFailed(int result) {
    // Nothing records, so nothing may look as if it did: the own message stays idle and the
    // player learns why; the queue goes on.
    DisplayUtils::showToast(TEXT_START_FAILED);
    EventUtils::dispatchEvent(VOICE_EVENT_START_FAILED, {{"result", result}});
    playRecord();
}

void GMEUtilsEx::onRecordingFrame(float dt) {
    recordingRecord_->elapse += dt;
    GMEUtils& e = engine();
    EventUtils::dispatchEvent(VOICE_EVENT_RECORDING, {{"level", e.GetMicLevel()}, {"volume", e.GetMicVolume()}});
}

void GMEUtilsEx::enhanceStopRecording() {
    if (!isRecording()) return;
    recordingRecord_->entryId.cancel();
    const double held = recordingRecord_->elapse;
    // The limits are in milliseconds and elapse is in seconds. If MIN_LENGTH were 1500, the limit
    // would be 1: a message held for 1.0 is cancelled, one held for 1.2 goes on.
    if (held <= wholeSeconds(GMEConsts::MIN_LENGTH)) {
        enhanceCancelRecording(GMEConsts::CANCEL_REASON_LESS_MIN);
        return;
    }
    // The modifier comes off before the fraction is dropped: 60000 less 500 would give 59, so 59.0
    // seconds would already be too long.
    if (held >= wholeSeconds(GMEConsts::MAX_LENGTH - GMEConsts::MAX_MODIFIER)) {
        enhanceCancelRecording(GMEConsts::CANCEL_REASON_MORE_MAX);
        return;
    }
    const int result = engine().StopRecording();
    printResult("StopRecording", result);
    // The upload is a separate step: enhanceUploadRecord takes the record only in WAITING_UPLOAD.
    recordingRecord_->state = result == 0 ? VoiceRecord::WAITING_UPLOAD : VoiceRecord::IDLE;
    EventUtils::dispatchEvent(VOICE_EVENT_STOP_RECORDING);
    // A refused stop leaves nothing pending: the queue may go on.
    if (result != 0) playRecord();
}

void GMEUtilsEx::enhanceCancelRecording(std::optional<int> reason) {
    if (!isRecording()) return;
    recordingRecord_->entryId.cancel();
    printResult("CancelRecording", engine().CancelRecording());
    // Idle whatever the engine answered, since its result is only logged; playRecord below would
    // start nothing in another state.
    recordingRecord_->state = VoiceRecord::IDLE;
    EventUtils::dispatchEvent(VOICE_EVENT_CANCEL_RECORDING,
                              {{"reason", reason.value_or(GMEConsts::CANCEL_REASON_MANUAL)}});
    playRecord();
}

void GMEUtilsEx::abandonRecord(std::optional<int> reason) {
    // Unlike a cancel, this takes any state but idle, a running upload included, and does not call
    // the engine. Without a reason the listeners get a plain stop.
    if (isIdle()) return;
    recordingRecord_->entryId.cancel();
    recordingRecord_->state = VoiceRecord::IDLE;
    if (reason) {
        EventUtils::dispatchEvent(VOICE_EVENT_CANCEL_RECORDING, {{"reason", *reason}});
    } else {
        EventUtils::dispatchEvent(VOICE_EVENT_STOP_RECORDING);
    }
    playRecord();
}

void GMEUtilsEx::enhanceUploadRecord() {
    if (!isWaitingUpload()) return;
    printLog(GMEConsts::TAG, "%s", recordingRecord_->fileDir.c_str());
    const int result = engine().UploadRecordedFile(recordingRecord_->fileDir);
    printResult("UploadRecordedFile", result);
    if (result == 0) {
        recordingRecord_->state = VoiceRecord::UPLOADING;
        EventUtils::dispatchEvent(VOICE_EVENT_UPLOADING);
        return;
    }
    // A refused upload gives the message up and is reported like a manual cancel.
    recordingRecord_->state = VoiceRecord::IDLE;
    EventUtils::dispatchEvent(VOICE_EVENT_CANCEL_RECORDING, {{"reason", GMEConsts::CANCEL_REASON_MANUAL}});
    playRecord();
}

void GMEUtilsEx::uploadComplete(const std::optional<std::string>& fileId) {
    recordingRecord_->fileId = fileId.value_or("");
    recordingRecord_->setFileDir(recordingRecord_->fileDir);
    // Idle before the event, so a handler can already record or play again.
    setIdle();
    EventUtils::dispatchEvent(VOICE_EVENT_UPLOAD_COMPLETE);
}

void GMEUtilsEx::setIdle() {
    recordingRecord_->state = VoiceRecord::IDLE;
}

void GMEUtilsEx::sendSpeak(const std::string& fileId) {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_speak, {{"code", roomCode_}, {"uri", fileId}});
}

// --- the queue ---

void GMEUtilsEx::playRecord() {
    // A head that cannot start leaves the queue, so the next one gets its turn.
    while (!playHead()) {}
}

bool GMEUtilsEx::playHead() {
    // True means there is nothing more to try, not that something plays: the own message is busy,
    // the queue is empty, or its head is not idle.
    if (!isIdle()) return true;
    VoiceRecordManager::RecordPtr head = queue().first();
    if (!head || head->state != VoiceRecord::IDLE) return true;
    const int result = engine().PlayRecordedFile(head->fileDir);
    printResult("PlayRecordedFile", result);
    if (result != 0) {
        // With A refused and B playable, the first pass removes A and returns false, and
        // playRecord's second pass starts B.
        queue().removeWithFileDir(head->fileDir);
        return false;
    }
    head->state = VoiceRecord::PLAYING;
    EventUtils::dispatchEvent(VOICE_EVENT_PLAYING, {{"voiceRecord", head->toJson()}});
    return true;
}

void GMEUtilsEx::interruptPlayingRecord() {
    VoiceRecordManager::RecordPtr head = queue().first();
    if (!head || head->state != VoiceRecord::PLAYING) return;
    // Marked first: the engine may report the stopped file at once.
    head->state = VoiceRecord::INTERRUPT;
    printResult("StopPlayFile", engine().StopPlayFile());
}
