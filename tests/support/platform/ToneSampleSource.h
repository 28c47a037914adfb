#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "sdk/desktop/VoiceSampleSource.h"

// A microphone for machines without one: a steady tone, exactly the samples asked for, so a
// hold of n seconds of virtual time records n seconds. `failStart` plays a missing device.
class ToneSampleSource final : public VoiceSampleSource {
public:
    explicit ToneSampleSource(bool failStart = false) : failStart_(failStart) {}

    bool start() override {
        if (failStart_) return false;
        ++starts;
        return true;
    }
    void stop() override {}
    std::size_t read(std::int16_t* out, std::size_t wanted) override {
        for (std::size_t i = 0; i < wanted; ++i, ++phase_)
            out[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440.0 * phase_ / kSampleRate));
        return wanted;
    }

    int starts = 0;

private:
    bool failStart_;
    std::size_t phase_ = 0;
};
