/*
 * Passes a decoded order with the user's record to sendPay, and stops quietly when decoding fails.
 */
#include "platform/PlatformOskra.h"

#include "platform/PlatformConfig.h"

PlatformOskra::PlatformOskra() : StoreChannelAdapter(PLT_AUTHTYPE_OSKRA) {}

void PlatformOskra::pay(const std::string& payData, const Json& user) {
    std::optional<Json> order = decodeOrder(payData);
    if (!order) return;
    // Copied, not renamed: the order leaves with both keys, and without orderAmount an existing
    // amount stays.
    if (order->contains("orderAmount")) (*order)["amount"] = (*order)["orderAmount"];
    sendPay(Json{{"data", std::move(*order)}, {"user", user}});
}
