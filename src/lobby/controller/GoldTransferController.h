#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Gold transfers between players. This client shows no transfer screens: each reply that reaches
// the controller is only logged.
// One per director (getInstance), main thread only.
class GoldTransferController : public Service<GoldTransferController> {
public:
    explicit GoldTransferController(eng::Director& director);

    void processItemTransferInfo(const Json& reply);
    void doItemTransferReply(const Json& reply);

private:
    void note(const std::string& operation);
};
