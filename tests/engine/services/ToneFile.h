/*
 * Builds a 440 Hz tone and its 44-byte header in memory, then writes both at once.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

// A mono 16-bit PCM WAV file of a sine tone.
inline void writeTone(const std::string& path, int milliseconds) {
    const std::uint32_t rate = 22050;
    // Multiplying first keeps the precision: 100 ms gives 22050 * 100 / 1000 = 2205 samples.
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        auto v = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate));
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // 36 counts the header bytes after this size field: 4 for WAVE, 8 + 16 for the format chunk
    // and 8 for the data chunk's head.
    std::string wav = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) +
                      u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
                      u32(static_cast<std::uint32_t>(data.size())) + data;
    std::ofstream(path, std::ios::binary) << wav;
}
