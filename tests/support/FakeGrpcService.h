#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "connector.pb.h"
#include "core/message/grpc/GrpcService.h"

// A platform gRPC service that runs nothing: it records the calls opened and the frames
// sent (decoded with the generated classes), and the test drives channel states and
// incoming frames, which reach the callbacks at once on the calling (main) thread.
class FakeGrpcService : public GrpcService {
public:
    struct Call {
        int type = 0;
        StreamCallback callback;
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };

    FakeGrpcService(std::string server, std::string certificate, std::function<void(FakeGrpcService*)> onDestroy);
    ~FakeGrpcService() override;

    void setStateDelegate(StateDelegate delegate) override { delegate_ = std::move(delegate); }
    void setProcessCount(int count) override { processCount = count; }
    bool openCall(const std::string& method, const std::string& initialData, int type, StreamCallback callback,
                  const std::vector<std::string>& keys, const std::vector<std::string>& values) override;
    bool send(const std::string& method, const std::string& bytes) override;
    void removeCall(const std::string& method) override { calls.erase(method); }
    bool hasCall(const std::string& method) const override { return calls.count(method) != 0; }
    void updateCallMetadata(const std::string&, const std::vector<std::string>&,
                            const std::vector<std::string>&) override {}

    // Test side.
    void emitState(int state);
    void emitCode(int code, const std::string& bytes = {},
                  const std::string& method = "/ClientConnectorService/connect");
    void emitFrame(const ConnectResponse& response);
    void emitBytes(const std::string& bytes);
    // Answers the last sent request with that id: the envelope with the body text `json`.
    void reply(const std::string& requestId, const std::string& json, int status = 0);

    std::string server;
    std::string certificate;
    int processCount = 0;
    bool refuseSends = false;
    std::map<std::string, Call> calls;
    std::vector<ConnectRequest> sent;
    int openCount = 0;

private:
    StateDelegate delegate_;
    std::function<void(FakeGrpcService*)> onDestroy_;
};
