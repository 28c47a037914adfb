#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace eng {

// JSON text in and out. Any thread.
class JsonUtil {
public:
    // A failure for text that does not decode as one JSON value; the failure is logged with
    // `what` (say, the file or address it came from) so the log tells which text was bad.
    static Result<nlohmann::json> parse(std::string_view text, std::string_view what = {});
    // Never throws: text that is not valid UTF-8 is replaced. indent -1 gives one line.
    static std::string dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace eng
