/*
 * Reads one field of a server record per call: find it, convert it, or fall back. A field that is
 * not found falls back silently, and one that does not convert is logged first. The list and
 * object readers leave the choice of result to Record and add only the log line.
 */
#include "match/model/base/MatchFields.h"

#include "core/Global.h"
#include "record/Record.h"

void MatchFields::logMistyped(std::string_view key, const Json& value) {
    // A string_view need not end in a null character, so the key is printed with an explicit
    // length, which the format takes as an int.
    printLog("Match", "field %.*s is mistyped (%s), read as absent", static_cast<int>(key.size()), key.data(),
             value.type_name());
}

std::string MatchFields::text(const Json& record, std::string_view key, std::string_view fallback) {
    const Json* value = Record::find(record, key);
    if (!value) return std::string(fallback);
    if (auto read = Record::toText(*value)) return *read;
    logMistyped(key, *value);
    return std::string(fallback);
}

std::string MatchFields::id(const Json& record, std::string_view key, std::string_view fallback) {
    const Json* value = Record::find(record, key);
    if (!value) return std::string(fallback);
    if (auto read = Record::toId(*value)) return *read;
    logMistyped(key, *value);
    return std::string(fallback);
}

int MatchFields::integer(const Json& record, std::string_view key, int fallback) {
    const Json* value = Record::find(record, key);
    if (!value) return fallback;
    if (auto read = Record::toInt(*value)) return *read;
    logMistyped(key, *value);
    return fallback;
}

int64_t MatchFields::int64(const Json& record, std::string_view key, int64_t fallback) {
    const Json* value = Record::find(record, key);
    if (!value) return fallback;
    if (auto read = Record::toInt64(*value)) return *read;
    logMistyped(key, *value);
    return fallback;
}

const Json& MatchFields::list(const Json& record, std::string_view key) {
    const Json* value = Record::find(record, key);
    // This test only logs. The reference returned comes from Record::list and may point into
    // `record`, so the record must outlive its use.
    if (value && !value->is_array()) logMistyped(key, *value);
    return Record::list(record, key);
}

const Json& MatchFields::object(const Json& record, std::string_view key) {
    const Json* value = Record::find(record, key);
    if (value && !value->is_object()) logMistyped(key, *value);
    return Record::object(record, key);
}
