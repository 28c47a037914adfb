/*
 * Turns errors into a text trace, records each one and shows the first on screen when debugging is
 * on. Errors arrive through the director's error hook or through the static report, which uses the
 * trap registered with the director if there is one. Both lead to trackback, which records before
 * it presents. Without a trap, report only records.
 */
#include "core/debug/ErrorTrap.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/debug/ErrorOverlay.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kCopiedToast = "已将错误信息复制到剪贴板";

// "binary(mangled+0x12) [0x...]" with the function name demangled when there is one.
std::string readableFrame(const char* symbol) {
    // "app(_Z3foov+0x12) [0x1]" becomes "app(foo()+0x12) [0x1]". Lines with no name between the
    // bracket and the plus, or with a name that does not demangle, come back unchanged.
    std::string line = symbol;
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name) return line;
    return line.substr(0, open + 1) + name.get() + line.substr(plus);
}

// Until the toast of the common dialogs is wired in, the common events register shows it.
void toastThroughBus(const std::string& text) {
    EventUtils::dispatchEvent(CORE_SHOW_TOAST, Json{{"str", text}});
}

}  // namespace

ErrorTrap::ErrorTrap() {
    presenter_.showTrace = ErrorOverlay::show;
    presenter_.copyToClipboard = ErrorOverlay::copyToClipboard;
    presenter_.showToast = toastThroughBus;
}

ErrorTrap::ErrorTrap(eng::Director& director) : ErrorTrap() {
    director_ = &director;
    // The hook captures this, so the destructor has to take it off the director before the trap
    // goes away.
    director.setErrorHook(
        [this](std::string_view where, std::exception_ptr error) { trackback(describe(where, error)); });
}

ErrorTrap::~ErrorTrap() {
    if (director_) director_->setErrorHook(nullptr);
}

std::string ErrorTrap::report(std::string_view message) {
    // Found, never made here: an error while a director is torn down must not add a service.
    eng::Director* director = eng::Director::getInstance();
    if (ErrorTrap* trap = director ? director->findService<ErrorTrap>() : nullptr) return trap->trackback(message);
    return record(message);
}

// Rethrowing is the way to reach the message inside an exception_ptr. A null pointer or a type
// outside std::exception gives "unknown error" after the prefix.
std::string ErrorTrap::describe(std::string_view where, std::exception_ptr error) {
    const std::string prefix = "error in " + std::string(where) + ": ";
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return prefix + e.what();
    } catch (...) {}
    return prefix + "unknown error";
}

std::string ErrorTrap::buildTrace(std::string_view message, int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::string trace(message);
    trace += "\nstack traceback:";
    // One free releases the whole block, strings included. If the symbols cannot be allocated, the
    // trace ends after its heading.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    for (int i = skipFrames; symbols && i < count; ++i) trace += "\n\t" + readableFrame(symbols.get()[i]);
    return trace;
}

std::string ErrorTrap::record(std::string_view message) {
    // The 3 skips buildTrace, record and their caller, either trackback or report, as long as none
    // of them is inlined. Another call layer in between would need a larger number.
    const std::string trace = buildTrace(message, 3);
    releasePrint(trace);
    if (LogManager* log = LogManager::getInstance()) log->error(std::string(message), trace);
    return trace;
}

std::string ErrorTrap::trackback(std::string_view message) {
    const std::string trace = record(message);
    if (debug_ > 0 && !shown_) {
        // Set before presenting, so an error raised by the presentation itself cannot open a
        // second overlay.
        shown_ = true;
        present(trace);
    }
    return trace;
}

// Each step goes through tryCall on its own, and the toast appears only if the copy reported
// success.
void ErrorTrap::present(const std::string& trace) {
    if (presenter_.showTrace) tryCall(presenter_.showTrace, trace);
    if (!presenter_.copyToClipboard) return;
    const auto copied = tryCall(presenter_.copyToClipboard, trace);
    if (copied.value_or(false) && presenter_.showToast) tryCall(presenter_.showToast, std::string(kCopiedToast));
}
