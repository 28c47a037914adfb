#include "sdk/sharesdk/ShareAnswer.h"

ShareAnswer ShareAnswer::read(const Json& retValue) {
    ShareAnswer out;
    if (!retValue.is_object()) {
        out.error = MALFORMED;
        return out;
    }
    const auto error = retValue.find("error");
    if (error != retValue.end()) {
        out.error = error->is_string() && !error->get<std::string>().empty() ? error->get<std::string>() : MALFORMED;
        const auto url = retValue.find("url");
        if (url != retValue.end() && url->is_string()) out.url = url->get<std::string>();
        return out;
    }
    const auto result = retValue.find("result");
    out.success = result != retValue.end() && result->is_string() && result->get<std::string>() == "success";
    if (!out.success) out.error = MALFORMED;
    return out;
}
