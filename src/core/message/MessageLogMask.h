#pragma once

#include <cstddef>
#include <string>

#include "core/Json.h"

// Credentials never reach the log in the clear: the values of `token`, `password`,
// `msgCode`, `accessToken`, `location` and store receipts `receiptData` (at any depth), the `code` of a WeChat login
// and the SMS code (`messages`) of a phone top-up, are replaced by a fixed mask in every logged request and reply body.
class MessageLogMask {
public:
    static constexpr const char* MASK = "******";
    // A logged body is cut there (a note says so), and indents no deeper than that.
    static constexpr std::size_t kMaxLoggedBytes = 64 * 1024;
    static constexpr int kMaxIndentLevels = 12;

    static Json mask(const Json& body, const std::string& path);
    // The masked body as an indented block, safe for any text in it; its cost and size are
    // bounded by the limits above, whatever the body's.
    static std::string block(const Json& body, const std::string& path);
    // The masked body as one line, within the same limits.
    static std::string line(const Json& body, const std::string& path);
};
