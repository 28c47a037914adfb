#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace journey {

// The file through which the client that made a room tells a second client, in another
// process, the number to join it by. The number is written whole to a file beside it and
// renamed into place, so a reader never sees half of it.
class RoomNumberFile {
public:
    explicit RoomNumberFile(std::filesystem::path path) : path_(std::move(path)) {}

    // False when the file could not be written.
    bool publish(const std::string& number) const;
    // The number once the file holds one: digits only, else nothing.
    std::optional<std::string> read() const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace journey
