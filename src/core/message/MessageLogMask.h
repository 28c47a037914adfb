#pragma once

#include <string>

#include "core/Json.h"

// Credentials never reach the log in the clear: the values of `token`, `password`,
// `msgCode`, `accessToken`, `location` and store receipts `receiptData` (at any depth), the `code` of a WeChat login
// and the SMS code (`messages`) of a phone top-up, are replaced by a fixed mask in every logged request and reply body.
class MessageLogMask {
public:
    static constexpr const char* MASK = "******";

    static Json mask(const Json& body, const std::string& path);
    // The masked body as an indented block, safe for any text in it.
    static std::string block(const Json& body, const std::string& path);
    // The body as one line: `text` (its JSON text) itself when it holds no secret.
    static std::string line(const Json& body, const std::string& text, const std::string& path);
};
