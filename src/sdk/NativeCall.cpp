#include "sdk/NativeCall.h"

#include "sdk/NativeRequestSlots.h"

namespace {

std::string classFor(const NativeClass& cls) {
    return cls.forPlatform(NativeBridge::getInstance().platformName());
}

}  // namespace

ExpressCall NativeCall::plain(const NativeClass& cls, const std::string& method, NativeParams params) {
    return NativeBridge::getInstance().invokeNativeExpress(classFor(cls), method, std::move(params));
}

ExpressCall NativeCall::oneLive(const std::string& slot, const NativeClass& cls, const std::string& method,
                                NativeParams params, bool persistent) {
    NativeRequestSlots& slots = NativeRequestSlots::getInstance();
    slots.drop(slot);
    ExpressCall call =
        NativeBridge::getInstance().invokeNativeExpress(classFor(cls), method, std::move(params), persistent);
    slots.hold(slot, call.request);
    return call;
}

ExpressCall NativeCall::listener(const std::string& slot, const NativeClass& cls, const std::string& method,
                                 NativeParams params) {
    return oneLive(slot, cls, method, std::move(params), true);
}

void NativeCall::remove(const std::string& slot, const NativeClass& cls, const std::string& method,
                        NativeParams params) {
    plain(cls, method, std::move(params));
    NativeRequestSlots::getInstance().drop(slot);
}

bool NativeCall::direct(const NativeClass& cls, const std::string& method, NativeParams params) {
    NativeBridge& bridge = NativeBridge::getInstance();
    const Json request = bridge.createRequest(params);
    return bridge.hasBridge() && bridge.invokeDirect(classFor(cls), method, request);
}

Json NativeCall::directRequest(const NativeClass& cls, const std::string& method, NativeParams params,
                               bool persistent) {
    NativeBridge& bridge = NativeBridge::getInstance();
    Json request = bridge.createRequest(params, persistent ? std::optional<bool>(true) : std::nullopt);
    if (reaches(cls)) bridge.invokeDirect(classFor(cls), method, request);
    return request;
}

Json NativeCall::directOneLive(const std::string& slot, const NativeClass& cls, const std::string& method,
                               NativeParams params, bool persistent) {
    NativeRequestSlots& slots = NativeRequestSlots::getInstance();
    slots.drop(slot);
    Json request = directRequest(cls, method, std::move(params), persistent);
    slots.hold(slot, request);
    return request;
}

void NativeCall::directWhereReached(const NativeClass& cls, const std::string& method, NativeParams params) {
    if (reaches(cls)) directRequest(cls, method, std::move(params));
}

bool NativeCall::reaches(const NativeClass& cls) {
    const NativeBridge& bridge = NativeBridge::getInstance();
    return bridge.hasBridge() && !classFor(cls).empty();
}
