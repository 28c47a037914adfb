#pragma once

// The global helper kit every module is written against: the protected call, the
// diagnostic prints and the record and text helpers.

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Json.h"

// Hands an error that escaped a protected call to the global error handler (trace to the
// release print and the log file, crash report, the first error of a run on screen).
void reportError(std::string_view message);

namespace detail {
void reportCurrentException(std::exception_ptr error);
}

// Runs `f(args...)`; an exception of any kind goes to the error handler and the caller goes on.
// Gives the callee's result, or nothing when it failed; a void callee gives whether it finished.
template <class F, class... Args>
auto tryCall(F&& f, Args&&... args) {
    using R = std::invoke_result_t<F, Args...>;
    if constexpr (std::is_void_v<R>) {
        try {
            std::invoke(std::forward<F>(f), std::forward<Args>(args)...);
            return true;
        } catch (...) {
            detail::reportCurrentException(std::current_exception());
        }
        return false;
    } else {
        using Value = std::remove_cvref_t<R>;
        try {
            return std::optional<Value>(std::invoke(std::forward<F>(f), std::forward<Args>(args)...));
        } catch (...) {
            detail::reportCurrentException(std::current_exception());
        }
        return std::optional<Value>();
    }
}

// Console only: "[TAG] text" with the tag upper-cased.
void printLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void printInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The release print: the console and, once the log manager exists, the log file.
void releasePrint(std::string_view text);

// printf-style formatting into a string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
