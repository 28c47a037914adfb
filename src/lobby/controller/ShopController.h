#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The shop of the lobby's gold store. This client shows no shop screens: each reply that reaches
// the controller is only logged.
// One per director (getInstance), main thread only.
class ShopController : public Service<ShopController> {
public:
    explicit ShopController(eng::Director& director);

    void processShopList(const Json& reply);
    void processShopBuy(const Json& reply);
    void processShopPay(const Json& reply);
    void updatePay(const Json& reply);

private:
    void note(const std::string& operation);
};
