#include "engine/services/JsonUtil.h"

#include "engine/core/Log.h"

namespace eng {

Result<nlohmann::json> JsonUtil::parse(std::string_view text, std::string_view what) {
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        // The text itself stays out of the log: replies may carry tokens.
        std::string why = "not valid JSON" + (what.empty() ? std::string() : " from " + std::string(what)) + " (" +
                          std::to_string(text.size()) + " bytes)";
        logError(why);
        return Failure{std::move(why)};
    }
    return value;
}

std::string JsonUtil::dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
