#include "core/message/grpc/GrpcChannelService.h"

#include <chrono>
#include <vector>

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/security/credentials.h>

#include "core/Global.h"
#include "core/message/grpc/GrpcBidiCall.h"
#include "core/message/grpc/GrpcInbox.h"
#include "core/message/grpc/GrpcLateCalls.h"

namespace {

constexpr auto kWatchSlice = std::chrono::milliseconds(20);
constexpr auto kCallDrainTimeout = std::chrono::milliseconds(2000);

std::shared_ptr<grpc::ChannelCredentials> credentialsFor(const std::string& certificate) {
    if (certificate.empty()) return grpc::InsecureChannelCredentials();
    grpc::SslCredentialsOptions options;
    options.pem_root_certs = certificate;
    return grpc::SslCredentials(options);
}

void releaseDone(std::vector<std::shared_ptr<GrpcBidiCall>>& calls) {
    std::erase_if(calls, [](const std::shared_ptr<GrpcBidiCall>& c) { return c->release(); });
}

}  // namespace

GrpcChannelService::GrpcChannelService(const std::string& server, const std::string& certificate,
                                       GrpcServiceManager::Poster poster, std::shared_ptr<GrpcLateCalls> late)
    : inbox_(std::make_shared<GrpcInbox>(std::move(poster))),
      late_(late ? std::move(late) : std::make_shared<GrpcLateCalls>()) {
    grpc::ChannelArguments args;
    // Every service gets its own connection, so destroying one never disturbs another.
    args.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    channel_ = grpc::CreateCustomChannel(server, credentialsFor(certificate), args);
    stub_ = std::make_unique<grpc::GenericStub>(channel_);
    inbox_->setHandler([this](const GrpcInbox::Event& e) { onEvent(e.kind, e.callId, e.code, e.bytes); });
    watcher_ = std::thread([this] { watchStates(); });
}

GrpcChannelService::~GrpcChannelService() {
    inbox_->setHandler(nullptr);
    stopping_ = true;
    if (watcher_.joinable()) watcher_.join();
    for (auto& [method, call] : calls_) {
        call.call->cancel();
        removed_.push_back(call.call);
    }
    for (const auto& call : removed_) {
        if (!call->waitDone(kCallDrainTimeout)) printLog("NETGRPC", "a call did not end in time");
    }
    late_->add(std::exchange(removed_, {}));
}

void GrpcChannelService::watchStates() {
    // A channel starts idle; on loopback it may be connected before this thread first looks.
    grpc_connectivity_state last = GRPC_CHANNEL_IDLE;
    grpc_connectivity_state now = channel_->GetState(true);
    while (!stopping_) {
        if (now != last) {
            last = now;
            inbox_->push({GrpcInbox::STATE, 0, static_cast<int>(now), {}});
        }
        if (channel_->WaitForStateChange(last, std::chrono::system_clock::now() + kWatchSlice))
            now = channel_->GetState(false);
    }
}

void GrpcChannelService::onEvent(int kind, uint64_t callId, int code, const std::string& bytes) {
    if (kind == GrpcInbox::STATE) {
        if (delegate_) {
            StateDelegate delegate = delegate_;
            delegate(code);
        }
        return;
    }
    for (auto& [method, call] : calls_) {
        if (call.id != callId) continue;
        if (kind == GrpcInbox::END) call.ended = true;
        // Copies: the callback may remove the call or destroy this service.
        StreamCallback callback = call.callback;
        const std::string name = method;
        callback(code, bytes, name);
        return;
    }
}

void GrpcChannelService::setStateDelegate(StateDelegate delegate) {
    delegate_ = std::move(delegate);
}

void GrpcChannelService::setProcessCount(int count) {
    inbox_->setBatch(count);
}

bool GrpcChannelService::isLegalMetadata(const std::string& key, const std::string& value) {
    if (key.empty() || key.rfind("grpc-", 0) == 0) return false;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    const bool binary = key.size() > 4 && key.compare(key.size() - 4, 4, "-bin") == 0;
    if (binary) return true;
    for (char c : value) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

bool GrpcChannelService::openCall(const std::string& method, const std::string& initialData, int type,
                                  StreamCallback callback, const std::vector<std::string>& keys,
                                  const std::vector<std::string>& values) {
    if (type != CALL_BIDI_STREAM) {
        printLog("NETGRPC", "call type %d is not supported", type);
        return false;
    }
    if (calls_.count(method) || keys.size() != values.size()) return false;
    Metadata metadata;
    auto pending = pendingMetadata_.find(method);
    if (pending != pendingMetadata_.end()) {
        metadata = std::move(pending->second);
        pendingMetadata_.erase(pending);
    } else {
        for (size_t i = 0; i < keys.size(); ++i) metadata.emplace_back(keys[i], values[i]);
    }
    for (const auto& [key, value] : metadata) {
        if (!isLegalMetadata(key, value)) {
            printLog("NETGRPC", "metadata key %s is refused", key.c_str());
            return false;
        }
    }
    const uint64_t id = nextCallId_++;
    std::weak_ptr<GrpcInbox> inbox = inbox_;
    auto sink = [inbox, id](int code, std::string bytes) {
        if (auto in = inbox.lock())
            in->push({code == CODE_FRAME ? GrpcInbox::FRAME : GrpcInbox::END, id, code, std::move(bytes)});
    };
    calls_[method] =
        Call{id, GrpcBidiCall::start(*stub_, method, metadata, initialData, std::move(sink)), std::move(callback)};
    return true;
}

bool GrpcChannelService::send(const std::string& method, const std::string& bytes) {
    auto it = calls_.find(method);
    if (it == calls_.end() || it->second.ended) return false;
    return it->second.call->write(bytes);
}

void GrpcChannelService::removeCall(const std::string& method) {
    auto it = calls_.find(method);
    if (it == calls_.end()) return;
    it->second.call->cancel();
    releaseDone(removed_);
    late_->sweep();
    removed_.push_back(it->second.call);
    calls_.erase(it);
}

bool GrpcChannelService::hasCall(const std::string& method) const {
    return calls_.count(method) != 0;
}

void GrpcChannelService::updateCallMetadata(const std::string& method, const std::vector<std::string>& keys,
                                            const std::vector<std::string>& values) {
    if (keys.size() != values.size()) return;
    Metadata metadata;
    for (size_t i = 0; i < keys.size(); ++i) metadata.emplace_back(keys[i], values[i]);
    pendingMetadata_[method] = std::move(metadata);
}
