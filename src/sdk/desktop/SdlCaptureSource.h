#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/desktop/VoiceSampleSource.h"

// The machine's default microphone through SDL audio capture. SDL delivers on its audio
// thread into a buffer that read() drains on the main thread; at most a few seconds wait
// there, older samples are dropped. start() fails when no capture device opens.
class SdlCaptureSource final : public VoiceSampleSource {
public:
    SdlCaptureSource() = default;
    ~SdlCaptureSource() override;
    SdlCaptureSource(const SdlCaptureSource&) = delete;
    SdlCaptureSource& operator=(const SdlCaptureSource&) = delete;

    bool start() override;
    void stop() override;
    std::size_t read(std::int16_t* out, std::size_t wanted) override;

private:
    struct Buffer {
        std::mutex mutex;
        std::vector<std::int16_t> samples;
    };
    static void onAudio(void* user, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;
    bool audioInit_ = false;
    std::unique_ptr<Buffer> buffer_ = std::make_unique<Buffer>();
};
