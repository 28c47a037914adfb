#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// Collects the engine's log lines while it lives, then gives the log back to its previous output.
class LogLines {
public:
    LogLines() {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(&LogLines::collect, this);
    }
    ~LogLines() { SDL_LogSetOutputFunction(previous_, previousData_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // True when some line holds `part`.
    bool has(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    static void collect(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogLines*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};
