#pragma once

// The global helper kit every module is written against: the protected call, the
// diagnostic prints and the record and text helpers.

#include <exception>
#include <functional>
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

// Prints a value as an indented tree under a label, `depth` levels deep (-1: all), console only.
void dump(const Json& value, std::string_view label = "var", int depth = -1);

// A callable that calls `method` on `object` with the arguments it receives. The object must
// outlive the callable (views remove their listeners in onDestroy).
template <class T, class R, class... Args>
auto handler(T* object, R (T::*method)(Args...)) {
    return [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
}

// A deep copy of a record; other values are copied as they are.
inline Json clone(const Json& value) {
    return value;
}

// The entries of an object in ascending key order: numerically when every key is a whole
// decimal number (request ids), else by text. Pointers stay valid while the record is unchanged.
std::vector<std::pair<std::string, const Json*>> pairsByKeys(const Json& record);

namespace table {
// Field paths are field names joined by "."; a number indexes a list.
const Json* get(const Json& record, std::string_view path);
// Stores the value under the path. With `createMissing` the records on the way are made;
// without it the value is stored only when the parent record exists. Gives whether it stored.
bool set(Json& record, std::string_view path, Json value, bool createMissing = true);
bool compare(const Json& a, const Json& b);
bool isEmpty(const Json* record);
bool isEmpty(const Json& record);
// Drops the entries that are empty records or lists.
void removeEmpty(Json& record);
}  // namespace table

namespace str {
// Pieces between occurrences of a plain-text delimiter; empty pieces stay.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
// "desk_info" and "deskInfo" become "DeskInfo": the first letter and every letter after a
// "_", "-", "." or blank upper-cased, the separators removed.
std::string toUpperCamelCase(std::string_view name);
}  // namespace str
