#pragma once

#include <memory>
#include <vector>

#include "FakeGrpcService.h"

// While it lives, every platform gRPC service the system makes on the director current at its
// making is a FakeGrpcService.
class FakeGrpcHub {
public:
    FakeGrpcHub();
    ~FakeGrpcHub();
    FakeGrpcHub(const FakeGrpcHub&) = delete;
    FakeGrpcHub& operator=(const FakeGrpcHub&) = delete;

    // The services not yet destroyed, oldest first.
    const std::vector<FakeGrpcService*>& services() const { return *live_; }
    FakeGrpcService* latest() const { return live_->empty() ? nullptr : live_->back(); }
    int created() const { return created_; }

private:
    std::shared_ptr<std::vector<FakeGrpcService*>> live_ = std::make_shared<std::vector<FakeGrpcService*>>();
    int created_ = 0;
};
