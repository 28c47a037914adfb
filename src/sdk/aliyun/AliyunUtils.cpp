/*
 * Sends Alipay operations to the native class and reads the payment answer. Requests take one of
 * two paths, a plain direct request or one with a named slot per operation, and both first check
 * that the class is reached on this platform. A payment also passes through a wrapper callback
 * that reads and logs the status before the caller sees the answer.
 */
#include "sdk/aliyun/AliyunUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{AliyunUtils::ANDROID_CLASS, AliyunUtils::IOS_CLASS};

void send(const std::string& method, NativeParams params) {
    if (NativeCall::reaches(kClass)) NativeCall::directRequest(kClass, method, std::move(params));
}

// One live request per operation, under the operation's own slot.
void sendOneLive(const std::string& op, const std::string& method, NativeParams params) {
    // The slot is keyed by the operation, not the native method, so "payV2" and "pay" both use
    // "AliyunUtils.pay", and a new payment does not displace a share or a login.
    if (NativeCall::reaches(kClass)) NativeCall::directOneLive("AliyunUtils." + op, kClass, method, std::move(params));
}

std::string onPlatform(const char* android, const char* ios) {
    return NativeBridge::getInstance().isIOS() ? ios : android;
}

// The status as text: the SDK gives a text, some shells a number.
std::string statusText(const Json& status) {
    // A whole number 9000 and the text "9000" both give "9000". A fraction such as 9000.0, a null
    // or a flag gives the empty text, which can't equal the paid status.
    if (status.is_string()) return status.get<std::string>();
    if (status.is_number_integer()) return std::to_string(status.get<int64_t>());
    return "";
}

}  // namespace

AliyunUtils::PayResult AliyunUtils::readPayResult(const Json& retValue) {
    PayResult result;
    if (!retValue.is_object()) return result;
    const auto dic = retValue.find("resultDic");
    if (dic == retValue.end() || !dic->is_object()) return result;
    const auto status = dic->find("resultStatus");
    if (status == dic->end()) return result;
    result.status = statusText(*status);
    result.paid = result.status == STATUS_PAID;
    return result;
}

void AliyunUtils::registerApp(NativeParams params) {
    send("registerApp", std::move(params));
}

void AliyunUtils::auth(NativeParams params) {
    sendOneLive("auth", onPlatform("authV2", "auth"), std::move(params));
}

void AliyunUtils::pay(NativeParams params) {
    // The capture moves the caller's callback out before the wrapper takes its place in the same
    // field, so the wrapper calls the old callback and not itself. It is installed even when the
    // caller gave none, so the status is still logged.
    params.callback = [callback = std::move(params.callback)](const Json& ret, const Json& answer) {
        const PayResult result = readPayResult(ret);
        NativeBridge::log("alipay pay resultStatus: " + (result.status.empty() ? "(none)" : result.status) +
                          (result.paid ? " (paid, delivery awaits the server)" : " (not paid)"));
        // The caller gets the raw answer, not the PayResult, and has to run readPayResult itself
        // to learn whether the payment was made.
        if (callback) callback(ret, answer);
    };
    sendOneLive("pay", onPlatform("payV2", "pay"), std::move(params));
}

void AliyunUtils::payWithURL(NativeParams params) {
    send("payWithURL", std::move(params));
}

void AliyunUtils::isAPAppInstalled(NativeParams params) {
    send("isAPAppInstalled", std::move(params));
}

void AliyunUtils::openAPApp(NativeParams params) {
    send("openAPApp", std::move(params));
}

void AliyunUtils::shareImage(NativeParams params) {
    sendOneLive("shareImage", "shareImage", std::move(params));
}

void AliyunUtils::shareText(NativeParams params) {
    sendOneLive("shareText", "shareText", std::move(params));
}

void AliyunUtils::shareWeb(NativeParams params) {
    sendOneLive("shareWeb", "shareWeb", std::move(params));
}
