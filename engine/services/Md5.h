#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// MD5 digests as 32 lower-case hexadecimal digits. Any thread.
class Md5 {
public:
    static std::string hex(std::string_view data);
    // Nothing when the file cannot be read.
    static std::optional<std::string> fileHex(const std::string& path);
};

}  // namespace eng
