#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The shop of the lobby's gold store; its screens come with the mall's issue, so its replies are only noted for now.
// One per director (getInstance), main thread only.
class ShopController {
public:
    static ShopController& getInstance();
    explicit ShopController(eng::Director& director);

    void processShopList(const Json& reply);
    void processShopBuy(const Json& reply);
    void processShopPay(const Json& reply);
    void updatePay(const Json& reply);

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
