#include "sdk/patch/PathString.h"

std::vector<std::string> PathString::pathComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (parts.empty()) return parts;
    if (path.front() == '/') parts.insert(parts.begin(), "/");
    if (path.back() == '/') parts.emplace_back("/");
    return parts;
}

std::string PathString::stringByDeletingLastPathComponent(std::string_view path) {
    if (path == "/") return "/";
    if (path.find('/') == std::string_view::npos) return "";
    std::vector<std::string> parts = pathComponents(path);
    if (!parts.empty() && parts.back() == "/") parts.pop_back();
    if (parts.size() == 1 && parts.front() == "/") return "/";
    if (!parts.empty()) parts.pop_back();
    std::string joined;
    for (const std::string& part : parts) {
        if (part == "/" && joined.empty()) {
            joined = "/";
            continue;
        }
        if (!joined.empty() && joined != "/") joined += '/';
        joined += part;
    }
    return joined;
}

std::optional<std::string> PathString::lastPathComponent(std::string_view path) {
    if (path == "/") return std::string("/");
    std::vector<std::string> parts = pathComponents(path);
    if (parts.empty()) return std::nullopt;
    if (parts.back() == "/" && parts.size() > 1) return parts[parts.size() - 2];
    return parts.back();
}
