#pragma once

#include <string>

namespace assetgen {

class Canvas;

// Output files: parent folders are made on demand; a file is written to a temporary name
// and renamed, so a reader never sees half a file. False on any failure.
class FileWriter {
public:
    static bool writeText(const std::string& path, const std::string& content);
    static bool writeBytes(const std::string& path, const void* data, std::size_t size);
    static bool writePng(const std::string& path, const Canvas& canvas);
    static bool writeJpg(const std::string& path, const Canvas& canvas);
    // Why this thread's last write failed (the system's message, e.g. a full disk).
    static std::string lastFailure();
};

}  // namespace assetgen
