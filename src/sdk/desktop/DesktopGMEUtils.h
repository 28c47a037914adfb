#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/desktop/VoiceSampleSource.h"
#include "sdk/gme/GMEUtils.h"

namespace eng {
class Director;
}

// The voice engine of the desktop build. Records from the microphone (SDL audio capture, or
// the sample source a test sets) into a WAVE file, keeps messages in a voice store on the
// HTTP side of the server (POST <store>/voice/upload answers {file_id}; GET
// <store>/voice/file/<id>), and plays through the engine's audio. Playing ends by the
// engine's clock after the file's length, so a virtual clock drives it too. Every completion
// waits for the next Poll, as the phone engine's do.
// Recording, upload and download need an applied authorisation buffer, as the phone engine's
// push-to-talk calls do. Main thread only.
class DesktopGMEUtils final : public GMEUtils {
public:
    // Result codes of its own failures (none of them is one with a meaning of its own).
    static constexpr int RESULT_RECORD_FAILED = 4097;
    static constexpr int RESULT_UPLOAD_FAILED = 8193;
    static constexpr int RESULT_DOWNLOAD_FAILED = 12289;
    static constexpr int RESULT_PLAY_FAILED = 20481;
    static constexpr int RESULT_NOT_READY = 1;

    explicit DesktopGMEUtils(eng::Director& director);
    ~DesktopGMEUtils() override;

    // The sample source in place of the capture device (null: the device again).
    void setSampleSource(std::unique_ptr<VoiceSampleSource> source);
    // The store's base address ("http://host:port"); without one, the origin of the
    // configuration host's address.
    void setStoreUrl(std::string url) { storeUrl_ = std::move(url); }

    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    int Init(const std::string& appId, const std::string& userCode) override;
    int Uninit() override;
    void Poll(float dt) override;
    int GenAuthBuffer(const std::string& appId, const std::optional<std::string>& roomId, const std::string& userCode,
                      const std::string& secretKey, AuthCallback callback) override;
    int ApplyPTTAuthbuffer(const std::string& buffer, std::size_t length) override;
    int SetMaxMessageLength(int ms) override;
    int StartRecording(const std::string& filePath) override;
    int StopRecording() override;
    int CancelRecording() override;
    int UploadRecordedFile(const std::string& filePath) override;
    int DownloadRecordedFile(const std::string& fileId, const std::string& filePath) override;
    int PlayRecordedFile(const std::string& filePath) override;
    int StopPlayFile() override;
    int64_t GetFileSize(const std::string& filePath) override;
    int GetVoiceFileDuration(const std::string& filePath) override;
    int GetMicLevel() override { return micLevel_; }
    int GetMicVolume() override { return 100; }

    std::string GetSDKVersion() override { return "desktop-1.0"; }
    void GetMicList(ListCallback callback) override;
    int GetMicState() override { return recording_ ? 1 : 0; }
    void GetSpeakerList(ListCallback callback) override;
    int GetSpeakerState() override { return playing_ ? 1 : 0; }
    int GetSpeakerLevel() override { return 0; }
    int GetSpeakerVolume() override { return 100; }

private:
    struct Recording {
        std::string path;
        std::vector<std::int16_t> samples;
    };
    struct Playing {
        std::string path;
        int audioId = -1;
        double remaining = 0;
    };
    struct Shared;

    void queue(int eventType, Json record);
    void capture(float dt);
    void advancePlay(float dt);
    void finishPlay(int result);
    VoiceSampleSource& source();
    std::string storeBase() const;

    eng::Director& director_;
    Handler handler_;
    std::unique_ptr<VoiceSampleSource> testSource_;
    std::unique_ptr<VoiceSampleSource> device_;
    std::string storeUrl_;
    std::string userCode_;
    std::string appliedBuffer_;
    int maxLengthMs_ = 60000;
    int micLevel_ = 0;
    std::unique_ptr<Recording> recording_;
    std::unique_ptr<Playing> playing_;
    std::vector<std::pair<int, std::string>> pending_;
    // What HTTP completions reach: gone with the engine, so a late answer does nothing.
    std::shared_ptr<Shared> shared_;
};
