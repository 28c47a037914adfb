/*
 * Turns a room's voice push into a queued record and starts its download. The record then waits as
 * DOWNLOADING until VoiceHandler receives the engine's completion.
 */
#include "voice/message/VoiceWatcher.h"

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "record/Record.h"
#include "sdk/gme/Consts.h"
#include "sdk/gme/GMEUtils.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventConfig.h"
#include "voice/VoiceRecordManager.h"

void VoiceWatcher::registerHandlers() {
    MessageCenter::getInstance().registerHandler(
        GROUP, &GrpcDefines::room_voice,
        [](int, const Json& reply, const Json&, const std::string&) { onRoomVoice(reply); });
}

void VoiceWatcher::onRoomVoice(const Json& body) {
    if (!body.is_object()) return;
    const Json* uri = table::get(body, "uri");
    const Json* room = table::get(body, "room.code");
    const std::string fileId = uri ? Record::asText(*uri) : std::string();
    const std::string roomCode = room ? Record::asId(*room) : std::string();
    const std::string ownRoom = Record::asId(GMEUtilsEx::getInstance().roomCode());
    // The empty room code is tested on its own because two empty codes would compare equal, and a
    // push without a room would pass before any room was set up.
    if (fileId.empty() || roomCode.empty() || roomCode != ownRoom) {
        printLog(GMEConsts::TAG, "==>> room_voice dropped: room %s, own room %s", roomCode.c_str(), ownRoom.c_str());
        return;
    }
    VoiceRecordManager& records = VoiceRecordManager::getInstance();
    auto record = std::make_shared<VoiceRecord>(records.nextRecordId());
    record->fileId = fileId;
    record->guid = Record::id(body, "sender");
    record->roomCode = roomCode;
    // The completion handler ignores records in any other state.
    record->state = VoiceRecord::DOWNLOADING;
    // Needs the room code and the sender set above, as both go into the file name.
    record->genFileDir();
    // Queued before the download starts, so that its completion can find the record by file id.
    records.push(record);
    GMEUtils::getInstance().DownloadRecordedFile(record->fileId, record->fileDir);
    EventUtils::dispatchEvent(VOICE_EVENT_DOWNLOADING, {{"voiceRecord", record->toJson()}});
}
