#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/util/Service.h"
#include "voice/VoiceRecord.h"

namespace eng {
class Director;
}

// The queue of received messages, in order of arrival; only its head ever plays. Also keeps
// the module-wide record counter. One per director (`voiceRecordManager`); main thread only.
class VoiceRecordManager : public Service<VoiceRecordManager> {
public:
    using RecordPtr = std::shared_ptr<VoiceRecord>;

    explicit VoiceRecordManager(eng::Director& director);

    // 1 for the first record made, one more for each further one.
    int nextRecordId() { return ++lastRecordId_; }

    void reset() { recordQueue_.clear(); }
    void push(RecordPtr record) { recordQueue_.push_back(std::move(record)); }
    RecordPtr pop();
    RecordPtr first() const { return recordQueue_.empty() ? nullptr : recordQueue_.front(); }
    bool isEmpty() const { return recordQueue_.empty(); }
    std::size_t size() const { return recordQueue_.size(); }

    RecordPtr findWithFileId(const std::string& fileId) const;
    RecordPtr findWithFileDir(const std::string& fileDir) const;
    // The first record with that path, taken out of the queue; null when there is none.
    RecordPtr removeWithFileDir(const std::string& fileDir);

private:
    std::deque<RecordPtr> recordQueue_;
    int lastRecordId_ = 0;
};
