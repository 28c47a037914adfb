#include "platform/PlatformTelma.h"

#include "platform/PlatformConfig.h"
#include "sdk/mwone/MWOneSdkUtils.h"

PlatformTelma::PlatformTelma() : StoreChannelAdapter(PLT_AUTHTYPE_TELMA) {}

void PlatformTelma::pay(const std::string& payData, const Json&) {
    std::optional<Json> order = decodeOrder(payData);
    if (!order) return;
    (*order)["extuid"] = openId();
    if (order->contains("sign")) (*order)["telmaSignature"] = (*order)["sign"];
    sendPay(Json{{"data", std::move(*order)}});
}

void PlatformTelma::paid(const Json& data) {
    completeTransaction(data);
}

void PlatformTelma::checkPay() {
    MWOneSdkUtils::checkPay({{{"data", {{"openId", openId()}}}}, [](const Json& answer, const Json&) {
                                 if (!answer.is_object() || answer.value("result", Json()) != true) return;
                                 if (answer.contains("data") && answer["data"].is_object())
                                     completeTransaction(answer["data"]);
                             }});
}

std::optional<std::string> PlatformTelma::getPayExtra() {
    return Json{{"openid", openId()}}.dump();
}
