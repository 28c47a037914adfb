#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Json.h"

// Ids, codes and replay codes arrive as numbers or texts; they compare by their text form. A
// whole number written with a decimal point (a code that went through a floating-point field)
// reads as the integer, every digit kept: 1234567890123.0 is "1234567890123".
inline std::string jsonText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2^53: beyond it a double no longer holds every integer.
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) return std::to_string(static_cast<int64_t>(d));
    }
    return value.dump();
}

// The text form of a field of an object; "" when the object or the field is missing.
inline std::string jsonFieldText(const Json& object, const char* key) {
    if (!object.is_object()) return "";
    auto it = object.find(key);
    return it == object.end() ? std::string() : jsonText(*it);
}

// A field of an object as it is; null when the object or the field is missing.
inline Json jsonValue(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? Json() : *it;
}

// A field read as T, or the fallback when the object, the field or its type is missing.
template <typename T>
T jsonField(const Json& object, const char* key, T fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}

// A record's `avatar`, or the default head picture when it has none (absent, "" or "/0").
inline std::string avatarOrDefaultHead(const Json& record, const std::string& defaultHead) {
    std::string avatar = jsonField<std::string>(record, "avatar", "");
    return avatar.empty() || avatar == "/0" ? defaultHead : avatar;
}
