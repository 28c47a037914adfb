#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/message/grpc/GrpcService.h"
#include "core/message/grpc/GrpcServiceManager.h"

namespace grpc {
class Channel;
template <class R, class W>
class TemplatedGenericStub;
class ByteBuffer;
}  // namespace grpc

class GrpcBidiCall;
class GrpcInbox;
class GrpcLateCalls;

// The real gRPC service: one grpc++ channel to "host:port" (TLS with the given PEM roots,
// else plain text) and its bidirectional calls on the generic stub. A watcher thread follows
// the channel's states; every report reaches the main thread through the poster. Calls still
// under way when it is destroyed go to `late` (the manager's list; without one, a list of its
// own).
class GrpcChannelService : public GrpcService {
public:
    GrpcChannelService(const std::string& server, const std::string& certificate, GrpcServiceManager::Poster poster,
                       std::shared_ptr<GrpcLateCalls> late = nullptr);
    ~GrpcChannelService() override;

    void setStateDelegate(StateDelegate delegate) override;
    void setProcessCount(int count) override;
    bool openCall(const std::string& method, const std::string& initialData, int type, StreamCallback callback,
                  const std::vector<std::string>& keys, const std::vector<std::string>& values) override;
    bool send(const std::string& method, const std::string& bytes) override;
    void removeCall(const std::string& method) override;
    bool hasCall(const std::string& method) const override;
    void updateCallMetadata(const std::string& method, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values) override;

    // Whether gRPC accepts the pair as call metadata (lower-case key, printable value).
    static bool isLegalMetadata(const std::string& key, const std::string& value);

private:
    struct Call {
        uint64_t id;
        std::shared_ptr<GrpcBidiCall> call;
        StreamCallback callback;
        bool ended = false;
    };
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    void watchStates();
    void onEvent(int kind, uint64_t callId, int code, const std::string& bytes);

    std::shared_ptr<grpc::Channel> channel_;
    std::unique_ptr<grpc::TemplatedGenericStub<grpc::ByteBuffer, grpc::ByteBuffer>> stub_;
    std::shared_ptr<GrpcInbox> inbox_;
    std::shared_ptr<GrpcLateCalls> late_;
    std::map<std::string, Call> calls_;
    // Removed calls, until gRPC is done with them and they are released here.
    std::vector<std::shared_ptr<GrpcBidiCall>> removed_;
    std::map<std::string, Metadata> pendingMetadata_;
    StateDelegate delegate_;
    uint64_t nextCallId_ = 1;
    std::atomic<bool> stopping_{false};
    std::thread watcher_;
};
