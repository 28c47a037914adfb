/*
 * Sets up the fixed file of the own message and can copy its fields into a plain record.
 */
#include "voice/VoiceRecordingRecord.h"

#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "sdk/gme/Consts.h"

VoiceRecordingRecord::VoiceRecordingRecord(int id) : VoiceRecord(id) {
    const auto& files = eng::Director::getInstance()->getService<eng::FileUtils>();
    const std::string dir = files.getWritablePath() + GMEConsts::DIR;
    files.createDirectory(dir);
    fileDir = dir + "recording.rd";
}

std::unique_ptr<VoiceRecord> VoiceRecordingRecord::genVoiceRecord(int id) const {
    // The copy has its own id but the same path, so the next recording overwrites the file it
    // points to. The timer and the held time are not carried over.
    auto copy = std::make_unique<VoiceRecord>(id);
    copy->guid = guid;
    copy->roomCode = roomCode;
    copy->fileId = fileId;
    copy->fileDir = fileDir;
    copy->bSize = bSize;
    copy->msDuration = msDuration;
    copy->state = state;
    return copy;
}
