#include "core/message/grpc/GrpcBidiCall.h"

#include <grpcpp/support/byte_buffer.h>

#include "core/message/grpc/GrpcService.h"

namespace {

std::string bytesOf(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::string out;
    if (!buffer.Dump(&slices).ok()) return out;
    out.reserve(buffer.Length());
    for (const grpc::Slice& s : slices) out.append(reinterpret_cast<const char*>(s.begin()), s.size());
    return out;
}

}  // namespace

GrpcBidiCall::GrpcBidiCall(Sink sink) : sink_(std::move(sink)) {}

std::shared_ptr<GrpcBidiCall> GrpcBidiCall::start(grpc::GenericStub& stub, const std::string& method,
                                                  const Metadata& metadata, const std::string& initialData, Sink sink) {
    std::shared_ptr<GrpcBidiCall> call(new GrpcBidiCall(std::move(sink)));
    call->self_ = call;
    // A stream opened while the channel is still connecting (or reconnecting) waits for it
    // instead of failing at once; the channel's states tell the owner how that goes.
    call->context_.set_wait_for_ready(true);
    for (const auto& [key, value] : metadata) call->context_.AddMetadata(key, value);
    stub.PrepareBidiStreamingCall(&call->context_, method, grpc::StubOptions(), call.get());
    // The hold keeps the call open for writes until reading has ended or it is cancelled.
    call->AddHold();
    call->StartRead(&call->readBuffer_);
    if (!initialData.empty()) call->write(initialData);
    call->StartCall();
    return call;
}

bool GrpcBidiCall::write(const std::string& bytes) {
    grpc::ByteBuffer* next = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        grpc::Slice slice(bytes);
        writes_.emplace_back(&slice, 1);
        if (!writing_) {
            writing_ = true;
            next = &writes_.front();
        }
    }
    if (next) StartWrite(next);
    return true;
}

void GrpcBidiCall::OnWriteDone(bool ok) {
    grpc::ByteBuffer* next = nullptr;
    bool more = false;
    {
        std::lock_guard lock(mutex_);
        writes_.pop_front();
        if (!ok) closed_ = true;
        if (!closed_ && !writes_.empty()) {
            next = &writes_.front();
            more = writes_.size() > 1;
        } else {
            writing_ = false;
        }
    }
    // A frame with more queued behind it may wait in gRPC's buffer for them, so a burst goes
    // out in few writes; the last one queued is never hinted, and it flushes the rest.
    if (next) StartWrite(next, more ? grpc::WriteOptions().set_buffer_hint() : grpc::WriteOptions());
}

void GrpcBidiCall::OnReadDone(bool ok) {
    if (!ok) {
        stopWriting();
        return;
    }
    sink_(GrpcService::CODE_FRAME, bytesOf(readBuffer_));
    StartRead(&readBuffer_);
}

void GrpcBidiCall::stopWriting() {
    bool release = false;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        release = !holdReleased_;
        holdReleased_ = true;
    }
    if (release) RemoveHold();
}

void GrpcBidiCall::cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    context_.TryCancel();
    stopWriting();
}

void GrpcBidiCall::OnDone(const grpc::Status& status) {
    bool report = false;
    {
        std::lock_guard lock(mutex_);
        report = !cancelled_;
    }
    if (report) {
        const int code = status.ok() ? GrpcService::CODE_STREAM_CLOSED : static_cast<int>(status.error_code());
        sink_(code, status.error_message());
    }
    std::lock_guard lock(mutex_);
    done_ = true;
    doneCv_.notify_all();
}

bool GrpcBidiCall::waitDone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return doneCv_.wait_for(lock, timeout, [this] { return done_; });
}

bool GrpcBidiCall::isDone() {
    std::lock_guard lock(mutex_);
    return done_;
}

bool GrpcBidiCall::release() {
    std::lock_guard lock(mutex_);
    if (!done_) return false;
    self_.reset();  // never the last reference: the caller holds one
    return true;
}
