/*
 * Runs one bidirectional gRPC stream as a callback reactor that owns itself from open() until
 * OnDone. Reads loop one frame at a time into the frame handler, while send() queues outgoing
 * frames and OnWriteDone starts the next, so one write is in flight at a time. The mutex guards
 * the queue and the finishing flags, and it is released before gRPC is called. An ending stream
 * takes no new frames and calls Finish once, after the write in flight is done.
 */
#include "peer/PeerSession.h"

#include <vector>

namespace peer {

PeerSession::PeerSession(int id, std::map<std::string, std::string> metadata, Limits limits, FrameHandler onFrame,
                         DoneHandler onDone)
    : id_(id),
      metadata_(std::move(metadata)),
      limits_(limits),
      onFrame_(std::move(onFrame)),
      onDone_(std::move(onDone)) {}

std::shared_ptr<PeerSession> PeerSession::open(int id, std::map<std::string, std::string> metadata, Limits limits,
                                               FrameHandler onFrame, DoneHandler onDone) {
    std::shared_ptr<PeerSession> s(
        new PeerSession(id, std::move(metadata), limits, std::move(onFrame), std::move(onDone)));
    // The object holds a reference to itself, so it outlives every caller's pointer until gRPC
    // reports OnDone.
    s->self_ = s;
    s->StartSendInitialMetadata();
    s->StartRead(&s->readBuffer_);
    return s;
}

void PeerSession::OnReadDone(bool ok) {
    if (!ok) {
        // The client is done sending (or gone): end the stream normally.
        finish(grpc::Status::OK);
        return;
    }
    std::vector<grpc::Slice> slices;
    std::string bytes;
    if (readBuffer_.Dump(&slices).ok()) {
        for (const grpc::Slice& s : slices) bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
    }
    onFrame_(*this, bytes);
    // Reading again only after the handler returns keeps frames in order and the buffer free for
    // reuse.
    StartRead(&readBuffer_);
}

PeerSession::SendResult PeerSession::send(const std::string& bytes) {
    std::unique_lock lock(mutex_);
    if (finishing_) return SendResult::Finishing;
    if (!fits(bytes.size())) {
        overflowLocked();
        if (!writing_) finishLocked(lock);
        return SendResult::Overflow;
    }
    grpc::Slice slice(bytes);
    writes_.emplace_back(&slice, 1);
    queuedBytes_ += bytes.size();
    if (writing_) return SendResult::Queued;
    writing_ = true;
    // gRPC keeps this pointer until OnWriteDone, so the front frame must stay in the queue until
    // then.
    grpc::ByteBuffer* next = &writes_.front();
    lock.unlock();
    StartWrite(next);
    return SendResult::Queued;
}

std::size_t PeerSession::queuedBytes() const {
    std::lock_guard lock(mutex_);
    return queuedBytes_;
}

// An empty queue takes any frame, so one frame larger than the byte limit still goes out.
bool PeerSession::fits(std::size_t bytes) const {
    if (writes_.empty()) return true;
    // The frame being written still counts: with maxBytes 100 and 80 queued, a frame of 30 is
    // refused, one of 20 fits.
    return writes_.size() < limits_.maxFrames && queuedBytes_ + bytes <= limits_.maxBytes;
}

// Keeps only the frame gRPC is writing (it cannot be taken back) and ends the stream once
// that one is out.
void PeerSession::overflowLocked() {
    const std::size_t keep = writing_ ? 1 : 0;
    while (writes_.size() > keep) {
        queuedBytes_ -= writes_.back().Length();
        writes_.pop_back();
    }
    finishing_ = true;
    finalStatus_ = grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                                "the client does not read: more than " + std::to_string(limits_.maxBytes) +
                                    " bytes or " + std::to_string(limits_.maxFrames) + " frames waiting");
}

void PeerSession::OnWriteDone(bool ok) {
    std::unique_lock lock(mutex_);
    queuedBytes_ -= writes_.front().Length();
    writes_.pop_front();
    if (!ok) {
        writes_.clear();
        queuedBytes_ = 0;
    }
    if (!writes_.empty()) {
        grpc::ByteBuffer* next = &writes_.front();
        // Replies queued behind this one let it wait in gRPC's buffer; the last one flushes.
        const bool more = writes_.size() > 1;
        lock.unlock();
        StartWrite(next, more ? grpc::WriteOptions().set_buffer_hint() : grpc::WriteOptions());
        return;
    }
    writing_ = false;
    // A finish() asked for during a write lands here, once the frames queued before it have gone
    // out.
    if (finishing_) finishLocked(lock);
}

void PeerSession::finish(const grpc::Status& status) {
    std::unique_lock lock(mutex_);
    if (finishing_) return;
    finishing_ = true;
    finalStatus_ = status;
    if (!writing_) finishLocked(lock);
}

void PeerSession::finishLocked(std::unique_lock<std::mutex>& lock) {
    if (finished_) return;
    finished_ = true;
    const grpc::Status status = finalStatus_;
    // Finish can lead to OnDone and the object's destruction, so the status is copied and the
    // mutex released first.
    lock.unlock();
    Finish(status);
}

void PeerSession::OnCancel() {
    finish(grpc::Status::CANCELLED);
}

void PeerSession::OnDone() {
    // The local reference keeps the object alive while the done handler runs.
    std::shared_ptr<PeerSession> keep = std::move(self_);
    onDone_(id_);
}

}  // namespace peer
