#pragma once

#include <memory>
#include <vector>

class GrpcBidiCall;

// The calls of destroyed services that gRPC had not finished with when their service went
// (cancelled, they did not end within the service's wait). Each is released, and so freed on
// the main thread, once gRPC is done with it: at the next sweep, and at the latest when this
// list ends. One that gRPC never finishes keeps itself alive rather than be freed under gRPC's
// threads. The manager's services share it; main thread only.
class GrpcLateCalls {
public:
    GrpcLateCalls() = default;
    ~GrpcLateCalls();
    GrpcLateCalls(const GrpcLateCalls&) = delete;
    GrpcLateCalls& operator=(const GrpcLateCalls&) = delete;

    void add(std::vector<std::shared_ptr<GrpcBidiCall>> calls);
    // Releases the calls gRPC is done with.
    void sweep();
    size_t size() const { return calls_.size(); }

private:
    std::vector<std::shared_ptr<GrpcBidiCall>> calls_;
};
