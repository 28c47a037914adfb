#pragma once

#include <cstddef>
#include <cstdint>

// Where the desktop voice engine takes its microphone samples from: 16-bit mono at
// kSampleRate. The engine asks once a frame for the samples of that frame's time; a device
// gives what it has captured meanwhile, a generated source exactly what is asked. Main thread.
class VoiceSampleSource {
public:
    static constexpr int kSampleRate = 16000;

    virtual ~VoiceSampleSource() = default;
    // False when the source cannot deliver (no capture device).
    virtual bool start() = 0;
    virtual void stop() = 0;
    // Appends up to `wanted` samples to `out`; gives how many it appended.
    virtual std::size_t read(std::int16_t* out, std::size_t wanted) = 0;
};
