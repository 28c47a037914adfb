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

FakeGrpcHub::~FakeGrpcHub() {
    GrpcServiceManager::getInstance().setFactory(nullptr);
}
