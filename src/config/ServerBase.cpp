/*
 * Lets one environment variable replace the built-in server addresses. takeOption checks and
 * stores the command-line value, and current checks the variable again when it reads it, since it
 * may also be set from outside. takeOption has to run before current for the option to take
 * effect.
 */
#include "config/ServerBase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::optional<std::string> ServerBase::normalise(std::string_view url) {
    constexpr std::size_t kMaxLength = 512;
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
    }
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
        return c > ' ' && c < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>';
    });
    if (rest.empty() || rest.front() == '/' || rest.front() == ':' || url.size() > kMaxLength || !plain) {
        return std::nullopt;
    }
    std::string out(url);
    if (out.back() != '/') out.push_back('/');
    return out;
}

std::string ServerBase::current(const char* builtIn) {
    const char* given = std::getenv(ENV_VAR);
    if (!given || !*given) return builtIn;
    if (std::optional<std::string> url = normalise(given)) return *url;
    std::fprintf(stderr, "%s is no server address; the built-in %s is used\n", ENV_VAR, builtIn);
    return builtIn;
}

bool ServerBase::takeOption(std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--server") continue;
        const std::optional<std::string> url = i + 1 < args.size() ? normalise(args[i + 1]) : std::nullopt;
        if (!url) {
            error = "--server needs an http:// or https:// address";
            return false;
        }
        // A repeated option overwrites the earlier one.
        setenv(ENV_VAR, url->c_str(), 1);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        // Undoes the loop's increment, since the next argument now sits at i. At i = 0 it wraps,
        // and ++i brings it back to 0.
        --i;
    }
    return true;
}
