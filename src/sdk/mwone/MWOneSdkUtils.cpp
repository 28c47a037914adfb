#include "sdk/mwone/MWOneSdkUtils.h"

#include <string>

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same(MWOneSdkUtils::CLASS);

bool isText(const Json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string();
}

// An answer record the adapters can read: {type, result} with their types, a text `msg` when
// there is one, and for a successful login or payment the `data` they take from it.
bool isWellFormed(const Json& ret) {
    if (!ret.is_object() || !isText(ret, "type")) return false;
    const auto result = ret.find("result");
    if (result == ret.end() || !result->is_boolean()) return false;
    const auto msg = ret.find("msg");
    if (msg != ret.end() && !msg->is_string() && !msg->is_null()) return false;
    if (!result->get<bool>()) return true;
    const std::string type = ret["type"].get<std::string>();
    const auto data = ret.find("data");
    if (type == MWOneSdkUtils::SDK_TYPE_LOGIN)
        return data != ret.end() && data->is_object() && isText(*data, "openId") && isText(*data, "authToken");
    if (type == MWOneSdkUtils::SDK_TYPE_PAY) return data != ret.end() && data->is_object();
    return true;
}

// The caller's callback sees a malformed answer as a failure of its own operation: a broken
// answer must never pass for a login, a payment or a "quit".
NativeParams checked(NativeParams params, const char* kind) {
    if (!params.callback) return params;
    params.callback = [kind, callback = std::move(params.callback)](const Json& ret, const Json& answer) {
        if (isWellFormed(ret)) return callback(ret, answer);
        NativeBridge::log(std::string("channel SDK answer malformed (") + kind + ")");
        callback(Json{{"type", kind}, {"result", false}, {"msg", "malformed SDK answer"}}, answer);
    };
    return params;
}

}  // namespace

void MWOneSdkUtils::init(NativeParams params) {
    NativeCall::plain(kClass, "init", checked(std::move(params), SDK_TYPE_INIT));
}

void MWOneSdkUtils::login(NativeParams params) {
    NativeCall::oneLive("MWOneSdkUtils.login", kClass, "login", checked(std::move(params), SDK_TYPE_LOGIN), false);
}

void MWOneSdkUtils::pay(NativeParams params) {
    NativeCall::oneLive("MWOneSdkUtils.pay", kClass, "pay", checked(std::move(params), SDK_TYPE_PAY), true);
}

void MWOneSdkUtils::switchAccount(NativeParams params) {
    NativeCall::plain(kClass, "switchAccount", checked(std::move(params), SDK_TYPE_SWITCH));
}

void MWOneSdkUtils::checkPay(NativeParams params) {
    NativeCall::plain(kClass, "checkPay", checked(std::move(params), SDK_TYPE_CHECKPAY));
}

void MWOneSdkUtils::completePay(NativeParams params) {
    NativeCall::plain(kClass, "completePay", checked(std::move(params), SDK_TYPE_COMPLETEPAY));
}

void MWOneSdkUtils::exitGame(NativeParams params) {
    NativeCall::plain(kClass, "exitGame", checked(std::move(params), SDK_TYPE_EXIT));
}

void MWOneSdkUtils::report(NativeParams params) {
    NativeCall::plain(kClass, "report", checked(std::move(params), SDK_TYPE_REPORT));
}

void MWOneSdkUtils::custom(NativeParams params) {
    NativeCall::plain(kClass, "custom", checked(std::move(params), SDK_TYPE_CUSTOM));
}

void MWOneSdkUtils::realName(NativeParams params) {
    NativeCall::plain(kClass, "realName", checked(std::move(params), SDK_TYPE_REALNAME));
}

void MWOneSdkUtils::openRealName(NativeParams params) {
    NativeCall::plain(kClass, "openRealName", checked(std::move(params), SDK_TYPE_OPENREALNAME));
}
