/*
 * Checks an address, then starts the helper program on it as a separate process and returns
 * without waiting for it to end. The ids of started helpers stay in children_ until they are
 * collected, because an ended child remains a zombie until its parent waits for it. Each openUrl
 * call and the destructor collect those that have ended, without blocking; waitForHelpers blocks
 * for the rest.
 */
#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace eng {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

}  // namespace

UrlOpener::UrlOpener(std::string helper) : helper_(std::move(helper)) {}

UrlOpener::~UrlOpener() {
    reapEnded();
}

bool UrlOpener::isAllowedUrl(std::string_view url) {
    std::size_t schemeEnd = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    // Blanks and control characters have no place in an address and may confuse the helper.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool UrlOpener::openUrl(const std::string& url) {
    reapEnded();
    if (!isAllowedUrl(url)) {
        // Only the scheme is logged: the rest of an address may carry codes or tokens.
        std::string scheme = url.substr(0, std::min(url.find(':'), std::size_t{16}));
        logError("refused to open an address (scheme \"" + scheme +
                 "\"): only well-formed http and https addresses are opened");
        return false;
    }
    // argv needs writable, null-terminated strings, hence the local copies.
    std::string program = helper_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    // The browser has no business with the game's sockets and files.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
    if (rc != 0) {
        logError("cannot start " + helper_ + " to open an address: " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void UrlOpener::reapEnded() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the helper still runs, which keeps it in the list. ECHILD means
        // there is no such child to wait for any more, so its id is dropped too.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void UrlOpener::waitForHelpers() {
    for (pid_t pid : children_) {
        int status = 0;
        // A signal can interrupt the blocking wait; only that case is tried again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    children_.clear();
}

}  // namespace eng
