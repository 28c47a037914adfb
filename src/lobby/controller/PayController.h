#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Store payments. This client checks no store receipts: the reply that reaches the controller is
// only logged.
// One per director (getInstance), main thread only.
class PayController : public Service<PayController> {
public:
    explicit PayController(eng::Director& director);

    void processAppstorePay(const Json& reply, const std::string& requestId);

private:
    void note(const std::string& operation);
};
