#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

// JSON text exactly as `Json::dump(indent, ' ', false, Json::error_handler_t::replace)` gives
// it, and values exactly as `Json::parse(text, nullptr, false)` gives them, without the
// library's per-character work for plain ASCII text: every message body is written two or
// three times (the wire and the log lines) and read once, so this is on the stream's hot
// path. Anything unusual (floats, escapes, UTF-8, binary, deep nesting, an error) is handed
// to the library itself, so the result never differs.
class JsonText {
public:
    // `indent` < 0: one line; otherwise an indented block with that many spaces a level.
    static std::string dump(const Json& value, int indent = -1);
    // A discarded value when the text is not JSON.
    static Json parse(std::string_view text);
};
