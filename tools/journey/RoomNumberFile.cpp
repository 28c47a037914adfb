/*
 * Hands a room number from one process to another through a file, replaced by rename and checked
 * when read.
 */
#include "RoomNumberFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace journey {

bool RoomNumberFile::publish(const std::string& number) const {
    const std::filesystem::path part = path_.string() + ".part";
    {
        // This scope closes the stream before the rename; a failed flush leaves path_ untouched.
        std::ofstream out(part, std::ios::trunc);
        out << number << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(part, path_, error);
    return !error;
}

std::optional<std::string> RoomNumberFile::read() const {
    std::ifstream in(path_);
    std::string number;
    // A missing or blank file gives nullopt, so callers can poll.
    if (!(in >> number) || number.empty()) return std::nullopt;
    const bool digits = std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
    return digits ? std::optional<std::string>(number) : std::nullopt;
}

}  // namespace journey
