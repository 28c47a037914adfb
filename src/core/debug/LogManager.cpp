/*
 * Keeps one buffered log file and publishes its owner through a file-wide pointer, which the exit
 * handler also reads. The constructor sets that pointer before opening the file, and the
 * destructor clears it. Writing needs an open file; error reporting works without one.
 */
#include "core/debug/LogManager.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/Global.h"
#include "core/util/ClientStateFiles.h"

namespace {

LogManager* gInstance = nullptr;

void flushAtExit() {
    if (gInstance) gInstance->flush();
}

}  // namespace

LogManager::LogManager(const std::string& writableDir) {
    assert(!gInstance && "LogManager is single instance");
    path_ = writableDir;
    // "/data" becomes "/data/" before the file name is added; an empty directory leaves a relative
    // path.
    if (!path_.empty() && path_.back() != '/') path_ += '/';
    path_ += ClientStateFiles::LOG;
    gInstance = this;
    if (!open())
        printError("can't open log file %s: %s; lines go to the console only", path_.c_str(), std::strerror(errno));
    // The static makes registration happen once per process, even when a later instance replaces a
    // destroyed one.
    static const bool registered = std::atexit(flushAtExit) == 0;
    (void)registered;
}

LogManager::~LogManager() {
    close();
    if (gInstance == this) gInstance = nullptr;
}

LogManager* LogManager::getInstance() {
    return gInstance;
}

bool LogManager::open() {
    close();
    // Mode "wb+" truncates, so reopening through resetFile() discards the earlier lines.
    file_ = std::fopen(path_.c_str(), "wb+");
    return file_ != nullptr;
}

void LogManager::close() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
}

void LogManager::log(std::string_view text) {
    if (!file_) return;
    static constexpr std::string_view kPrefix = "[SCRIPT-print] ";
    std::fwrite(kPrefix.data(), 1, kPrefix.size(), file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
}

void LogManager::error(const std::string& message, const std::string& trace) {
    // Flushed before the reporter runs, so earlier lines are handed to the system even if it fails
    // or is absent.
    flush();
    if (!crashReporter_) return;
    // This runs inside the error handler, so a failing reporter must not raise again.
    try {
        crashReporter_(message, trace);
    } catch (...) {
        printError("crash reporter failed");
    }
}

void LogManager::flush() {
    if (file_) std::fflush(file_);
}

void LogManager::save() {
    close();
}

void LogManager::resetFile() {
    if (!open()) printError("can't reset log file %s: %s", path_.c_str(), std::strerror(errno));
}
