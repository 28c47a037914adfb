#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/Json.h"

// JSON text exactly as `Json::dump(indent, ' ', false, Json::error_handler_t::replace)` gives
// it, and values exactly as `Json::parse(text, nullptr, false)` gives them, without the
// library's per-character work for plain text: every message body is written two or three
// times (the wire and the log lines) and read once, so this is on the stream's hot path.
// Anything unusual (floats, escapes, UTF-8 when writing, binary, deep nesting, an error) is
// handed to the library itself, so the result never differs; reading takes well-formed
// UTF-8 text itself (the records' names), with the library's own checks.
class JsonText {
public:
    // Limits of a dump meant for people (the log): its size, its indentation, and the
    // values it hides.
    struct Bounds {
        // The text is cut there, and writing stops there, so a huge record costs no more.
        std::size_t maxBytes = 0;
        // Deeper levels indent no further: the text then grows with the record, not with
        // its depth times its length.
        int maxIndentLevels = 0;
        // Keys whose values are written as `hidden`; `top` for keys of the outermost object.
        std::function<bool(const std::string& key, bool top)> hide;
        std::string_view hidden;
    };

    // `indent` < 0: one line; otherwise an indented block with that many spaces a level.
    static std::string dump(const Json& value, int indent = -1);
    // As above within `bounds`; a cut text ends with a note saying so.
    static std::string dump(const Json& value, int indent, const Bounds& bounds);
    // A discarded value when the text is not JSON or nests deeper than
    // BoundedJson::kMaxDepth (that is logged): no record from outside is deeper.
    static Json parse(std::string_view text);
};
