/*
 * Builds sounds by adding decaying sine notes into a buffer of doubles, then turns that buffer
 * into 16-bit samples. A separate step wraps such samples in a WAV header, so the two calls are
 * made one after the other. Nothing random is used: the same kind and seed give the same samples.
 */
#include "assetgen/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

struct Note {
    double freq;
    double start;   // seconds
    double length;  // seconds
    double gain;
};

// Adds the note to what the buffer already holds, so notes may overlap; whatever runs past the
// buffer's end is dropped. `bend` is the share by which the pitch has changed at the end: 700 Hz
// with -0.45 slides down to 385 Hz.
void addTone(std::vector<double>& buf, const Note& n, double bend = 0) {
    const auto first = static_cast<std::size_t>(n.start * SoundSynth::kRate);
    const auto count = static_cast<std::size_t>(n.length * SoundSynth::kRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / SoundSynth::kRate;
        // A rise over 5 ms avoids the click of a sudden start.
        const double attack = std::min(1.0, t / 0.005);
        // Falls to exp(-4), about 0.018 of the gain, by the note's end, so the cut there is hardly
        // heard.
        const double decay = std::exp(-4.0 * t / n.length);
        const double f = n.freq * (1 + bend * t / n.length);
        // The phase is summed step by step because the frequency may change; computing it from t
        // alone would give a wrong pitch during a bend.
        phase += kTau * f / SoundSynth::kRate;
        // A sine with a quiet octave above: soft but clearly pitched.
        buf[first + i] += n.gain * attack * decay * (std::sin(phase) + 0.3 * std::sin(2 * phase));
    }
}

std::vector<double> seconds(double s) {
    return std::vector<double>(static_cast<std::size_t>(s * SoundSynth::kRate), 0.0);
}

std::vector<double> tune(std::uint32_t seed) {
    // A pentatonic loop of four bars; every bar ends where the next begins, so it loops cleanly.
    static const double scale[] = {261.63, 293.66, 329.63, 392.0, 440.0, 523.25};
    auto buf = seconds(4.0);
    // Forcing the lowest bit makes seeds 0 and 1 give the same tune, as do 2 and 3.
    std::uint32_t s = seed | 1u;
    for (int i = 0; i < 16; ++i) {
        // Unsigned overflow wraps by definition, so the sequence is the same on every platform.
        // The notes use the higher bits, as the low bits of such a generator repeat quickly. Seed
        // 0 first gives 1015568748: shifted by 16 that is 15496, and 15496 % 6 = 4 picks 440 Hz.
        s = s * 1664525u + 1013904223u;
        addTone(buf, {scale[(s >> 16) % 6], i * 0.25, 0.24, 0.28});
        if (i % 4 == 0) {
            // A bass note an octave down under each bar's four notes; the last one ends at 3.95 s,
            // inside the 4 s buffer.
            addTone(buf, {scale[(s >> 20) % 3] / 2, i * 0.25, 0.95, 0.2});
        }
    }
    return buf;
}

}  // namespace

std::vector<std::int16_t> SoundSynth::synthesize(const std::string& kind, std::uint32_t seed) {
    std::vector<double> buf;
    if (kind == "click") {
        buf = seconds(0.06);
        addTone(buf, {1400, 0, 0.06, 0.6});
    } else if (kind == "close") {
        buf = seconds(0.18);
        addTone(buf, {700, 0, 0.18, 0.5}, -0.45);
    } else if (kind == "chime") {
        buf = seconds(0.6);
        addTone(buf, {660, 0, 0.3, 0.4});
        addTone(buf, {990, 0.15, 0.45, 0.35});
    } else if (kind == "win") {
        buf = seconds(0.9);
        for (int i = 0; i < 4; ++i) {
            addTone(buf, {523.25 * std::pow(1.26, i), i * 0.15, 0.45, 0.35});
        }
    } else if (kind == "lose") {
        buf = seconds(0.9);
        for (int i = 0; i < 3; ++i) {
            // The third note would last until 0.94 s and is cut at the buffer's 0.9 s.
            addTone(buf, {392.0 / std::pow(1.19, i), i * 0.22, 0.5, 0.35});
        }
    } else if (kind == "music") {
        buf = tune(seed);
    } else if (kind == "voice") {
        buf = seconds(0.5);
        addTone(buf, {180.0 + seed % 120, 0, 0.5, 0.5}, 0.3);
    } else {
        buf = seconds(0.15);
        // The seed picks one of 24 semitones upwards from 440 Hz; seed 12 gives 880 Hz.
        addTone(buf, {440.0 * std::pow(2.0, (seed % 24) / 12.0), 0, 0.15, 0.5});
    }
    std::vector<std::int16_t> out(buf.size());
    // Overlapping notes can add up beyond 1, and converting a double outside the 16-bit range is
    // undefined, so the clamp comes before the cast.
    std::transform(buf.begin(), buf.end(), out.begin(),
                   [](double v) { return static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 30000); });
    return out;
}

// Bytes are pushed lowest first, as WAV requires, whatever the byte order of the machine.
std::vector<std::uint8_t> SoundSynth::wav(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Three samples give 42 here and 50 bytes in all.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample; these have to change
    // together with the channel count or sample width.
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : samples) {
        u16(static_cast<std::uint16_t>(s));
    }
    return out;
}

}  // namespace assetgen
