#pragma once

#include <memory>

#include "engine/core/TimerHandle.h"
#include "voice/VoiceRecord.h"

// The own message: one fixed file, <writable>voice/recording.rd, overwritten by every new
// recording, and the per-frame timer that runs while it records.
class VoiceRecordingRecord : public VoiceRecord {
public:
    // Makes the voice folder when it is missing.
    explicit VoiceRecordingRecord(int id);

    // A plain record with the same message fields.
    std::unique_ptr<VoiceRecord> genVoiceRecord(int id) const;

    eng::TimerHandle entryId;
    // Seconds the button has been held.
    double elapse = 0;
};
