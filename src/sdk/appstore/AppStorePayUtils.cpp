#include "sdk/appstore/AppStorePayUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same(AppStorePayUtils::CLASS);
constexpr const char* kSlot = "AppStorePayUtils.listener";

void sendData(const char* method, const Json& record) {
    if (!NativeBridge::getInstance().isIOS()) return;
    NativeCall::direct(kClass, method, NativeParams{{{"data", record.is_null() ? Json::object() : record}}, nullptr});
}

}  // namespace

void AppStorePayUtils::addListener(NativeParams params) {
    NativeCall::listener(kSlot, kClass, "addListener", std::move(params));
}

void AppStorePayUtils::removeListener(NativeParams params) {
    NativeCall::remove(kSlot, kClass, "removeListener", std::move(params));
}

void AppStorePayUtils::getProducts(const Json& record) {
    sendData("getProducts", record);
}

void AppStorePayUtils::completePay(const Json& record) {
    // The native method carries this spelling.
    sendData("comletePay", record);
}

void AppStorePayUtils::checkTransactions(const Json& record) {
    sendData("checkTransactions", record);
}

void AppStorePayUtils::pay(const Json& record) {
    sendData("pay", record);
}
