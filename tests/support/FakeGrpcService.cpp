/*
 * Stands in for a gRPC connection in memory: openCall stores a callback under its method name,
 * send decodes and records requests, and the emit functions run the stored callbacks directly.
 * reply() builds on emitFrame, emitBytes and emitCode in turn.
 */
#include "FakeGrpcService.h"

FakeGrpcService::FakeGrpcService(std::string srv, std::string cert, std::function<void(FakeGrpcService*)> onDestroy)
    : server(std::move(srv)), certificate(std::move(cert)), onDestroy_(std::move(onDestroy)) {}

FakeGrpcService::~FakeGrpcService() {
    if (onDestroy_) onDestroy_(this);
}

bool FakeGrpcService::openCall(const std::string& method, const std::string&, int type, StreamCallback callback,
                               const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    // A second call for an open method is refused and leaves the first callback in place.
    if (calls.count(method)) return false;
    calls[method] = Call{type, std::move(callback), keys, values};
    ++openCount;
    return true;
}

bool FakeGrpcService::send(const std::string& method, const std::string& bytes) {
    if (refuseSends || !calls.count(method)) return false;
    ConnectRequest request;
    // Bytes that do not parse as a ConnectRequest count as a failed send and are not recorded.
    if (!request.ParseFromString(bytes)) return false;
    sent.push_back(request);
    return true;
}

void FakeGrpcService::emitState(int state) {
    if (delegate_) delegate_(state);
}

void FakeGrpcService::emitCode(int code, const std::string& bytes, const std::string& method) {
    auto it = calls.find(method);
    if (it == calls.end()) return;
    // Copied because the callback may remove its own call, which would destroy the stored function
    // while it runs.
    StreamCallback cb = it->second.callback;
    cb(code, bytes, method);
}

void FakeGrpcService::emitBytes(const std::string& bytes) {
    emitCode(CODE_FRAME, bytes);
}

void FakeGrpcService::emitFrame(const ConnectResponse& response) {
    emitBytes(response.SerializeAsString());
}

void FakeGrpcService::reply(const std::string& requestId, const std::string& json, int status) {
    ConnectResponse r;
    r.set_requestid(requestId);
    r.set_statuscode(status);
    r.set_json(json);
    emitFrame(r);
}
