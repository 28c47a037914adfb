#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The voice engine's binding object, as the app shell offers it: push-to-talk record, upload,
// download and play by file, with completions reported to one handler from within Poll, so
// they arrive on the main thread in the engine's order. Names and results are the SDK's own.
// The desktop build installs its stand-in (DesktopGMEUtils); tests may install their own
// configured one. One per director; main thread only.
class GMEUtils {
public:
    // Completion events: (event type, JSON text with `result` and, by event, `file_id` and
    // `file_path`).
    static constexpr int ITMG_MAIN_EVNET_TYPE_PTT_RECORD_COMPLETE = 5001;
    static constexpr int ITMG_MAIN_EVNET_TYPE_PTT_UPLOAD_COMPLETE = 5002;
    static constexpr int ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE = 5003;
    static constexpr int ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE = 5004;
    // Record-completion results with a meaning of their own: the engine wants the recording
    // stopped, and the recording was too short.
    static constexpr int RESULT_FORCE_STOP = 4099;
    static constexpr int RESULT_TOO_SHORT = 4103;

    using Handler = std::function<void(int eventType, const std::string& json)>;
    using AuthCallback = std::function<void(const std::string& buffer)>;
    using ListCallback = std::function<void(const Json& list)>;

    virtual ~GMEUtils() = default;

    // Makes the director's binding, the desktop stand-in (the platform start does).
    static void createBinding(eng::Director& director);
    // The director's binding: the desktop stand-in unless one was installed. Throws
    // std::logic_error without a director or before the platform start.
    static GMEUtils& getInstance();
    // Replaces the director's binding (null puts the desktop stand-in back).
    static void setInstance(std::unique_ptr<GMEUtils> binding);

    virtual void setHandler(Handler handler) = 0;
    virtual int Init(const std::string& appId, const std::string& userCode) = 0;
    virtual int Uninit() = 0;
    virtual void Poll(float dt) = 0;
    // The callback gets the buffer before the call returns. No room id: the offline mode.
    virtual int GenAuthBuffer(const std::string& appId, const std::optional<std::string>& roomId,
                              const std::string& userCode, const std::string& secretKey, AuthCallback callback) = 0;
    virtual int ApplyPTTAuthbuffer(const std::string& buffer, std::size_t length) = 0;
    virtual int SetMaxMessageLength(int ms) = 0;
    virtual int StartRecording(const std::string& filePath) = 0;
    // 0: stopped, the file is being completed (a 5001 follows).
    virtual int StopRecording() = 0;
    virtual int CancelRecording() = 0;
    // 0: the upload started (a 5002 follows).
    virtual int UploadRecordedFile(const std::string& filePath) = 0;
    // A 5003 follows.
    virtual int DownloadRecordedFile(const std::string& fileId, const std::string& filePath) = 0;
    // A 5004 follows when playing ends, also when it is stopped.
    virtual int PlayRecordedFile(const std::string& filePath) = 0;
    virtual int StopPlayFile() = 0;
    virtual int64_t GetFileSize(const std::string& filePath) = 0;
    // Milliseconds.
    virtual int GetVoiceFileDuration(const std::string& filePath) = 0;
    virtual int GetMicLevel() = 0;
    virtual int GetMicVolume() = 0;

    // Diagnostics for the device dump.
    virtual std::string GetSDKVersion() = 0;
    virtual void GetMicList(ListCallback callback) = 0;
    virtual int GetMicState() = 0;
    virtual void GetSpeakerList(ListCallback callback) = 0;
    virtual int GetSpeakerState() = 0;
    virtual int GetSpeakerLevel() = 0;
    virtual int GetSpeakerVolume() = 0;
};
