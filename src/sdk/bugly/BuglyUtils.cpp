#include "sdk/bugly/BuglyUtils.h"

#include <string>

#include "core/debug/ErrorTrap.h"
#include "engine/core/Director.h"
#include "sdk/NativeCall.h"

namespace {

const NativeClass kClass{BuglyUtils::ANDROID_CLASS, BuglyUtils::IOS_CLASS};
const NativeClass kIosOnly{"", BuglyUtils::IOS_CLASS};

// The desktop's report: the operation and its fields through the error trap, so it lands in
// the console and the log file like any other error of the run. The trap hands errors to the
// log manager's crash hook; should that hook report here again, the inner report is only
// printed, so the two cannot call each other without end.
// Whether a report of the director is under way, so that one made from inside it is only
// printed.
struct ReportGuard {
    bool reporting = false;
};

void reportLocally(const char* method, const NativeParams& params) {
    bool& reporting = eng::Director::getInstance()->getService<ReportGuard>().reporting;
    const std::string text = std::string("crash report (") + method + "): " + params.fields.dump();
    if (reporting) {
        NativeBridge::log(text);
        return;
    }
    reporting = true;
    try {
        ErrorTrap::report(text);
    } catch (...) {
        reporting = false;
        throw;
    }
    reporting = false;
}

void report(const char* method, NativeParams params) {
    if (NativeBridge::getInstance().isDesktop()) {
        reportLocally(method, params);
        return;
    }
    NativeCall::directWhereReached(kClass, method, std::move(params));
}

}  // namespace

void BuglyUtils::createGuard(eng::Director& director) {
    director.createService<ReportGuard>();
}

void BuglyUtils::registerApp(NativeParams params) {
    NativeCall::directWhereReached(kClass, "registerApp", std::move(params));
}

void BuglyUtils::log(NativeParams params) {
    if (NativeBridge::getInstance().isDesktop()) {
        NativeBridge::log("crash reporter log: " + params.fields.dump());
        return;
    }
    NativeCall::directWhereReached(kClass, "log", std::move(params));
}

void BuglyUtils::setUserIdentifier(NativeParams params) {
    NativeCall::directWhereReached(kClass, "setUserIdentifier", std::move(params));
}

void BuglyUtils::updateAppVersion(NativeParams params) {
    NativeCall::directWhereReached(kClass, "updateAppVersion", std::move(params));
}

void BuglyUtils::setUserValue(NativeParams params) {
    NativeCall::directWhereReached(kClass, "setUserValue", std::move(params));
}

void BuglyUtils::allUserValues(NativeParams params) {
    NativeCall::directWhereReached(kClass, "allUserValues", std::move(params));
}

void BuglyUtils::setTag(NativeParams params) {
    NativeCall::directWhereReached(kClass, "setTag", std::move(params));
}

void BuglyUtils::currentTag(NativeParams params) {
    NativeCall::directWhereReached(kClass, "currentTag", std::move(params));
}

void BuglyUtils::reportException(NativeParams params) {
    report("reportException", std::move(params));
}

void BuglyUtils::reportError(NativeParams params) {
    report("reportError", std::move(params));
}

void BuglyUtils::sdkVersion(NativeParams params) {
    NativeCall::directWhereReached(kIosOnly, "sdkVersion", std::move(params));
}

void BuglyUtils::buglyDeviceId(NativeParams params) {
    NativeCall::directWhereReached(kIosOnly, "buglyDeviceId", std::move(params));
}

void BuglyUtils::crash() {
    NativeCall::directWhereReached(kClass, "crash", NativeParams{{{"crashStyle", 0}}, [](const Json&, const Json&) {}});
}
