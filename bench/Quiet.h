#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bench {

// The system's console lines go nowhere while a benchmark is timed.
class Quiet {
public:
    Quiet() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int saved_;
};

}  // namespace bench
