#pragma once

#include "sdk/NativeBridge.h"

// The app shell's native web views on the X5 browser kernel: the kernel's start, opening and
// closing web views, their history, caches and the kernel's video player. Every operation is
// an express call under the native method of its own name; the callback gets `retValue`.
// Open web views are kept by instance id with the answer of the `push` that opened them, so
// closing one drops that push's callback.
class WebUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/x5/X5WebUtils";
    static constexpr const char* IOS_CLASS = "X5WebUtils";

    struct CacheMode {
        static constexpr int LOAD_DEFAULT = -1;
        static constexpr int LOAD_NORMAL = 0;
        static constexpr int LOAD_CACHE_ELSE_NETWORK = 1;
        static constexpr int LOAD_NO_CACHE = 2;
        static constexpr int LOAD_CACHE_ONLY = 3;
    };
    struct DataStoreType {
        static constexpr int NON_PERSISTENT = 0;
        static constexpr int DEFAULT = 1;
    };
    struct SelectionGranularity {
        static constexpr int WKSelectionGranularityDynamic = 0;
        static constexpr int WKSelectionGranularityCharacter = 1;
    };
    struct CachePolicy {
        static constexpr int NSURLRequestUseProtocolCachePolicy = 0;
        static constexpr int NSURLRequestReloadIgnoringLocalCacheData = 1;
        static constexpr int NSURLRequestReloadIgnoringCacheData = 1;
        static constexpr int NSURLRequestReturnCacheDataElseLoad = 2;
        static constexpr int NSURLRequestReturnCacheDataDontLoad = 3;
        static constexpr int NSURLRequestReloadIgnoringLocalAndRemoteCacheData = 4;
        static constexpr int NSURLRequestReloadRevalidatingCacheData = 5;
    };

    static void launch(NativeParams params = {});
    // Opens a web view; persistent: every answer carries `id`, the instance. A `url` that is
    // not http or https is refused before anything is sent (the callback never runs).
    static void push(NativeParams params);
    // Closes a web view; the answer's `id` names the closed instance.
    static void pop(NativeParams params = {});
    // `id`: the instance to close.
    static void popWithInstanceId(NativeParams params);
    static void isCanBack(NativeParams params = {});
    static void back(NativeParams params = {});
    static void isCanForward(NativeParams params = {});
    static void forward(NativeParams params = {});
    static void clearCache(NativeParams params = {});
    static void clearHistory(NativeParams params = {});
    static void clearFormData(NativeParams params = {});
    static void canUseTbsPlayer(NativeParams params = {});
    static void openVideo(NativeParams params = {});

    // Whether a web view opened by `push` is open under that id.
    static bool isOpen(const Json& id);
};
