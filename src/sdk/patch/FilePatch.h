#pragma once

#include <string>
#include <string_view>

// The file helpers that load with the native bridge. Paths go through the engine's file
// utilities: a relative path is a place in the writable directory, an absolute one is used
// as given. Main thread only; they need a director.
class FilePatch {
public:
    // The whole text as raw bytes, replacing the file; false (nothing written) when it cannot
    // be written.
    static bool writeDataToFile(std::string_view data, const std::string& path);
    // Makes the folder of every "/" in the path, from the left; the part after the last "/"
    // is never made. False at the first folder that cannot be made.
    static bool mkdir(const std::string& path);
    // Reads the source whole and writes it to the destination, making its folders first.
    static bool copy(const std::string& source, const std::string& destination);
};
