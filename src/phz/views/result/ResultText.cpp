/*
 * Reads loosely typed server JSON for display: numbers become text, and JSON nested as a string
 * becomes a record, with a fallback for a wrong type.
 */
#include "phz/views/result/ResultText.h"
#include "core/message/JsonText.h"

#include <cmath>
#include <cstdio>

namespace phz {

std::string numberText(const Json& value) {
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (!value.is_number()) return "0";
    const double d = value.get<double>();
    // The 1e15 bound keeps the cast to int64_t in range: 12.0 gives "12", while 2.5 goes on to %g.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

std::optional<Json> embeddedRecord(const Json* holder, const char* key) {
    if (!holder || !holder->is_object()) return std::nullopt;
    auto it = holder->find(key);
    if (it == holder->end() || !it->is_string()) return std::nullopt;
    Json parsed = JsonText::parse(it->get<std::string>());
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace phz
