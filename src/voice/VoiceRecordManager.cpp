/*
 * Keeps received messages in arrival order and finds them by the keys the engine's completions
 * carry, the file id or the path. Records are shared, so a caller can go on using one that has
 * left the queue.
 */
#include "voice/VoiceRecordManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Director.h"

VoiceRecordManager::VoiceRecordManager(eng::Director& director) : Service(director) {}

VoiceRecordManager::RecordPtr VoiceRecordManager::pop() {
    if (recordQueue_.empty()) return nullptr;
    RecordPtr head = std::move(recordQueue_.front());
    recordQueue_.pop_front();
    return head;
}

VoiceRecordManager::RecordPtr VoiceRecordManager::findWithFileId(const std::string& fileId) const {
    // When the same file id is queued twice, the earliest record is found.
    auto it =
        std::find_if(recordQueue_.begin(), recordQueue_.end(), [&](const RecordPtr& r) { return r->fileId == fileId; });
    return it == recordQueue_.end() ? nullptr : *it;
}

VoiceRecordManager::RecordPtr VoiceRecordManager::findWithFileDir(const std::string& fileDir) const {
    auto it = std::find_if(recordQueue_.begin(), recordQueue_.end(),
                           [&](const RecordPtr& r) { return r->fileDir == fileDir; });
    return it == recordQueue_.end() ? nullptr : *it;
}

VoiceRecordManager::RecordPtr VoiceRecordManager::removeWithFileDir(const std::string& fileDir) {
    auto it = std::find_if(recordQueue_.begin(), recordQueue_.end(),
                           [&](const RecordPtr& r) { return r->fileDir == fileDir; });
    // An unknown path leaves the queue untouched, as for a completion that arrives after reset().
    if (it == recordQueue_.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator and drops the queue's own reference.
    RecordPtr found = *it;
    recordQueue_.erase(it);
    return found;
}
