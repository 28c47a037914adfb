#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/support/client_callback.h>

// One bidirectional call on grpc++'s generic stub, carrying raw bytes. Its reactions run on
// gRPC's threads and report through `sink` (code 0 with a frame, then once the end code).
// It keeps itself alive until gRPC is done with it and its owner calls release(): the call's
// context holds the channel, and the last channel let go on one of gRPC's own threads can
// tear down the completion queue that thread is polling. So the last reference is always
// dropped by the owner, on the main thread.
class GrpcBidiCall : public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
public:
    using Sink = std::function<void(int code, std::string bytes)>;
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<GrpcBidiCall> start(grpc::GenericStub& stub, const std::string& method,
                                               const Metadata& metadata, const std::string& initialData, Sink sink);

    // Queues a frame; false once the call can take no more.
    bool write(const std::string& bytes);
    // Ends the call without reporting its end.
    void cancel();
    // Waits for gRPC to finish with the call; false on time-out.
    bool waitDone(std::chrono::milliseconds timeout);
    bool isDone();
    // Once gRPC is done with the call, gives up its hold on itself (the owner's reference is
    // then the last one) and returns true; false while the call is still running.
    bool release();

    void OnReadDone(bool ok) override;
    void OnWriteDone(bool ok) override;
    void OnDone(const grpc::Status& status) override;

private:
    explicit GrpcBidiCall(Sink sink);
    void stopWriting();

    grpc::ClientContext context_;
    grpc::ByteBuffer readBuffer_;
    Sink sink_;
    std::mutex mutex_;
    std::condition_variable doneCv_;
    std::deque<grpc::ByteBuffer> writes_;
    bool writing_ = false;
    bool closed_ = false;
    bool holdReleased_ = false;
    bool cancelled_ = false;
    bool done_ = false;
    std::shared_ptr<GrpcBidiCall> self_;
};
