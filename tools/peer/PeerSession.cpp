#include "peer/PeerSession.h"

#include <vector>

namespace peer {

PeerSession::PeerSession(int id, std::map<std::string, std::string> metadata, FrameHandler onFrame, DoneHandler onDone)
    : id_(id), metadata_(std::move(metadata)), onFrame_(std::move(onFrame)), onDone_(std::move(onDone)) {}

std::shared_ptr<PeerSession> PeerSession::open(int id, std::map<std::string, std::string> metadata,
                                               FrameHandler onFrame, DoneHandler onDone) {
    std::shared_ptr<PeerSession> s(new PeerSession(id, std::move(metadata), std::move(onFrame), std::move(onDone)));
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
    StartRead(&readBuffer_);
}

void PeerSession::send(const std::string& bytes) {
    std::unique_lock lock(mutex_);
    if (finishing_) return;
    grpc::Slice slice(bytes);
    writes_.emplace_back(&slice, 1);
    if (writing_) return;
    writing_ = true;
    grpc::ByteBuffer* next = &writes_.front();
    lock.unlock();
    StartWrite(next);
}

void PeerSession::OnWriteDone(bool ok) {
    std::unique_lock lock(mutex_);
    writes_.pop_front();
    if (!ok) writes_.clear();
    if (!writes_.empty()) {
        grpc::ByteBuffer* next = &writes_.front();
        // Replies queued behind this one let it wait in gRPC's buffer; the last one flushes.
        const bool more = writes_.size() > 1;
        lock.unlock();
        StartWrite(next, more ? grpc::WriteOptions().set_buffer_hint() : grpc::WriteOptions());
        return;
    }
    writing_ = false;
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
    lock.unlock();
    Finish(status);
}

void PeerSession::OnCancel() {
    finish(grpc::Status::CANCELLED);
}

void PeerSession::OnDone() {
    std::shared_ptr<PeerSession> keep = std::move(self_);
    onDone_(id_);
}

}  // namespace peer
