#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/support/byte_buffer.h>

namespace peer {

// One client stream on the peer: reads ConnectRequest frames and hands them to `onFrame`,
// writes whatever bytes it is given (protobuf or not), and ends with a chosen status.
// Runs on gRPC's threads; keeps itself alive until gRPC is done with it.
class PeerSession : public grpc::ServerGenericBidiReactor {
public:
    using FrameHandler = std::function<void(PeerSession&, const std::string& bytes)>;
    using DoneHandler = std::function<void(int id)>;

    static std::shared_ptr<PeerSession> open(int id, std::map<std::string, std::string> metadata, FrameHandler onFrame,
                                             DoneHandler onDone);

    int id() const { return id_; }
    const std::map<std::string, std::string>& metadata() const { return metadata_; }
    // The connection's scenario state; touched only from the frame handler and fault commands.
    std::string state;

    void send(const std::string& bytes);
    // Ends the stream with `status` once the queued frames are out.
    void finish(const grpc::Status& status);

    void OnReadDone(bool ok) override;
    void OnWriteDone(bool ok) override;
    void OnCancel() override;
    void OnDone() override;

private:
    PeerSession(int id, std::map<std::string, std::string> metadata, FrameHandler onFrame, DoneHandler onDone);
    void finishLocked(std::unique_lock<std::mutex>& lock);

    int id_;
    std::map<std::string, std::string> metadata_;
    FrameHandler onFrame_;
    DoneHandler onDone_;
    grpc::ByteBuffer readBuffer_;
    std::mutex mutex_;
    std::deque<grpc::ByteBuffer> writes_;
    bool writing_ = false;
    bool finishing_ = false;
    bool finished_ = false;
    grpc::Status finalStatus_;
    std::shared_ptr<PeerSession> self_;
};

}  // namespace peer
