#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Opens web addresses in the desktop's browser. Only http and https addresses are opened;
// the helper program (xdg-open) is started directly with the address as its one argument,
// never through a shell. Main thread only.
class UrlOpener {
public:
    explicit UrlOpener(std::string helper = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False, with a log line, for any other address or when the helper cannot be started.
    bool openUrl(const std::string& url);
    static bool isAllowedUrl(std::string_view url);

    // Blocks until every started helper has ended (shutdown and tests).
    void waitForHelpers();

private:
    void reapEnded();

    std::string helper_;
    std::vector<pid_t> children_;
};

}  // namespace eng
