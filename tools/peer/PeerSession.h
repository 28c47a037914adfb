#pragma once

#include <cstddef>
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
//
// Frames wait in a queue while the client is slow to read. The queue is bounded: a frame that
// would take it past `Limits` (while something is already queued) ends the stream with
// RESOURCE_EXHAUSTED instead; the frames still waiting are dropped, the one gRPC is writing
// goes out first.
class PeerSession : public grpc::ServerGenericBidiReactor {
public:
    using FrameHandler = std::function<void(PeerSession&, const std::string& bytes)>;
    using DoneHandler = std::function<void(int id)>;

    struct Limits {
        std::size_t maxBytes = 32u * 1024 * 1024;
        std::size_t maxFrames = 4096;
    };
    enum class SendResult { Queued, Finishing, Overflow };

    static std::shared_ptr<PeerSession> open(int id, std::map<std::string, std::string> metadata, Limits limits,
                                             FrameHandler onFrame, DoneHandler onDone);

    int id() const { return id_; }
    const std::map<std::string, std::string>& metadata() const { return metadata_; }
    // The connection's scenario state; touched only from the frame handler and fault commands.
    std::string state;
    // The player the stream logged in as (from the login reply), or one the rooms gave it.
    std::string guid;

    // Finishing: the stream is ending and the frame was not queued. Overflow: the frame
    // would have passed the limits, and the stream now ends with RESOURCE_EXHAUSTED.
    SendResult send(const std::string& bytes);
    // The bytes of the frames queued, the one being written included.
    std::size_t queuedBytes() const;
    // Ends the stream with `status` once the queued frames are out.
    void finish(const grpc::Status& status);

    void OnReadDone(bool ok) override;
    void OnWriteDone(bool ok) override;
    void OnCancel() override;
    void OnDone() override;

private:
    PeerSession(int id, std::map<std::string, std::string> metadata, Limits limits, FrameHandler onFrame,
                DoneHandler onDone);
    bool fits(std::size_t bytes) const;
    void overflowLocked();
    void finishLocked(std::unique_lock<std::mutex>& lock);

    int id_;
    std::map<std::string, std::string> metadata_;
    Limits limits_;
    FrameHandler onFrame_;
    DoneHandler onDone_;
    grpc::ByteBuffer readBuffer_;
    mutable std::mutex mutex_;
    std::deque<grpc::ByteBuffer> writes_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool finishing_ = false;
    bool finished_ = false;
    grpc::Status finalStatus_;
    std::shared_ptr<PeerSession> self_;
};

}  // namespace peer
