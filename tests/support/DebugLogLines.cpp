/*
 * Counts log lines by following the log file from a remembered offset. The constructor picks the
 * log and notes the file's current size; each count() flushes the log, reads what was added and
 * tallies every finished line by its text.
 */
#include "DebugLogLines.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "core/debug/LogManager.h"

namespace {

constexpr std::string_view kPrefix = "[SCRIPT-print] ";

}  // namespace

DebugLogLines::DebugLogLines() {
    LogManager* log = LogManager::getInstance();
    if (!log) {
        static std::atomic<int> counter{0};
        // Process id and counter keep folders apart between parallel test runs and between objects
        // within one run.
        dir_ = std::filesystem::temp_directory_path() /
               ("phz_debuglog_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        own_ = std::make_unique<LogManager>(dir_.string());
        log = own_.get();
    }
    if (!log->isOpen()) throw std::runtime_error("the run's log file is not open");
    // Buffered older lines must reach the file before its size is taken, or they would be counted
    // as new.
    log->flush();
    path_ = log->getFilePath();
    // Only what is written from now on counts.
    read_ = static_cast<std::streamoff>(std::filesystem::file_size(path_));
}

DebugLogLines::~DebugLogLines() {
    // The log is closed before its folder is deleted. An empty dir_ means the log was borrowed and
    // nothing is removed.
    own_.reset();
    if (dir_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

int DebugLogLines::count(const std::string& text) {
    readNew();
    const auto it = counts_.find(text);
    return it == counts_.end() ? 0 : it->second;
}

void DebugLogLines::readNew() {
    if (LogManager* log = LogManager::getInstance()) log->flush();
    std::ifstream file(path_, std::ios::binary);
    file.seekg(read_);
    const std::string added{std::istreambuf_iterator<char>(file), {}};
    read_ += static_cast<std::streamoff>(added.size());
    partial_ += added;
    std::size_t start = 0;
    // After "a\nb" only "a" is counted; "b" waits in partial_ for its line end.
    for (std::size_t end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n', start)) {
        std::string_view line(partial_.data() + start, end - start);
        if (line.starts_with(kPrefix)) line.remove_prefix(kPrefix.size());
        ++counts_[std::string(line)];
        start = end + 1;
    }
    partial_.erase(0, start);
}
