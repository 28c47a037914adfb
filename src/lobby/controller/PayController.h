#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// Store payments; the receipts are checked with the payment issue, so the reply is only noted for now.
// One per director (getInstance), main thread only.
class PayController {
public:
    static PayController& getInstance();
    explicit PayController(eng::Director& director);

    void processAppstorePay(const Json& reply, const std::string& requestId);

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
