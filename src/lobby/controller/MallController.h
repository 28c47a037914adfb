#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The mall: goods, limits, adverts, orders and regions. This client shows no mall screens: each
// reply and request that reaches the controller is only logged.
// One per director (getInstance), main thread only.
class MallController : public Service<MallController> {
public:
    explicit MallController(eng::Director& director);

    void processMallGoodsData(const Json& reply);
    void processGetAds(const Json& reply);
    void processGetOrder(const Json& reply);
    void processPayOK(const Json& reply);
    void processRegionInfo(const Json& reply);
    void processGoodsInfoData(const Json& reply);
    void processUserLimitInfo(const Json& reply, const std::string& requestId);
    void processUserActivity(const Json& reply, const std::string& requestId);
    void openMallByRegion(const Json& region);
    // The pay item and the count take their defaults when absent.
    void sendBuyAlert(const Json& goodsInfo, const Json& payItem = nullptr, const Json& count = nullptr,
                      const Json& callback = nullptr);

private:
    void note(const std::string& operation);
};
