#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"
#include "sdk/NativeBridge.h"

namespace eng {
class Director;
}

// Carries a money order's pay data from the server to the phone's wallets (WeChat, Alipay)
// or the edition's channel, and reports App Store transactions back to the server. The lobby's
// start registers its pay listener with the channel. Receipts never reach the log in the clear.
// One per director (getInstance), main thread only.
class PayController : public Service<PayController> {
public:
    static constexpr int PLT_PAY_WECHAT = 101;
    static constexpr int PLT_PAY_ALIPAY = 102;
    static constexpr int PLT_PAY_APPSTORE = 103;
    static constexpr const char* PAY_FAILED = "支付失败";
    static constexpr const char* APPSTORE_ERROR = "请求appstore支付错误";

    explicit PayController(eng::Director& director);

    // Hands the channel's adapter the listener of its purchase messages (the adapter keeps one).
    void registerPayListener();
    void processRMBPay(int payKind, const Json& orderReply);
    void wechatPay(const std::string& payData);
    void alipay(const std::string& payData);
    // Decode a payment order's data and hand it to WeChat or Alipay with `onAnswer` told the
    // wallet's answer; data that is no record is logged and handed to nobody (false). The mall
    // and the item shop pay through these.
    static bool handToWechat(const std::string& payData, NativeCallback onAnswer);
    static bool handToAlipay(const std::string& payData, NativeCallback onAnswer);
    void checkAppstorePay(const Json& transaction);
    void processAppstorePay(const Json& reply, const std::string& requestId);
    // The channel's purchase messages {payType, data}.
    void onPayMessage(const Json& message);
    // How many receipt reports wait for their reply.
    size_t waitingReports() const { return parked_.size(); }

private:
    struct Report {
        std::string transactionId;
        std::string orderNo;
    };
    // The order number of the last money order's pay data, or "".
    std::string rememberedOrderNo() const;
    void payFailed() const;

    std::optional<std::string> payData_;
    std::map<std::string, Report> parked_;
};
