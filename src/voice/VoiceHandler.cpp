/*
 * Receives the voice engine's completion events as JSON and drives the two message flows onward.
 * For the own message, a finished recording leads to the upload and a finished upload to the
 * announcement in the room; for received ones, a finished download makes the record playable and a
 * finished playback takes it out of the queue. The state of the record decides whether a
 * completion still counts, since the message may have been cancelled or the queue emptied in the
 * meantime. Several paths end in playRecord(), which keeps the queue moving.
 */
#include "voice/VoiceHandler.h"

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/debug/ErrorTrap.h"
#include "core/event/EventUtils.h"
#include "core/message/JsonText.h"
#include "record/Record.h"
#include "sdk/gme/Consts.h"
#include "sdk/gme/GMEUtils.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventConfig.h"
#include "voice/VoiceRecordManager.h"

void VoiceHandler::handle(int eventType, const std::string& json) {
    Json event = JsonText::parse(json);
    if (!event.is_object()) event = Json::object();
    // An event without a whole-number result is no success.
    const auto field = event.find("result");
    // Example: {"result": "0"} holds a string, so it becomes -1 and takes the failure path, as
    // does unparsable text.
    const int result = field != event.end() && field->is_number_integer() ? field->get<int>() : -1;
    dump(event, "==>> eventType = " + std::to_string(eventType));
    switch (eventType) {
        case GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_RECORD_COMPLETE:
            onRecordComplete(result);
            break;
        case GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_UPLOAD_COMPLETE:
            onUploadComplete(result, event);
            break;
        case GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE:
            onDownloadComplete(result, event);
            break;
        case GMEUtils::ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE:
            onPlayComplete(result, event);
            break;
        default:
            printLog(GMEConsts::TAG, "==>> Unknown eventType = %d\nstrJson = %s", eventType, json.c_str());
    }
}

void VoiceHandler::logFailure(const char* name, int result) {
    printLog(GMEConsts::TAG, "%s: %d", name, result);
    // The log line is always written; the toast on screen appears only with a debug level above
    // 10.
    if (const ErrorTrap* trap = ErrorTrap::find(); trap && trap->getDebug() > 10)
        DisplayUtils::showToast(std::string(name) + ": " + std::to_string(result));
}

void VoiceHandler::onRecordComplete(int result) {
    GMEUtilsEx& gme = GMEUtilsEx::getInstance();
    if (result == 0) {
        // Only a message that was stopped and waits for its file is uploaded. A completion that
        // finds another state, for instance after a cancel, ends here without effect.
        if (gme.isWaitingUpload()) gme.enhanceUploadRecord();
        return;
    }
    logFailure("ITMG_MAIN_EVNET_TYPE_PTT_RECORD_COMPLETE", result);
    // Here the engine is told to stop and the outcome is logged; the state of the own message is
    // not changed by this branch.
    if (result == GMEUtils::RESULT_FORCE_STOP) {
        gme.printResult("Force StopRecording", GMEUtils::getInstance().StopRecording());
    } else if (result == GMEUtils::RESULT_TOO_SHORT) {
        // Arriving after the stop it finds the message waiting for its file, which will never
        // come: that message ends as too short as well.
        if (gme.isRecording()) {
            gme.enhanceCancelRecording(GMEConsts::CANCEL_REASON_LESS_MIN);
        } else if (gme.isWaitingUpload()) {
            gme.abandonRecord(GMEConsts::CANCEL_REASON_LESS_MIN);
        }
    } else {
        // No reason is passed, so the message ends with the stop event and not the cancel event.
        gme.abandonRecord(std::nullopt);
    }
}

void VoiceHandler::onUploadComplete(int result, const Json& event) {
    GMEUtilsEx& gme = GMEUtilsEx::getInstance();
    const std::string fileId = Record::text(event, "file_id");
    // A success without a file id counts as a failure, because there would be nothing for the room
    // to fetch. The logged result is then 0.
    if (result == 0 && !fileId.empty()) {
        gme.sendSpeak(fileId);
        gme.uploadComplete(fileId);
    } else {
        gme.uploadComplete(std::nullopt);
        logFailure("ITMG_MAIN_EVNET_TYPE_PTT_UPLOAD_COMPLETE", result);
    }
    // Runs after success and failure alike: received messages may have queued up while the own one
    // was in progress.
    gme.playRecord();
}

void VoiceHandler::onDownloadComplete(int result, const Json& event) {
    VoiceRecordManager& records = VoiceRecordManager::getInstance();
    // Null when the queue was emptied while the download ran.
    VoiceRecordManager::RecordPtr record = records.findWithFileId(Record::text(event, "file_id"));
    if (result != 0) {
        logFailure("ITMG_MAIN_EVNET_TYPE_PTT_DOWNLOAD_COMPLETE", result);
        // A message that cannot be fetched leaves the queue, so the later ones still play.
        if (record && record->state == VoiceRecord::DOWNLOADING) {
            // The path still is the one from genFileDir(), which contains the record's id, so
            // exactly this message is removed.
            records.removeWithFileDir(record->fileDir);
            GMEUtilsEx::getInstance().playRecord();
        }
        return;
    }
    // A repeated completion stops here; otherwise a record that is already playing would be set
    // back to IDLE.
    if (!record || record->state != VoiceRecord::DOWNLOADING) return;
    // From here on the record carries the path the engine reported, and onPlayComplete() finds it
    // by that path. The state turns IDLE, meaning ready, before playRecord() looks at the head.
    record->setFileDir(Record::text(event, "file_path"));
    record->state = VoiceRecord::IDLE;
    EventUtils::dispatchEvent(VOICE_EVENT_DOWNLOAD_COMPLETE, {{"voiceRecord", record->toJson()}});
    GMEUtilsEx::getInstance().playRecord();
}

void VoiceHandler::onPlayComplete(int result, const Json& event) {
    // Taken out before the event and before playRecord(), so the next message is the head by then.
    VoiceRecordManager::RecordPtr record =
        VoiceRecordManager::getInstance().removeWithFileDir(Record::text(event, "file_path"));
    if (result != 0) logFailure("ITMG_MAIN_EVNET_TYPE_PTT_PLAY_COMPLETE", result);
    if (!record) return;
    // INTERRUPT survives only with result 0, which lets listeners tell a broken-off message from
    // one played to its end. Example: an interrupted record with result 0 is reported with state
    // 6, with any other result as 0.
    if (result != 0 || record->state != VoiceRecord::INTERRUPT) record->state = VoiceRecord::IDLE;
    EventUtils::dispatchEvent(VOICE_EVENT_PLAY_COMPLETE, {{"voiceRecord", record->toJson()}});
    // Also after an interrupted message: while the own message runs this plays nothing, and
    // when the recording was already given up meanwhile, the next message must not wait.
    GMEUtilsEx::getInstance().playRecord();
}
