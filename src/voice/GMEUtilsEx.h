#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/TimerHandle.h"
#include "voice/VoiceRecordingRecord.h"

namespace eng {
class Director;
}
class GMEUtils;

// What the program adds to the voice engine's binding: the start of the engine for the
// logged-in player (one start per user code, an offline push-to-talk authorisation, a
// per-frame poll) and the own message's record-and-send flow with the playing of the queue
// of received messages. The engine is reached through GMEUtils::getInstance() at every call.
// One per director; main thread only.
class GMEUtilsEx : public Service<GMEUtilsEx> {
public:
    static constexpr const char* TEXT_INIT_FAILED = "语音初始化失败，暂时无法发送语音";
    static constexpr const char* TEXT_START_FAILED = "无法录音，请检查麦克风";

    explicit GMEUtilsEx(eng::Director& director);

    // --- the engine's start ---
    void resetVariables();
    void printResult(const std::string& op, std::optional<int> result = std::nullopt) const;
    // False when the engine did not start.
    bool launch(const Json& userCode);
    void schedule();
    // False when no authorisation buffer could be made.
    bool auth(const Json& roomCode, bool offline = true);
    // Sets a room's voice up; raises VOICE_EVENT_INIT_SUCCESS, or VOICE_EVENT_INIT_FAILED
    // {op, result} when a step of the engine failed. Gives whether it succeeded.
    bool offlineEnterRoom(const Json& roomCode, const Json& userCode);
    void dumpDeviceInfo() const;
    // Whether the latest room set-up succeeded: a voice node made after a failed one keeps
    // its button off.
    bool isReady() const { return ready_; }

    // A room screen's voice node came onto the screen or left it. When the last node of the
    // room the voice belongs to leaves, the player has left that room: the room is forgotten
    // (so messages that still come for it are dropped) and its queue is emptied.
    void enterRoomView(const std::string& roomCode);
    void leaveRoomView(const std::string& roomCode);

    bool isIdle() const { return recordingRecord_->state == VoiceRecord::IDLE; }
    bool isRecording() const { return recordingRecord_->state == VoiceRecord::RECORDING; }
    bool isWaitingUpload() const { return recordingRecord_->state == VoiceRecord::WAITING_UPLOAD; }
    bool isUploading() const { return recordingRecord_->state == VoiceRecord::UPLOADING; }

    // --- the own message and the queue ---
    void enhanceStartRecording();
    void enhanceStopRecording();
    void enhanceCancelRecording(std::optional<int> reason = std::nullopt);
    void enhanceUploadRecord();
    void uploadComplete(const std::optional<std::string>& fileId);
    void playRecord();
    void interruptPlayingRecord();
    void sendSpeak(const std::string& fileId);
    // Ends the own message after the engine failed it once it was stopped: back to idle,
    // with the stop event, or the cancel event with `reason` when one is given.
    void abandonRecord(std::optional<int> reason);

    // --- fields ---
    const std::optional<std::string>& userCode() const { return userCode_; }
    const Json& roomCode() const { return roomCode_; }
    const std::optional<std::string>& authBuffer() const { return authBuffer_; }
    VoiceRecordingRecord& recordingRecord() { return *recordingRecord_; }
    bool permissionInAndroid() const { return permissionInAndroid_; }
    // Presses of the microphone button not yet released, counted by the voice nodes.
    int startCount = 0;

private:
    void startStep();
    void requestAndroidPermission();
    void onRecordingFrame(float dt);
    void setIdle();
    // Starts the head of the queue when it is ready and nothing of the own message runs.
    bool playHead();
    bool initFailed(const char* op, int result);
    void startFailed(int result);
    void forgetRoom();

    eng::Director& director_;
    std::optional<std::string> userCode_;
    Json roomCode_ = "";
    eng::TimerHandle entryId_;
    std::optional<std::string> authBuffer_;
    std::unique_ptr<VoiceRecordingRecord> recordingRecord_;
    bool permissionInAndroid_ = false;
    bool ready_ = false;
    std::map<std::string, int> roomViews_;
};
