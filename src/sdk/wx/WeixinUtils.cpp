/*
 * Wraps the native WeChat calls and reads their answers. The request methods pass their parameters
 * on through one of two helpers: send for a plain request, sendOneLive for one that replaces its
 * predecessor of the same method. The read functions take the answer a callback got and turn a
 * malformed one into false or nothing instead of throwing.
 */
#include "sdk/wx/WeixinUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{WeixinUtils::ANDROID_CLASS, WeixinUtils::IOS_CLASS};
const NativeClass kAndroidOnly{WeixinUtils::ANDROID_CLASS, ""};

// Works on its own copy and overwrites a checkSignature the caller set; the other fields and the
// callback stay.
NativeParams signedParams(NativeParams params) {
    params.fields["checkSignature"] = true;
    return params;
}

void send(const NativeClass& cls, const char* method, NativeParams params) {
    NativeCall::directRequest(cls, method, std::move(params));
}

// The key holds the method name, so a new "WeixinUtils.pay" silences an earlier pay but leaves a
// pending auth or shareText alone.
void sendOneLive(const char* method, NativeParams params, bool persistent = false) {
    NativeCall::directOneLive(std::string("WeixinUtils.") + method, kClass, method, std::move(params), persistent);
}

// `resp.errCode` as a whole number; nothing when the answer has no `resp` with an `errCode`,
// and a code that is no whole number reads as -1, a failure.
std::optional<int64_t> errCodeOf(const Json& retValue) {
    if (!retValue.is_object()) return std::nullopt;
    const auto resp = retValue.find("resp");
    if (resp == retValue.end() || !resp->is_object()) return std::nullopt;
    const auto code = resp->find("errCode");
    if (code == resp->end()) return std::nullopt;
    // A text "0" or a fractional 0.0 gives -1 too, so only a true integer 0 can count as success.
    return code->is_number_integer() ? code->get<int64_t>() : -1;
}

}  // namespace

void WeixinUtils::registerApp(NativeParams params) {
    send(kClass, "registerApp", signedParams(std::move(params)));
}

void WeixinUtils::isWXAppInstalled(NativeParams params) {
    send(kClass, "isWXAppInstalled", signedParams(std::move(params)));
}

void WeixinUtils::auth(NativeParams params) {
    sendOneLive("auth", signedParams(std::move(params)));
}

void WeixinUtils::pay(NativeParams params) {
    sendOneLive("pay", signedParams(std::move(params)));
}

void WeixinUtils::shareImage(NativeParams params) {
    sendOneLive("shareImage", signedParams(std::move(params)));
}

void WeixinUtils::shareText(NativeParams params) {
    sendOneLive("shareText", std::move(params));
}

void WeixinUtils::shareWeb(NativeParams params) {
    sendOneLive("shareWeb", std::move(params));
}

void WeixinUtils::shareMiniProgram(NativeParams params) {
    sendOneLive("shareMiniProgram", std::move(params));
}

void WeixinUtils::launchMiniProgram(NativeParams params) {
    send(kClass, "launchMiniProgram", std::move(params));
}

void WeixinUtils::addReqListener(NativeParams params) {
    sendOneLive("addReqListener", std::move(params), true);
}

void WeixinUtils::queryBaseReq(NativeParams params) {
    send(kAndroidOnly, "queryBaseReq", std::move(params));
}

void WeixinUtils::openWXApp(NativeParams params) {
    send(kClass, "openWXApp", std::move(params));
}

bool WeixinUtils::readInstalled(const Json& retValue) {
    if (!retValue.is_object()) return false;
    const auto it = retValue.find("isInstalled");
    return it != retValue.end() && it->is_boolean() && it->get<bool>();
}

std::optional<std::string> WeixinUtils::readAuthCode(const Json& retValue) {
    // An empty optional also differs from 0, so an answer without errCode ends here, and
    // at("resp") below cannot fail.
    if (errCodeOf(retValue) != 0) return std::nullopt;
    const Json& resp = retValue.at("resp");
    const auto code = resp.find("code");
    if (code == resp.end() || !code->is_string() || code->get<std::string>().empty()) return std::nullopt;
    return code->get<std::string>();
}

WeixinUtils::PayResult WeixinUtils::readPayResult(const Json& retValue) {
    const std::optional<int64_t> code = errCodeOf(retValue);
    // errCode 0 gives {true, false}, -2 gives {false, true}, and an answer without one gives
    // {false, false}, so a caller must not take "not paid" for "failed".
    return {code == 0, code.has_value() && *code != 0};
}
