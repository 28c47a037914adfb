#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// A program of the build run as a shell would run it, headless: standard output and error go
// to files in `folder` and are read back, SDL gets its dummy drivers, and the sanitiser's leak
// check is off for it (a sanitised program keeps its fonts and decoders until exit, which is
// not what these runs test). A run longer than `timeout` is killed and reads as exit code -1.
struct ProgramRun {
    int exitCode = -1;
    std::string output;  // what it wrote to standard output
    std::string errors;  // what it wrote to standard error

    static ProgramRun run(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder,
                          std::chrono::seconds timeout = std::chrono::seconds(300));
    // Whether something accepts connections on the loopback port.
    static bool listening(int port);
};
