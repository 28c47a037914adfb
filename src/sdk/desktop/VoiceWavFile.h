#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The desktop voice engine's file format: a plain RIFF WAVE of 16-bit mono samples, which
// the engine's audio plays as it is.
class VoiceWavFile {
public:
    static std::vector<std::uint8_t> encode(const std::vector<std::int16_t>& samples, int sampleRate);
    // The length in milliseconds of a file's bytes; nothing when they are no WAVE of PCM.
    static std::optional<int> durationMs(std::string_view bytes);
};
