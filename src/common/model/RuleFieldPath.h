#pragma once

#include <string>

#include "core/Json.h"

// Field paths of a rule configuration: a member name, or names joined by dots for a nested
// member. Writing creates the maps a path needs; reading through a missing map gives nothing.
class RuleFieldPath {
public:
    // The value at the path, or nullptr when there is none.
    static const Json* find(const Json& config, const std::string& path);
    // Writes the value; a member on the way that is no map is replaced by one.
    static void set(Json& config, const std::string& path, const Json& value);
    // Removes empty maps and lists, nested ones included, from a map.
    static void removeEmpty(Json& config);
    // A field of a rule item as a path text ("" when it is none; numbers by their text).
    static std::string pathOf(const Json& field);
};
