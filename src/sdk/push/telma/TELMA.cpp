#include "sdk/push/telma/TELMA.h"

#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass = NativeClass::same(TELMA::CLASS);

}  // namespace

void TELMA::turnOnPush(NativeParams params) {
    NativeCall::plain(kClass, "turnOnPush", std::move(params));
}

void TELMA::getApiKey(NativeParams params) {
    NativeCall::plain(kClass, "getApiKey", std::move(params));
}

void TELMA::getAppId(NativeParams params) {
    NativeCall::plain(kClass, "getAppId", std::move(params));
}

void TELMA::getRegId(NativeParams params) {
    NativeCall::plain(kClass, "getRegId", std::move(params));
}
