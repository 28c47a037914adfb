#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Json.h"
#include "support/platform/ScriptedNativeSide.h"

// The phone's wallets for tests of payments, scripted on a ScriptedNativeSide: WeChat and
// Alipay (on Android or iOS) and the App Store's in-app purchase (on iOS). Each order is
// answered as the test sets it (paid by default), by the order number its pay data carries:
// - WeChat and Alipay, paid: the payment server settles the order (the `settle` given, which a
//   test points at the peer), then the wallet answers success; failed or cancelled: the
//   wallet's own codes and nothing settled.
// - The App Store, paid: a transaction with the store's receipt for the order reaches the
//   purchase listener, and stays unfinished until the app finishes it (comletePay); every
//   unfinished one is handed again at checkTransactions. Failed or cancelled: a PAY message
//   with the store's error code.
class StandInWallets {
public:
    enum class Outcome { Paid, Failed, Cancelled };
    using Settle = std::function<void(const std::string& orderNo)>;

    // WeChat's and Alipay's answer codes.
    static constexpr int WECHAT_FAILED = -1;
    static constexpr int WECHAT_CANCELLED = -2;
    static constexpr const char* ALIPAY_PAID = "9000";
    static constexpr const char* ALIPAY_FAILED = "4000";
    static constexpr const char* ALIPAY_CANCELLED = "6001";

    StandInWallets(ScriptedNativeSide& side, Settle settle);

    // How the wallet answers that order (and, with no number, every order without its own).
    void answer(const std::string& orderNo, Outcome outcome) { outcomes_[orderNo] = outcome; }
    void answerAll(Outcome outcome) { fallback_ = outcome; }

    // The App Store's transactions handed over and not yet finished.
    const std::map<std::string, Json>& unfinished() const { return unfinished_; }
    // Transactions handed again no longer name their order (as after a restart of the phone).
    void forgetOrders() { forgetOrders_ = true; }
    int paymentsAsked() const { return asked_; }

private:
    Outcome outcomeOf(const std::string& orderNo) const;
    void wechat(const ScriptedNativeSide::Call& call, ScriptedNativeSide& side);
    void alipay(const ScriptedNativeSide::Call& call, ScriptedNativeSide& side);
    void storePay(const ScriptedNativeSide::Call& call, ScriptedNativeSide& side);
    void storeMessage(ScriptedNativeSide& side, const Json& message) const;

    Settle settle_;
    std::map<std::string, Outcome> outcomes_;
    Outcome fallback_ = Outcome::Paid;
    std::map<std::string, Json> unfinished_;  // transaction id -> transaction
    int64_t listenerSession_ = 0;
    int nextTransaction_ = 1;
    int asked_ = 0;
    bool forgetOrders_ = false;
};
