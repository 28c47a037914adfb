#pragma once

#include <string>

#include "sdk/NativeBridge.h"
#include "sdk/NativeClass.h"

// The ways a wrapper reaches its native class, on the class of the running platform.
class NativeCall {
public:
    // The express call without `persistent`: a refused call drops the callback at once.
    static ExpressCall plain(const NativeClass& cls, const std::string& method, NativeParams params);
    // One live request under `slot`: the held request's callback is dropped first, then the
    // call is made and its record held, also when it was refused.
    static ExpressCall oneLive(const std::string& slot, const NativeClass& cls, const std::string& method,
                               NativeParams params, bool persistent);
    // A listener: one live persistent request.
    static ExpressCall listener(const std::string& slot, const NativeClass& cls, const std::string& method,
                                NativeParams params);
    // Sends the remove method as a plain call, then drops the live listener of `slot`.
    static void remove(const std::string& slot, const NativeClass& cls, const std::string& method, NativeParams params);
    // Builds the request and makes the static call on Android and iOS only; its result does
    // not drop the callback. Gives whether the call went through.
    static bool direct(const NativeClass& cls, const std::string& method, NativeParams params);
    // The direct call that gives the request it built (with `persistent` when asked); the
    // static call is made only where the class has a name on the running phone.
    static Json directRequest(const NativeClass& cls, const std::string& method, NativeParams params,
                              bool persistent = false);
    // One live direct request under `slot`: the held request's callback is dropped first.
    static Json directOneLive(const std::string& slot, const NativeClass& cls, const std::string& method,
                              NativeParams params, bool persistent = false);
    // Whether the class has a name on the running platform and that platform has a bridge;
    // wrappers whose calls exist on the phones only build nothing elsewhere.
    static bool reaches(const NativeClass& cls);
    // The direct call for wrappers of phone-only SDKs: where the class is not reached nothing
    // is built, so no callback stays filed.
    static void directWhereReached(const NativeClass& cls, const std::string& method, NativeParams params);
};
