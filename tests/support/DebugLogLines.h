#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class LogManager;

// The lines written to the run's log file (LogManager's "debug.log") while this lives, read back
// from the file. The lobby's controllers log each operation they take as
// "<Controller>.<operation>", so counting those lines tells which operation a message or an
// event reached. Uses the log the test has, or makes one in a folder of its own (removed with
// this object). Main thread only.
class DebugLogLines {
public:
    DebugLogLines();
    ~DebugLogLines();
    DebugLogLines(const DebugLogLines&) = delete;
    DebugLogLines& operator=(const DebugLogLines&) = delete;

    // How many lines read exactly `text` (without the log's line prefix).
    int count(const std::string& text);

private:
    // Takes in the lines the log has written since the last read.
    void readNew();

    std::filesystem::path dir_;
    std::unique_ptr<LogManager> own_;
    std::string path_;
    std::streamoff read_ = 0;
    std::string partial_;
    std::map<std::string, int> counts_;
};
