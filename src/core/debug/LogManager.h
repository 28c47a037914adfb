#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// The run's log file, "debug.log" in the writable directory, emptied at each start. Every
// release-print line is mirrored into it as "[SCRIPT-print] text". Lines are buffered; the
// file is flushed on every reported error, by flush(), save() and at exit, so what was logged
// before a crash is on disk. Main thread only.
class LogManager {
public:
    // Reports an error message and its call trace to the native crash reporter.
    using CrashReporter = std::function<void(const std::string& message, const std::string& trace)>;

    // Opens the file emptied; when that fails, lines are dropped silently. Only one may live.
    explicit LogManager(const std::string& writableDir);
    ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    // The living instance, nullptr before the core start made it.
    static LogManager* getInstance();

    void log(std::string_view text);
    // Hands the message and the trace to the crash reporter, when one is present, and flushes.
    void error(const std::string& message, const std::string& trace);
    void setCrashReporter(CrashReporter reporter) { crashReporter_ = std::move(reporter); }
    // Flushes and closes the file; lines logged afterwards are dropped until resetFile().
    void save();
    const std::string& getFilePath() const { return path_; }
    // Opens the file again, emptied; logs "can't reset log file" when that fails.
    void resetFile();
    void flush();
    bool isOpen() const { return file_ != nullptr; }

private:
    bool open();
    void close();

    std::string path_;
    std::FILE* file_ = nullptr;
    CrashReporter crashReporter_;
};
