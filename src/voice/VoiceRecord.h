#pragma once

#include <cstdint>
#include <string>

#include "core/Json.h"

// One voice message: the own one being recorded or sent, or one received from the room.
// Main thread only.
class VoiceRecord {
public:
    // One set of states for the own message and for received ones.
    enum STATE {
        IDLE = 0,            // own: nothing in progress; received: downloaded, ready to play
        PLAYING = 1,         // received: being played
        UPLOADING = 2,       // own: upload running
        DOWNLOADING = 3,     // received: download running
        RECORDING = 4,       // own: the microphone records
        WAITING_UPLOAD = 5,  // own: stopped, the engine completes the file
        INTERRUPT = 6,       // received: stopped because the player began to record
    };

    // `id` comes from the module-wide counter (VoiceRecordManager::nextRecordId).
    explicit VoiceRecord(int id) : id_(id) {}
    virtual ~VoiceRecord() = default;

    int getId() const { return id_; }

    // Stores the path and reads the file's size and length from the engine.
    void setFileDir(const std::string& path);
    void initInfo();
    // When no path is set: <writable>voice/<room>_<sender>_<seconds>_<id>.rd. Room code and
    // sender come from the server, so only their letters and digits go into the name.
    void genFileDir();

    // The record as event data: {__id__, guid, roomCode, fileId, fileDir, bSize, msDuration, state}.
    Json toJson() const;

    // Letters and digits of a text, the rest dropped.
    static std::string fileNamePart(const std::string& text);

    std::string guid;
    std::string roomCode;
    std::string fileId;
    std::string fileDir;
    int64_t bSize = 0;
    int64_t msDuration = 0;
    STATE state = IDLE;

private:
    int id_;
};
