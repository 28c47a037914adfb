/*
 * Wraps one service, obtained from the manager by server address, and turns its states and stream
 * events into receive, connect and close callbacks. Delegates and timers hold weak pointers, so
 * they do nothing once the wrapper is gone. Closing ends in destroy, which reports it once; closes
 * caused by errors are put off to the next tick.
 */
#include "core/message/NetGrpc.h"

#include "core/Global.h"
#include "core/message/MessageTimer.h"
#include "core/message/grpc/GrpcService.h"
#include "core/message/grpc/GrpcServiceManager.h"

namespace {

constexpr const char* kTag = "NETGRPC";

}  // namespace

std::shared_ptr<NetGrpc> NetGrpc::create(const std::string& server, const std::string& name,
                                         const std::string& certificate) {
    // A shared_ptr must own the object before open runs, since open takes a weak pointer to it;
    // inside the constructor that pointer would still be empty.
    std::shared_ptr<NetGrpc> net(
        new NetGrpc(server, name.empty() ? GrpcServiceManager::getInstance().nextClientName() : name));
    net->open(certificate);
    return net;
}

NetGrpc::NetGrpc(std::string server, std::string name) : server_(std::move(server)), name_(std::move(name)) {}

NetGrpc::~NetGrpc() {
    // Cleared first so that destroy releases the service without calling back an owner that is
    // dropping the wrapper.
    clearCallbacks();
    destroy(true);
}

void NetGrpc::open(const std::string& certificate) {
    printLog(kTag, "start connect:%s", server_.c_str());
    GrpcService& service = GrpcServiceManager::getInstance().createService(server_, certificate);
    service_ = &service;
    std::weak_ptr<NetGrpc> weak = weak_from_this();
    service.setStateDelegate([weak](int state) {
        if (auto self = weak.lock()) self->onState(state);
    });
    service.setProcessCount(PROCESS_COUNT);
}

void NetGrpc::clearCallbacks() {
    recvFunc_ = nullptr;
    connectFunc_ = nullptr;
    closeFunc_ = nullptr;
    closeRpcFunc_ = nullptr;
}

void NetGrpc::onState(int state) {
    // A callback may release the last outside owner, so this reference keeps the object alive
    // until the handler returns.
    std::shared_ptr<NetGrpc> keep = shared_from_this();
    switch (state) {
        case GrpcService::CONNECT:
            onConnect();
            break;
        case GrpcService::TRANSIENT_FAILURE:
            onTransientError();
            break;
        case GrpcService::SHUTDOWN:
            printLog(kTag, "Connect %s closed", server_.c_str());
            destroy(true);
            break;
        case GrpcService::CHANNEL_ERROR:
            printLog(kTag, "%s channel error", server_.c_str());
            nextClose(true);
            break;
        default:
            break;
    }
}

void NetGrpc::onConnect() {
    transient_ = false;
    // Counts over the wrapper's whole life: the first connection reports 1, a recovery after a
    // transient error 2.
    ++connectTimes_;
    connected_ = true;
    transientTimer_.cancel();
    printLog(kTag, "%s connect", server_.c_str());
    if (connectFunc_) tryCall(connectFunc_, name_, connectTimes_);
}

void NetGrpc::onTransientError() {
    printLog(kTag, "%s transient error", server_.c_str());
    transient_ = true;
    connected_ = false;
    // Repeated failures do not restart the wait, so it runs from the first one. Only a connection
    // cancels it before destroy reports the loss.
    if (transientTimer_.isActive()) return;
    std::weak_ptr<NetGrpc> weak = weak_from_this();
    transientTimer_ = MessageTimer::once(TRANSIENT_WAIT, [weak] {
        if (auto self = weak.lock()) self->destroy(false);
    });
}

void NetGrpc::registerStream(const std::string& method, int type, const std::string& initialData,
                             const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    // No call is opened during a transient failure or after destroy, and the caller is not told.
    if (transient_ || !service_) return;
    std::weak_ptr<NetGrpc> weak = weak_from_this();
    auto callback = [weak](int code, const std::string& bytes, const std::string& m) {
        if (auto self = weak.lock()) self->onStream(code, bytes, m);
    };
    if (!service_->openCall(method, initialData, type, callback, keys, values))
        printLog(kTag, "can't open call %s", method.c_str());
}

void NetGrpc::onStream(int code, const std::string& bytes, const std::string& method) {
    std::shared_ptr<NetGrpc> keep = shared_from_this();
    if (recvFunc_) tryCall(recvFunc_, code, bytes, method, name_);
    // A frame leaves the call open. A closed stream takes the whole connection down, while any
    // other code ends just this method's call.
    if (code == GrpcService::CODE_FRAME) return;
    if (code == GrpcService::CODE_STREAM_CLOSED) {
        printLog(kTag, "bidi stream closed");
        nextClose(true);
        return;
    }
    // Removal waits a tick because this code still runs inside the callback of the call being
    // removed.
    onNextTick([method](NetGrpc& self) {
        self.removeRpc(method);
        if (self.closeRpcFunc_) tryCall(self.closeRpcFunc_, method, self.name_);
    });
}

bool NetGrpc::sendStream(const std::string& method, const std::string& bytes) {
    if (transient_ || !service_) return false;
    if (!service_->send(method, bytes)) {
        printLog(kTag, "sendMsg error:%s", method.c_str());
        return false;
    }
    return true;
}

void NetGrpc::removeRpc(const std::string& method) {
    if (service_) service_->removeCall(method);
}

bool NetGrpc::checkRpcMethodExist(const std::string& method) const {
    return service_ && service_->hasCall(method);
}

void NetGrpc::updateStreamMetas(const std::string& method, const std::vector<std::string>& keys,
                                const std::vector<std::string>& values) {
    if (service_) service_->updateCallMetadata(method, keys, values);
}

void NetGrpc::onNextTick(std::function<void(NetGrpc&)> fn) {
    // Handles of timers that have fired are dropped here, so the list does not grow with every
    // finished call.
    std::erase_if(tickTimers_, [](const eng::TimerHandle& t) { return !t.isActive(); });
    std::weak_ptr<NetGrpc> weak = weak_from_this();
    tickTimers_.push_back(MessageTimer::once(0.f, [weak, fn = std::move(fn)] {
        if (auto self = weak.lock()) fn(*self);
    }));
}

void NetGrpc::nextClose(bool force) {
    connected_ = false;
    // The flag is inverted: nextClose(true) becomes destroy(false), a close the app did not ask
    // for.
    onNextTick([force](NetGrpc& self) { self.destroy(!force); });
}

void NetGrpc::destroy(bool closedByApp) {
    if (!service_) return;
    // From the destructor no owner is left and lock gives null, where shared_from_this would
    // throw.
    std::shared_ptr<NetGrpc> keep = weak_from_this().lock();
    // A newer wrapper may already hold a service under the same key; that one is not ours. With
    // no manager left, ours went with it.
    GrpcServiceManager* manager = GrpcServiceManager::find();
    if (manager && manager->getService(server_) == service_) manager->destroyService(server_);
    service_ = nullptr;
    connected_ = false;
    transientTimer_.cancel();
    // Runs last, with the service already cleared, so a callback that calls destroy again returns
    // at the first check.
    if (closeFunc_) tryCall(closeFunc_, name_, closedByApp, transient_);
}
