#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Json.h"

// The match records' reading of server fields: Record's reading, plus one log line when a field
// is there but of a type that cannot be read as the one meant, so a server that changed a field's
// type shows in the log while the record falls back to its default as for an absent field.
class MatchFields {
public:
    static std::string text(const Json& record, std::string_view key, std::string_view fallback = {});
    static std::string id(const Json& record, std::string_view key, std::string_view fallback = {});
    static int integer(const Json& record, std::string_view key, int fallback = 0);
    static int64_t int64(const Json& record, std::string_view key, int64_t fallback = 0);
    // The field when it is a list (an object when `object`); the shared empty value otherwise.
    static const Json& list(const Json& record, std::string_view key);
    static const Json& object(const Json& record, std::string_view key);

private:
    static void logMistyped(std::string_view key, const Json& value);
};
