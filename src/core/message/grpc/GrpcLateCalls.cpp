#include "core/message/grpc/GrpcLateCalls.h"

#include <chrono>

#include "core/Global.h"
#include "core/message/grpc/GrpcBidiCall.h"

namespace {

// How long the end of the list waits for each call still under way: cancelled calls end in
// moments unless gRPC itself is stuck.
constexpr auto kLastWait = std::chrono::milliseconds(500);

}  // namespace

GrpcLateCalls::~GrpcLateCalls() {
    for (const auto& call : calls_) {
        if (!call->waitDone(kLastWait)) printLog("NETGRPC", "a call gRPC never finished is left to it");
    }
    sweep();
}

void GrpcLateCalls::add(std::vector<std::shared_ptr<GrpcBidiCall>> calls) {
    calls_.insert(calls_.end(), std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
    sweep();
}

void GrpcLateCalls::sweep() {
    std::erase_if(calls_, [](const std::shared_ptr<GrpcBidiCall>& c) { return c->release(); });
}
