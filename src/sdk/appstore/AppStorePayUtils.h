#pragma once

#include "sdk/NativeBridge.h"

// App Store in-app purchase. The class exists on iOS only. Every outcome arrives through the
// one live listener as {type (a MessageType), data}; the other calls carry no callback. A
// message of another shape reaches the listener as a PAY failure with the code UNKNOWN.
class AppStorePayUtils {
public:
    struct MessageType {
        static constexpr int GET_PRODUCTS = 1;
        static constexpr int CHECK_TRANSATIONS = 2;
        static constexpr int PAY = 3;
        static constexpr int PROCESS_TRANSACTIONS = 4;
        static constexpr int COMPLETE_TRANSACTIONS = 5;
        static constexpr int PAY_ERROR = 6;
    };
    struct ErrorType {
        static constexpr int PAY_CANCEL = 1;
        static constexpr int PAY_FAILED = 2;
        static constexpr int GET_PRODUCTS_FAILED = 3;
        static constexpr int PAY_NO_OPEN = 5;
        static constexpr int PAY_LACK_PARAMS = 6;
        static constexpr int PAY_GET_PRODUCTS_ING = 7;
        static constexpr int PAY_HANDLE_ING = 8;
        static constexpr int PAY_NO_PRODUCT = 9;
        static constexpr int UNKNOWN = 1000;
    };
    static constexpr const char* CLASS = "AppstorePayUtils";

    static void addListener(NativeParams params);
    static void removeListener(NativeParams params = {});
    // Each sends {data = record} with session 0, directly and on iOS only.
    static void getProducts(const Json& record);
    static void completePay(const Json& record);
    static void checkTransactions(const Json& record = Json::object());
    static void pay(const Json& record);
};
