#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/core/Node.h"

class VoiceMicButton;
class VoiceRecordingHintNode;
class VoiceSpeakerNode;

// What a room screen shows of voice messages: the push-to-talk button, a speaking indicator
// beside every seat, and the recording hint. Built from the set-up's `voiceNodeProps`
// {roomCode, recording {wpos, guid | uid, recorderIconSize, recorderIconImagePath},
// players [{wpos, guid | uid}]}; positions are world points. Listens to the voice events
// while it is on the tree. Main thread only.
class VoiceNode : public eng::Node {
public:
    static constexpr const char* TEXT_UPLOADING = "语音上传中, 一下就好";
    static constexpr const char* TEXT_CANCEL_MANUAL = "取消录音";
    static constexpr const char* TEXT_CANCEL_LESS_MIN = "录音时间小于1秒";
    static constexpr const char* TEXT_CANCEL_MORE_MAX = "录音时间大于60秒";

    struct Seat {
        eng::Vec2 wpos;
        std::string guid;
    };

    explicit VoiceNode(const Json& props);

    void setPlayers(const Json& players);
    void enterPlayer(const Json& player);
    void exitPlayer(const Json& guid);
    void setMicButton(const Json& recording);
    void playSpeaker(const Json& guid);
    void stopSpeaker(const Json& guid);

    const Json& roomCode() const { return roomCode_; }
    const std::vector<Seat>& players() const { return players_; }
    const std::vector<VoiceSpeakerNode*>& speakers() const { return speakers_; }
    VoiceMicButton& micButton() const { return *micButton_; }
    VoiceRecordingHintNode& recordingHint() const { return *recordingHint_; }

    // The seat record's id: `uid` when it has one, else `guid`, as text.
    static std::string seatId(const Json& record);

protected:
    void onEnter() override;
    void onExit() override;

private:
    static Seat seatOf(const Json& record);
    int seatIndex(const std::string& guid) const;
    void addSpeaker(const Seat& seat);
    void placeChildren();
    void registerListeners();
    void onPress();
    void onStopRecording();
    void onCancelRecording(const Json& data);

    Json roomCode_;
    std::vector<Seat> players_;
    std::vector<VoiceSpeakerNode*> speakers_;
    Seat recording_;
    Json recordingRecord_;
    VoiceMicButton* micButton_ = nullptr;
    VoiceRecordingHintNode* recordingHint_ = nullptr;
};
