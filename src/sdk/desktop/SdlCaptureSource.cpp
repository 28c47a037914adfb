#include "sdk/desktop/SdlCaptureSource.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {
// What may wait between two reads before the oldest samples go.
constexpr std::size_t kMaxBuffered = VoiceSampleSource::kSampleRate * 4;
}  // namespace

SdlCaptureSource::~SdlCaptureSource() {
    stop();
}

bool SdlCaptureSource::start() {
    stop();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        audioInit_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlCaptureSource::onAudio;
    want.userdata = buffer_.get();
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        stop();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlCaptureSource::stop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (audioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
    }
    std::lock_guard lock(buffer_->mutex);
    buffer_->samples.clear();
}

std::size_t SdlCaptureSource::read(std::int16_t* out, std::size_t wanted) {
    std::lock_guard lock(buffer_->mutex);
    const std::size_t n = std::min(wanted, buffer_->samples.size());
    std::copy_n(buffer_->samples.begin(), n, out);
    buffer_->samples.erase(buffer_->samples.begin(), buffer_->samples.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

void SdlCaptureSource::onAudio(void* user, std::uint8_t* stream, int len) {
    auto* buffer = static_cast<Buffer*>(user);
    const std::size_t count = static_cast<std::size_t>(len) / sizeof(std::int16_t);
    std::lock_guard lock(buffer->mutex);
    auto& s = buffer->samples;
    const std::size_t at = s.size();
    s.resize(at + count);
    std::memcpy(s.data() + at, stream, count * sizeof(std::int16_t));
    if (s.size() > kMaxBuffered) s.erase(s.begin(), s.end() - static_cast<std::ptrdiff_t>(kMaxBuffered));
}
