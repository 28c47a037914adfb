#include "record/Record.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Json = Record::Json;

// Whole-number text, read exactly (a double would lose digits beyond 2^53).
std::optional<int64_t> integerText(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The parser takes no blanks, no plus sign and no hexadecimal form; infinity and not-a-number
// spellings it takes are no numbers of a record.
std::optional<double> numberText(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> truncated(double value) {
    const double whole = std::trunc(value);
    // 2^63 is exact as a double; every double below it in magnitude converts.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(whole >= -kLimit && whole < kLimit)) return std::nullopt;
    return static_cast<int64_t>(whole);
}

const Json& emptyList() {
    static const Json empty = Json::array();
    return empty;
}

const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

}  // namespace

const Json* Record::find(const Json& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    const auto& fields = record.get_ref<const Json::object_t&>();
    const auto it = fields.find(key);
    return it == fields.end() || it->second.is_null() ? nullptr : &it->second;
}

const Json& Record::field(const Json& record, std::string_view key) {
    static const Json none;
    const Json* value = find(record, key);
    return value ? *value : none;
}

std::string Record::text(const Json& record, std::string_view key, std::string_view fallback) {
    return asText(field(record, key), fallback);
}

int Record::integer(const Json& record, std::string_view key, int fallback) {
    return asInt(field(record, key), fallback);
}

int64_t Record::int64(const Json& record, std::string_view key, int64_t fallback) {
    return asInt64(field(record, key), fallback);
}

double Record::number(const Json& record, std::string_view key, double fallback) {
    return asNumber(field(record, key), fallback);
}

std::string Record::id(const Json& record, std::string_view key, std::string_view fallback) {
    return asId(field(record, key), fallback);
}

bool Record::boolean(const Json& record, std::string_view key, bool fallback) {
    return asBool(field(record, key), fallback);
}

const Json& Record::list(const Json& record, std::string_view key) {
    return asList(field(record, key));
}

const Json& Record::object(const Json& record, std::string_view key) {
    return asObject(field(record, key));
}

std::optional<std::string> Record::toText(const Json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return std::nullopt;
}

std::optional<int> Record::toInt(const Json& value) {
    const std::optional<int64_t> wide = toInt64(value);
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

std::optional<int64_t> Record::toInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(n);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return truncated(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (const std::optional<int64_t> exact = integerText(text)) return exact;
    const std::optional<double> n = numberText(text);
    return n ? truncated(*n) : std::nullopt;
}

std::optional<double> Record::toNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return numberText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> Record::toBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

std::string Record::asText(const Json& value, std::string_view fallback) {
    if (value.is_string()) return value.get_ref<const std::string&>();
    std::optional<std::string> text = toText(value);
    return text ? std::move(*text) : std::string(fallback);
}

int Record::asInt(const Json& value, int fallback) {
    return toInt(value).value_or(fallback);
}

int64_t Record::asInt64(const Json& value, int64_t fallback) {
    return toInt64(value).value_or(fallback);
}

double Record::asNumber(const Json& value, double fallback) {
    return toNumber(value).value_or(fallback);
}

std::optional<std::string> Record::toId(const Json& value) {
    if (!value.is_number_float()) return toText(value);
    const double d = value.get<double>();
    // 2^53: beyond it a double no longer holds every integer.
    constexpr double kExact = 9007199254740992.0;
    if (std::trunc(d) != d || !(std::fabs(d) < kExact)) return std::nullopt;
    return std::to_string(static_cast<int64_t>(d));
}

std::string Record::asId(const Json& value, std::string_view fallback) {
    std::optional<std::string> id = toId(value);
    return id ? std::move(*id) : std::string(fallback);
}

bool Record::asBool(const Json& value, bool fallback) {
    return toBool(value).value_or(fallback);
}

const Json& Record::asList(const Json& value) {
    return value.is_array() ? value : emptyList();
}

const Json& Record::asObject(const Json& value) {
    return value.is_object() ? value : emptyObject();
}

void Record::assign(Json& into, const Json& from) {
    if (into.is_string() && from.is_string()) {
        into.get_ref<std::string&>() = from.get_ref<const std::string&>();
        return;
    }
    if (!into.is_object() || !from.is_object()) {
        into = from;
        return;
    }
    // Both maps are in key order: one walk pairs the fields, drops those `from` lacks and
    // adds those it brings.
    auto& fields = into.get_ref<Json::object_t&>();
    auto at = fields.begin();
    for (const auto& [key, value] : from.get_ref<const Json::object_t&>()) {
        while (at != fields.end() && at->first < key) at = fields.erase(at);
        if (at != fields.end() && at->first == key) {
            assign(at->second, value);
            ++at;
        } else {
            fields.emplace_hint(at, key, value);
        }
    }
    fields.erase(at, fields.end());
}

namespace {

using RecordJson = Record::Json;

bool absorbPart(RecordJson& into, RecordJson& from);

bool absorbFields(RecordJson::object_t& fields, RecordJson::object_t& fresh) {
    // Both maps are in key order, as in `assign`: one walk pairs the fields.
    bool changed = false;
    auto at = fields.begin();
    for (auto it = fresh.begin(); it != fresh.end();) {
        int order = 1;
        while (at != fields.end() && (order = at->first.compare(it->first)) < 0) {
            Record::release(at->second);
            at = fields.erase(at);
            changed = true;
        }
        if (order == 0) {
            changed = absorbPart(at->second, it->second) || changed;
            ++at;
            ++it;
        } else {
            // A new field moves over with its node: neither its key nor its value is copied.
            fields.insert(at, fresh.extract(it++));
            changed = true;
        }
    }
    for (; at != fields.end(); at = fields.erase(at)) {
        Record::release(at->second);
        changed = true;
    }
    return changed;
}

// `from` is left for its owner to free: emptied where its parts moved or were released, as
// it was where it equals `into` (a leaf costs one comparison).
bool absorbPart(RecordJson& into, RecordJson& from) {
    if (!into.is_structured() && !from.is_structured()) {
        if (into == from) return false;
        into = std::move(from);
        return true;
    }
    bool changed = false;
    if (into.is_object() && from.is_object()) {
        auto& fresh = from.get_ref<RecordJson::object_t&>();
        changed = absorbFields(into.get_ref<RecordJson::object_t&>(), fresh);
        fresh.clear();
    } else if (into.is_array() && from.is_array() && into.size() == from.size()) {
        auto& items = into.get_ref<RecordJson::array_t&>();
        auto& fresh = from.get_ref<RecordJson::array_t&>();
        for (std::size_t i = 0; i < items.size(); ++i) changed = absorbPart(items[i], fresh[i]) || changed;
        fresh.clear();
    } else {
        Record::release(into);
        into = std::move(from);
        changed = true;
    }
    return changed;
}

}  // namespace

bool Record::absorb(Json& into, Json&& from) {
    const bool changed = absorbPart(into, from);
    from = nullptr;
    return changed;
}

namespace {

void releaseFrom(Record::Json& value, int depth) {
    if (depth >= Record::kReleaseDepth) return;
    // Each element is emptied first, so the library frees it without a stack of its own.
    if (value.is_object()) {
        auto& fields = value.get_ref<Record::Json::object_t&>();
        for (auto& [key, field] : fields) releaseFrom(field, depth + 1);
        fields.clear();
    } else if (value.is_array()) {
        auto& items = value.get_ref<Record::Json::array_t&>();
        for (Record::Json& item : items) releaseFrom(item, depth + 1);
        items.clear();
    }
}

}  // namespace

void Record::release(Json& value) {
    releaseFrom(value, 0);
    value = nullptr;
}
