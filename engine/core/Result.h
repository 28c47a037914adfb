#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace eng {

// Why a result holds no value: a readable text for the log or the player.
struct Failure {
    std::string why;
};

// The one shape of an expected failure (a missing file, text that does not parse, a refused
// archive) in the engine: a value, or the reason there is none. Every loader and parser returns
// it, and [[nodiscard]] makes the caller look. It offers the parts of std::expected the code
// uses (has_value, operator bool, *, ->, value, value_or, error), so it can become that type.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.why)) {}

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // Throws std::logic_error carrying the reason when there is no value: a caller that did
    // not look has a bug.
    T& value() & { return check(), *value_; }
    const T& value() const& { return check(), *value_; }
    T&& value() && { return check(), std::move(*value_); }
    template <class U>
    T value_or(U&& fallback) const& {
        return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
    }
    // "" when there is a value.
    const std::string& error() const { return error_; }

    // Equal to a plain value only when holding one that is equal, as std::expected compares.
    template <class U>
    requires(!std::is_same_v<std::decay_t<U>, Result>) friend bool operator==(const Result& r, const U& value) {
        return r.has_value() && *r == value;
    }

private:
    void check() const {
        if (!value_) throw std::logic_error("no value: " + error_);
    }

    std::optional<T> value_;
    std::string error_;
};

// Success with nothing to give, or the reason of a failure.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : ok_(false), error_(std::move(failure.why)) {}

    bool has_value() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

}  // namespace eng
