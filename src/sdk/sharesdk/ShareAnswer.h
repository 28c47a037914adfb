#pragma once

#include <string>

#include "core/Json.h"

// The answer of a share, as the share SDKs (WeChat, ShareSDK) give it: `result` "success",
// or `error` naming the failure with an optional `url`. Anything else is a failure too.
struct ShareAnswer {
    static constexpr const char* MALFORMED = "malformed share answer";

    bool success = false;
    std::string error;  // empty on success
    std::string url;

    static ShareAnswer read(const Json& retValue);
};
