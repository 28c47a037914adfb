#include "core/message/grpc/GrpcServiceManager.h"

#include "core/Global.h"
#include "core/message/grpc/GrpcChannelService.h"
#include "core/message/grpc/GrpcLateCalls.h"
#include "engine/core/Director.h"

GrpcServiceManager::GrpcServiceManager() : late_(std::make_shared<GrpcLateCalls>()) {}

// The services first, each out of the map before it goes (as destroyService does), so that a
// callback run by a teardown sees it gone; their late calls then wait in the list.
GrpcServiceManager::~GrpcServiceManager() {
    while (!services_.empty()) destroyService(services_.begin()->first);
}

GrpcService& GrpcServiceManager::createService(const std::string& server, const std::string& certificate) {
    destroyService(server);
    std::unique_ptr<GrpcService> service =
        factory_ ? factory_(server, certificate)
                 : std::make_unique<GrpcChannelService>(server, certificate, currentPoster(), late_);
    GrpcService& ref = *service;
    services_[server] = std::move(service);
    return ref;
}

void GrpcServiceManager::destroyService(const std::string& server) {
    auto it = services_.find(server);
    if (it == services_.end()) return;
    // Out of the map first: a callback run by the service's teardown sees it gone.
    std::unique_ptr<GrpcService> service = std::move(it->second);
    services_.erase(it);
}

GrpcService* GrpcServiceManager::getService(const std::string& server) const {
    auto it = services_.find(server);
    return it == services_.end() ? nullptr : it->second.get();
}

void GrpcServiceManager::setFactory(Factory factory) {
    factory_ = std::move(factory);
}

void GrpcServiceManager::setPoster(Poster poster) {
    poster_ = std::move(poster);
}

GrpcServiceManager::Poster GrpcServiceManager::currentPoster() const {
    if (poster_) return poster_;
    // The queue of the director alive when the service is made. The poster holds it weakly,
    // so reports that come in after that director is gone are dropped, not run on freed memory.
    eng::Director* director = eng::Director::getInstance();
    if (!director) {
        printLog("NETGRPC", "no director: network reports will be dropped");
        return [](std::function<void()>) {};
    }
    return director->getPoster();
}
