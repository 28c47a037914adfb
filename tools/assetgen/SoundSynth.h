#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Short synthesised sounds as 16-bit mono PCM WAV data. The mixer recognises WAV by its
// header, so the data may be stored under any file name the system asks for.
class SoundSynth {
public:
    static constexpr int kRate = 22050;

    // Kinds: "click", "close", "chime", "win", "lose", "music" (a looping tune), "voice";
    // anything else is a short blip whose pitch follows the seed.
    static std::vector<std::int16_t> synthesize(const std::string& kind, std::uint32_t seed);
    static std::vector<std::uint8_t> wav(const std::vector<std::int16_t>& samples);
};

}  // namespace assetgen
