#pragma once

#include "sdk/NativeBridge.h"

// SMS (Android only).
class SMSUtils {
public:
    struct STATUS_ON_ICC {
        static constexpr int FREE = 0;
        static constexpr int READ = 1;
        static constexpr int UNREAD = 3;
        static constexpr int SENT = 5;
        static constexpr int UNSENT = 7;
    };
    struct Protocol {
        static constexpr int SMS_RPOTO = 0;
        static constexpr int MMS_PROTO = 1;
    };
    struct ReadType {
        static constexpr int UNREAD = 0;
        static constexpr int READ = 1;
    };
    struct Status {
        static constexpr int RECEIVE = -1;
        static constexpr int COMPLETE = 0;
        static constexpr int PENDING = 64;
        static constexpr int FAILED = 128;
    };
    struct Type {
        static constexpr int RECEIVED = 1;
        static constexpr int SENDED = 2;
    };

    static void addListener(NativeParams params = {});
    static void removeListener(NativeParams params = {});
    static void addObserver(NativeParams params = {});
    static void removeObserver(NativeParams params = {});
    static void fetchSmsMessages(NativeParams params = {});
};
