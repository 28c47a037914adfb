#include "FakeGrpcHub.h"

#include <algorithm>

#include "core/message/grpc/GrpcServiceManager.h"

FakeGrpcHub::FakeGrpcHub() {
    GrpcServiceManager::getInstance().setFactory([this](const std::string& server, const std::string& certificate) {
        ++created_;
        std::weak_ptr<std::vector<FakeGrpcService*>> live = live_;
        auto service = std::make_unique<FakeGrpcService>(server, certificate, [live](FakeGrpcService* gone) {
            if (auto l = live.lock()) l->erase(std::remove(l->begin(), l->end(), gone), l->end());
        });
        live_->push_back(service.get());
        return std::unique_ptr<GrpcService>(std::move(service));
    });
}

// The director may be gone first: its manager went with it, and with it the factory.
FakeGrpcHub::~FakeGrpcHub() {
    if (GrpcServiceManager* manager = GrpcServiceManager::find()) manager->setFactory(nullptr);
}
