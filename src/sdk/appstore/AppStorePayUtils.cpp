#include "sdk/appstore/AppStorePayUtils.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same(AppStorePayUtils::CLASS);
constexpr const char* kSlot = "AppStorePayUtils.listener";

// The purchase messages the payment service reads: a whole-number `type`; for a transaction
// to verify its id and receipt as texts, for a failed payment its error code.
bool isWellFormed(const Json& message) {
    if (!message.is_object()) return false;
    const auto type = message.find("type");
    if (type == message.end() || !type->is_number_integer()) return false;
    const auto found = message.find("data");
    const Json data = found == message.end() ? Json() : *found;
    const auto isText = [&data](const char* key) { return data.contains(key) && data[key].is_string(); };
    if (*type == AppStorePayUtils::MessageType::PROCESS_TRANSACTIONS)
        return data.is_object() && isText("transactionId") && isText("receiptData") &&
               (!data.contains("orderInfo") || data["orderInfo"].is_string());
    if (*type == AppStorePayUtils::MessageType::PAY)
        return data.is_object() && data.contains("code") && data["code"].is_number_integer();
    return true;
}

void sendData(const char* method, const Json& record) {
    if (!NativeBridge::getInstance().isIOS()) return;
    NativeCall::direct(kClass, method, NativeParams{{{"data", record.is_null() ? Json::object() : record}}, nullptr});
}

}  // namespace

void AppStorePayUtils::addListener(NativeParams params) {
    // A message of another shape reaches the listener as a failed payment, never as a
    // transaction to deliver.
    if (params.callback) {
        params.callback = [callback = std::move(params.callback)](const Json& message, const Json& answer) {
            if (isWellFormed(message)) return callback(message, answer);
            NativeBridge::log("App Store purchase message malformed");
            callback(Json{{"type", MessageType::PAY},
                          {"data", {{"code", ErrorType::UNKNOWN}, {"msg", "malformed purchase message"}}}},
                     answer);
        };
    }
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
