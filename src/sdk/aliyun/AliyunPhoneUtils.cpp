/*
 * Forwards carrier-login operations to one native class under their own method names, moving the
 * caller's parameters along and keeping no state between calls. Answers come back through the
 * caller's callback, which can hand the value to the two readers here; these turn loose JSON into
 * a flag or a LoginToken without touching the bridge.
 */
#include "sdk/aliyun/AliyunPhoneUtils.h"

#include "record/Record.h"
#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{AliyunPhoneUtils::ANDROID_CLASS, AliyunPhoneUtils::IOS_CLASS};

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
    return Record::boolean(retValue, "result");
}

AliyunPhoneUtils::LoginToken AliyunPhoneUtils::readLoginToken(const Json& retValue) {
    LoginToken out;
    // Leaving here keeps the default kind Failed, so an answer that is no object, or whose result
    // is not "ok", never yields a token.
    if (!retValue.is_object() || Record::text(retValue, "result") != "ok") return out;
    // A token is a text: a number there is no token, not one to be read as its digits.
    const Json& token = Record::field(retValue, "token");
    if (token.is_string()) out.token = token.get<std::string>();
    // An empty text counts as no token: {"result":"ok","token":""} goes on to the code check.
    if (!out.token.empty()) {
        out.kind = LoginToken::Kind::Token;
        return out;
    }
    const Json* code = Record::find(retValue, "resultCode");
    // The pointer is tested first because the code may be missing. With 700001 the kind is Quiet;
    // without a code it is NoToken.
    const bool quiet = code && Record::toInt64(*code) == CODE_QUIET;
    out.kind = quiet ? LoginToken::Kind::Quiet : LoginToken::Kind::NoToken;
    return out;
}
