#include "sdk/aliyun/AliyunPhoneUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{AliyunPhoneUtils::ANDROID_CLASS, AliyunPhoneUtils::IOS_CLASS};

// A string field, empty when missing or of another type.
std::string textField(const Json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool AliyunPhoneUtils::isSupported() {
    return NativeBridge::getInstance().hasBridge();
}

void AliyunPhoneUtils::setAuthSDKInfo(NativeParams params) {
    NativeCall::plain(kClass, "setAuthSDKInfo", std::move(params));
}

void AliyunPhoneUtils::simSupportedIsOK(NativeParams params) {
    NativeCall::plain(kClass, "simSupportedIsOK", std::move(params));
}

void AliyunPhoneUtils::checkDeviceCellularDataEnable(NativeParams params) {
    NativeCall::plain(kClass, "checkDeviceCellularDataEnable", std::move(params));
}

void AliyunPhoneUtils::getLoginTokenWithTimeout(NativeParams params) {
    NativeCall::plain(kClass, "getLoginTokenWithTimeout", std::move(params));
}

void AliyunPhoneUtils::accelerateVerifyWithTimeout(NativeParams params) {
    NativeCall::plain(kClass, "accelerateVerifyWithTimeout", std::move(params));
}

void AliyunPhoneUtils::getVerifyTokenWithTimeout(NativeParams params) {
    NativeCall::plain(kClass, "getVerifyTokenWithTimeout", std::move(params));
}

bool AliyunPhoneUtils::readResult(const Json& retValue) {
    if (!retValue.is_object()) return false;
    const auto it = retValue.find("result");
    return it != retValue.end() && it->is_boolean() && it->get<bool>();
}

AliyunPhoneUtils::LoginToken AliyunPhoneUtils::readLoginToken(const Json& retValue) {
    LoginToken out;
    if (!retValue.is_object() || textField(retValue, "result") != "ok") return out;
    out.token = textField(retValue, "token");
    if (!out.token.empty()) {
        out.kind = LoginToken::Kind::Token;
        return out;
    }
    const auto code = retValue.find("resultCode");
    const bool quiet =
        code != retValue.end() && ((code->is_number_integer() && code->get<int64_t>() == CODE_QUIET) ||
                                   (code->is_string() && code->get<std::string>() == std::to_string(CODE_QUIET)));
    out.kind = quiet ? LoginToken::Kind::Quiet : LoginToken::Kind::NoToken;
    return out;
}
