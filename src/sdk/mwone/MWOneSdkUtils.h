#pragma once

#include "sdk/NativeBridge.h"

// The maker's channel SDK that the store channels carry (login, payment, report, exit). Its
// class exists on Android only, so every call is refused elsewhere and drops its callback.
// Answers are records {type, result, data, msg}; `type` is one of the SDK_TYPE_ kinds. An
// answer of another shape reaches the callback as {type (the operation's kind), result false,
// msg}.
class MWOneSdkUtils {
public:
    static constexpr const char* SDK_TYPE_INIT = "init";
    static constexpr const char* SDK_TYPE_EXIT = "exit";
    static constexpr const char* SDK_TYPE_LOGIN = "login";
    static constexpr const char* SDK_TYPE_PAY = "pay";
    static constexpr const char* SDK_TYPE_SWITCH = "switch";
    static constexpr const char* SDK_TYPE_REPORT = "report";
    static constexpr const char* SDK_TYPE_CHECKPAY = "checkPay";
    static constexpr const char* SDK_TYPE_COMPLETEPAY = "completePay";
    static constexpr const char* SDK_TYPE_REALNAME = "realName";
    static constexpr const char* SDK_TYPE_OPENREALNAME = "openRealName";
    static constexpr const char* SDK_TYPE_CUSTOM = "custom";
    static constexpr const char* CLASS = "com/mirowa/sdk/mwone/MWOneSdkUtils";

    static void init(NativeParams params);
    // One live login: the previous login's callback is dropped first.
    static void login(NativeParams params);
    // One live payment, persistent.
    static void pay(NativeParams params);
    static void switchAccount(NativeParams params);
    static void checkPay(NativeParams params);
    static void completePay(NativeParams params);
    static void exitGame(NativeParams params);
    static void report(NativeParams params);
    static void custom(NativeParams params);
    static void realName(NativeParams params);
    static void openRealName(NativeParams params);
};
