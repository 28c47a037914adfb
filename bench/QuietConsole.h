#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bench {

// The system's console lines go nowhere while a benchmark is timed: its standard output is
// pointed at /dev/null for the life of the object, and back when it goes.
class QuietConsole {
public:
    QuietConsole() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietConsole() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int saved_;
};

}  // namespace bench
