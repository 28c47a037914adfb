#include "sdk/mwone/MWOneSdkUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same(MWOneSdkUtils::CLASS);

}  // namespace

void MWOneSdkUtils::init(NativeParams params) {
    NativeCall::plain(kClass, "init", std::move(params));
}

void MWOneSdkUtils::login(NativeParams params) {
    NativeCall::oneLive("MWOneSdkUtils.login", kClass, "login", std::move(params), false);
}

void MWOneSdkUtils::pay(NativeParams params) {
    NativeCall::oneLive("MWOneSdkUtils.pay", kClass, "pay", std::move(params), true);
}

void MWOneSdkUtils::switchAccount(NativeParams params) {
    NativeCall::plain(kClass, "switchAccount", std::move(params));
}

void MWOneSdkUtils::checkPay(NativeParams params) {
    NativeCall::plain(kClass, "checkPay", std::move(params));
}

void MWOneSdkUtils::completePay(NativeParams params) {
    NativeCall::plain(kClass, "completePay", std::move(params));
}

void MWOneSdkUtils::exitGame(NativeParams params) {
    NativeCall::plain(kClass, "exitGame", std::move(params));
}

void MWOneSdkUtils::report(NativeParams params) {
    NativeCall::plain(kClass, "report", std::move(params));
}

void MWOneSdkUtils::custom(NativeParams params) {
    NativeCall::plain(kClass, "custom", std::move(params));
}

void MWOneSdkUtils::realName(NativeParams params) {
    NativeCall::plain(kClass, "realName", std::move(params));
}

void MWOneSdkUtils::openRealName(NativeParams params) {
    NativeCall::plain(kClass, "openRealName", std::move(params));
}
