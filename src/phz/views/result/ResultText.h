#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

namespace phz {

// A number of a server record as the result screens print it: whole numbers without a
// fraction, others as the shortest text; anything else as "0".
std::string numberText(const Json& value);

// The record a JSON text under `key` of `holder` holds; nothing when the holder or the text is
// absent, or the text does not decode.
std::optional<Json> embeddedRecord(const Json* holder, const char* key);

}  // namespace phz
