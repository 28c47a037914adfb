/*
 * Scripts the payment methods of one ScriptedNativeSide so that each payment ends as the test
 * chose. A pay call is counted, its order number is read, outcomeOf() picks the result, and the
 * reply goes out through the side. WeChat and Alipay reply on the session of the call itself,
 * while the store replies on the session its listener registered, so addListener has to come
 * before a store message can arrive.
 */
#include "support/platform/StandInWallets.h"

#include "peer/PeerMallStore.h"
#include "sdk/aliyun/AliyunUtils.h"
#include "sdk/appstore/AppStorePayUtils.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

// Json::value() throws on anything but an object, so params of another type give null instead.
Json dataOf(const ScriptedNativeSide::Call& call) {
    const Json& params = call.params();
    return params.is_object() ? params.value("data", Json()) : Json();
}

// A missing key or a value that is not a string gives "", so an order without a number takes the
// fallback outcome.
std::string textOf(const Json& record, const char* key) {
    if (!record.is_object() || !record.contains(key) || !record[key].is_string()) return {};
    return record[key].get<std::string>();
}

}  // namespace

// The scripts capture this object, so it must outlive every call the side may still receive for
// them.
StandInWallets::StandInWallets(ScriptedNativeSide& side, Settle settle) : settle_(std::move(settle)) {
    const bool ios = side.platformName() == "ios";
    auto bind = [this](void (StandInWallets::*pay)(const ScriptedNativeSide::Call&, ScriptedNativeSide&)) {
        return [this, pay](const ScriptedNativeSide::Call& call, ScriptedNativeSide& s) { (this->*pay)(call, s); };
    };
    side.script(ios ? WeixinUtils::IOS_CLASS : WeixinUtils::ANDROID_CLASS, "pay", bind(&StandInWallets::wechat));
    side.script(ios ? AliyunUtils::IOS_CLASS : AliyunUtils::ANDROID_CLASS, ios ? "pay" : "payV2",
                bind(&StandInWallets::alipay));
    if (!ios) return;
    const char* store = AppStorePayUtils::CLASS;
    // Registering is not answered at once; the session is kept for later messages, and a newer
    // listener replaces it.
    side.script(store, "addListener", [this](const ScriptedNativeSide::Call& call, ScriptedNativeSide&) {
        listenerSession_ = call.session();
    });
    side.script(store, "pay", bind(&StandInWallets::storePay));
    // Finishing an unknown or already finished transaction changes nothing.
    side.script(store, "comletePay", [this](const ScriptedNativeSide::Call& call, ScriptedNativeSide&) {
        unfinished_.erase(textOf(dataOf(call), "transactionId"));
    });
    side.script(store, "checkTransactions", [this](const ScriptedNativeSide::Call&, ScriptedNativeSide& s) {
        // Each transaction is a copy, so blanking its order below leaves unfinished_ intact. The
        // receipt is still sent.
        for (auto [id, transaction] : unfinished_) {
            if (forgetOrders_) transaction["orderInfo"] = "";
            storeMessage(s, {{"type", AppStorePayUtils::MessageType::PROCESS_TRANSACTIONS}, {"data", transaction}});
        }
    });
    side.provide(store, "getProducts");
    side.provide(store, "removeListener");
}

StandInWallets::Outcome StandInWallets::outcomeOf(const std::string& orderNo) const {
    const auto it = outcomes_.find(orderNo);
    return it == outcomes_.end() ? fallback_ : it->second;
}

// The order is settled before the answer goes out, so an app that asks the server on success finds
// it paid. settle_ must be callable whenever an outcome is Paid. The codes are 0 for paid, -1 for
// failed and -2 for cancelled.
void StandInWallets::wechat(const ScriptedNativeSide::Call& call, ScriptedNativeSide& side) {
    ++asked_;
    const std::string orderNo = textOf(call.params(), "orderNo");
    const Outcome outcome = outcomeOf(orderNo);
    if (outcome == Outcome::Paid) settle_(orderNo);
    const int code = outcome == Outcome::Paid ? 0 : outcome == Outcome::Failed ? WECHAT_FAILED : WECHAT_CANCELLED;
    side.answer(call.session(), {{"resp", {{"errCode", code}}}});
}

// Same order of steps as wechat(), but the result is a text status: "9000", "4000" or "6001".
void StandInWallets::alipay(const ScriptedNativeSide::Call& call, ScriptedNativeSide& side) {
    ++asked_;
    const std::string orderNo = textOf(call.params(), "orderNo");
    const Outcome outcome = outcomeOf(orderNo);
    if (outcome == Outcome::Paid) settle_(orderNo);
    const char* status = outcome == Outcome::Paid     ? ALIPAY_PAID
                         : outcome == Outcome::Failed ? ALIPAY_FAILED
                                                      : ALIPAY_CANCELLED;
    side.answer(call.session(), {{"resultDic", {{"resultStatus", status}}}});
}

// The order sits one level deeper here, under params.data, with its number in orderInfo. settle_
// is not called: a paid order yields a receipt, not a settlement.
void StandInWallets::storePay(const ScriptedNativeSide::Call& call, ScriptedNativeSide& side) {
    ++asked_;
    const Json order = dataOf(call);
    const std::string orderNo = textOf(order, "orderInfo");
    const Outcome outcome = outcomeOf(orderNo);
    if (outcome != Outcome::Paid) {
        const int code = outcome == Outcome::Failed ? AppStorePayUtils::ErrorType::PAY_FAILED
                                                    : AppStorePayUtils::ErrorType::PAY_CANCEL;
        storeMessage(side, {{"type", AppStorePayUtils::MessageType::PAY}, {"data", {{"code", code}}}});
        return;
    }
    // Ids run T1, T2 and so on, so paying the same order twice leaves two separate transactions.
    const std::string transactionId = "T" + std::to_string(nextTransaction_++);
    const Json transaction = {{"receiptData", peer::PeerMallStore::receiptFor(orderNo)},
                              {"orderInfo", orderNo},
                              {"transactionId", transactionId}};
    // Stored before it is announced, so the app's finishing call finds it.
    unfinished_[transactionId] = transaction;
    storeMessage(side, {{"type", AppStorePayUtils::MessageType::PROCESS_TRANSACTIONS}, {"data", transaction}});
}

// Without a listener the message is dropped, but a paid transaction stays in unfinished_ for the
// next checkTransactions. The answer is persistent because one session carries many messages.
void StandInWallets::storeMessage(ScriptedNativeSide& side, const Json& message) const {
    if (listenerSession_) side.answer(listenerSession_, message, true);
}
