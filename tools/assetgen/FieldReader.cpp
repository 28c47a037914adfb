/*
 * Looks fields up in one JSON object and checks type and range before converting, so a bad value
 * ends up as a message in the caller's list instead of an exception. The typed getters share one
 * path: find gives the raw value or null, a mismatch goes through wrong to fault, and fault
 * appends the message and marks the reader as not clean. An absent field is not recorded by the
 * getters; a caller that needs it reports that through missing.
 */
#include "assetgen/FieldReader.h"

#include "assetgen/ResourcePath.h"

namespace assetgen {

namespace {

std::string kindOf(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::string:
            return "a text";
        case nlohmann::json::value_t::number_float:
            return "a fraction";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "a number";
        case nlohmann::json::value_t::boolean:
            return "a flag";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        // Reached by an explicit null, among others: a field written as null counts as present
        // with the wrong type, not as absent.
        default:
            return "null";
    }
}

}  // namespace

FieldReader::FieldReader(const nlohmann::json& object, std::string place, std::vector<std::string>& problems)
    : object_(object), place_(std::move(place)), problems_(problems) {}

const nlohmann::json* FieldReader::find(const char* name) const {
    // A record that is not an object makes every field look absent, without recording a problem
    // here.
    if (!object_.is_object()) {
        return nullptr;
    }
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
}

void FieldReader::wrong(const char* name, const std::string& what) {
    fault("field \"" + std::string(name) + "\" " + what);
}

void FieldReader::fault(const std::string& message) {
    problems_.push_back(place_ + ": " + message);
    // Never set back, and kept per reader, while the problem list belongs to the caller and may
    // already hold messages from elsewhere.
    clean_ = false;
}

void FieldReader::missing(const char* name) {
    fault("lacks the field \"" + std::string(name) + "\"");
}

std::optional<std::string> FieldReader::text(const char* name) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->is_string()) {
        wrong(name, "is " + kindOf(*v) + ", not a text");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<int> FieldReader::integer(const char* name, int min, int max) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) {
        return std::nullopt;
    }
    // The test goes by how the number is stored, so 2.0 is refused as a fraction although its
    // value is whole.
    if (!v->is_number_integer()) {
        wrong(name, "is " + kindOf(*v) + ", not an integer");
        return std::nullopt;
    }
    // Unsigned values above the signed range compare as out of range without wrapping.
    const bool tooBig = v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    // With a maximum of 100, the value 18446744073709551615 would turn into -1 if read as signed;
    // it becomes 101 instead and fails the range test. Widening before adding 1 keeps the largest
    // int from overflowing.
    const std::int64_t n = tooBig ? static_cast<std::int64_t>(max) + 1 : v->get<std::int64_t>();
    if (n < min || n > max) {
        // The message prints the value as authored, not the substitute used for comparing.
        wrong(name, "is " + v->dump() + ", outside " + std::to_string(min) + " to " + std::to_string(max));
        return std::nullopt;
    }
    return static_cast<int>(n);
}

std::optional<bool> FieldReader::flag(const char* name) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->is_boolean()) {
        wrong(name, "is " + kindOf(*v) + ", not true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

const nlohmann::json* FieldReader::object(const char* name) {
    const nlohmann::json* v = find(name);
    // Null comes back both for an absent field and for one of the wrong type; only the latter
    // leaves a problem behind.
    if (v != nullptr && !v->is_object()) {
        wrong(name, "is " + kindOf(*v) + ", not an object");
        return nullptr;
    }
    return v;
}

const nlohmann::json* FieldReader::list(const char* name) {
    const nlohmann::json* v = find(name);
    if (v != nullptr && !v->is_array()) {
        wrong(name, "is " + kindOf(*v) + ", not a list");
        return nullptr;
    }
    return v;
}

std::optional<std::string> FieldReader::path(const char* name) {
    auto p = text(name);
    // An absent or non-text field arrives here empty and passes straight through, so one field
    // never yields two problems.
    if (p && !ResourcePath::safe(*p)) {
        wrong(name, ResourcePath::refusal(*p));
        return std::nullopt;
    }
    return p;
}

}  // namespace assetgen
