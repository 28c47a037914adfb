/*
 * Reads and writes members of nested JSON maps by dotted path. Reading never changes the
 * configuration and stops at the first missing map, while writing builds the way down to the last
 * name. Names are used as map keys only, so a path cannot index into a list.
 */
#include "common/model/RuleFieldPath.h"

#include <string_view>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // Running up to and including the end keeps a last empty name: "a." gives "a" and "".
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        names.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return names;
}

bool isEmptyContainer(const Json& v) {
    return (v.is_object() || v.is_array()) && v.empty();
}

}  // namespace

// Walks the names in place: rule details look up every item's path on each call.
const Json* RuleFieldPath::find(const Json& config, const std::string& path) {
    if (path.empty()) return nullptr;
    const Json* at = &config;
    const std::string_view whole(path);
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = whole.find('.', start);
        const std::string_view name = whole.substr(start, dot == std::string_view::npos ? whole.npos : dot - start);
        if (!at->is_object()) return nullptr;
        const auto it = at->find(name);
        if (it == at->end()) return nullptr;
        at = &*it;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // A stored null reads the same as a missing member.
    return at->is_null() ? nullptr : at;
}

void RuleFieldPath::set(Json& config, const std::string& path, const Json& value) {
    if (path.empty()) return;
    if (!config.is_object()) config = Json::object();
    Json* at = &config;
    const std::vector<std::string> names = split(path);
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        Json& next = (*at)[names[i]];
        // For "a.b" with `a` holding 5, the 5 is lost and `a` becomes a map with the member `b`.
        if (!next.is_object()) next = Json::object();
        at = &next;
    }
    (*at)[names.back()] = value;
}

void RuleFieldPath::removeEmpty(Json& config) {
    if (!config.is_object()) return;
    for (auto it = config.begin(); it != config.end();) {
        // Children are emptied first, so a map holding only empty maps goes too: {"a":{"b":{}}}
        // ends as {}. Maps inside lists are not visited.
        if (it->is_object()) removeEmpty(*it);
        if (isEmptyContainer(*it)) {
            it = config.erase(it);
        } else {
            ++it;
        }
    }
}

std::string RuleFieldPath::pathOf(const Json& field) {
    if (field.is_string()) return field.get<std::string>();
    if (field.is_number_integer()) return std::to_string(field.get<int64_t>());
    return "";
}
