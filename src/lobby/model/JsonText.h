#pragma once

#include <string>

#include "core/Json.h"

// Ids, codes and replay codes arrive as numbers or texts; they compare by their text form.
inline std::string jsonText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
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
