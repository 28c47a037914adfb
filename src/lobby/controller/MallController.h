#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The mall: goods, limits, adverts, orders and regions. Its screens come with the mall's issue, so its replies are only
// noted for now. One per director (getInstance), main thread only.
class MallController {
public:
    static MallController& getInstance();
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

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
