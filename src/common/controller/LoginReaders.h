#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

// How the login controller and its sections read the login records, replies and answers.
namespace login {

inline std::string textOf(const Json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return {};
}

inline std::optional<int64_t> numberOf(const Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<int64_t>();
}

// Every login reply carries its status as `authResult` or `result`.
inline std::optional<int64_t> resultOf(const Json& reply) {
    if (auto r = numberOf(reply, "result")) return r;
    return numberOf(reply, "authResult");
}

}  // namespace login
