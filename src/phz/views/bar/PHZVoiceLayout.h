#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

namespace phz {

// The voice seat of private-room tables: at the first round start it starts the room's voice
// chat, once for as long as the table lives, with a speaker point for every seat and the
// hold-to-talk point at the bottom right. Gold tables and timed matches have no voice.
class PHZVoiceLayout : public BaseNode {
public:
    static constexpr const char* EVENT_TAG = "PHZ_VOICE";
    static constexpr const char* VOICE_MODULE = "voice.run";
    static constexpr float kRecordRight = 60.f;
    static constexpr float kWideRecordRight = 95.f;
    static constexpr float kRecordUp = 100.f;

    PHZVoiceLayout();

    void showVoice();
    bool started() const { return started_; }
    // The record VOICE_EVENT_INIT carries, without the parent and callback tickets.
    static Json voiceRecord();

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    bool started_ = false;
};

}  // namespace phz
