#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The one reading of server records (and of event data, which carries them) for the whole
// client, so that every module takes a field the same way. Servers are loose about JSON types,
// and the client is lenient in exactly one way, decided here:
// - a number given as text ("12", "-3.5", "1e3") is read as that number;
// - where text is meant, an integer is read as its digits (12 as "12"); a number with a
//   decimal point is no text;
// - where an integer is meant, a number with a fraction is truncated toward zero (-2.7 as -2);
// - an id (a user id, a room or replay code) given as a number is read as its digits, also
//   when it passed through a floating-point field and comes as a whole number with a decimal
//   point (1234567890123.0), as long as a double holds every digit (below 2^53).
// Anything else (a missing field, null, an object or a list where text or a number is meant, a
// text that is no number, a number outside the type's range, a number where a boolean is meant)
// gives the caller's default. Integers and ids of 64 bits stay exact (they never pass through
// a double). A record that is not an object has no fields.
//
// The field readers look the key up once and copy nothing but the answer; `list` and `object`
// answer a reference into the record (or to a shared empty value), valid as long as the record.
// Thread-safe: nothing is kept between calls.
class Record {
public:
    using Json = nlohmann::json;

    // The field's value; nullptr when the record is no object, lacks the key or holds null.
    static const Json* find(const Json& record, std::string_view key);
    // The fields of several keys found in one walk of the record, each as `find` gives it (so
    // nullptr for a key it lacks): `keys` in ascending order, as a record keeps its fields, and
    // `found` as long. A small record read whole (a limit, a discount) is walked once instead of
    // searched from its root for every key.
    static void findAll(const Json& record, std::span<const std::string_view> keys, std::span<const Json*> found);
    // The same as a value: null when there is none. With the `to...` readers below it reads a
    // field that may be absent: Record::toInt(Record::field(record, "seat")).
    static const Json& field(const Json& record, std::string_view key);

    static std::string text(const Json& record, std::string_view key, std::string_view fallback = {});
    static int integer(const Json& record, std::string_view key, int fallback = 0);
    static int64_t int64(const Json& record, std::string_view key, int64_t fallback = 0);
    static double number(const Json& record, std::string_view key, double fallback = 0);
    // An id given as a number or as text, read as text.
    static std::string id(const Json& record, std::string_view key, std::string_view fallback = {});
    static bool boolean(const Json& record, std::string_view key, bool fallback = false);
    // The field when it is a list (an object), else an empty one.
    static const Json& list(const Json& record, std::string_view key);
    static const Json& object(const Json& record, std::string_view key);

    // The same readings of a bare value, without a default where the caller must tell
    // "none" from any value.
    static std::optional<std::string> toText(const Json& value);
    static std::optional<std::string> toId(const Json& value);
    static std::optional<int> toInt(const Json& value);
    static std::optional<int64_t> toInt64(const Json& value);
    static std::optional<double> toNumber(const Json& value);
    static std::optional<bool> toBool(const Json& value);

    static std::string asText(const Json& value, std::string_view fallback = {});
    static int asInt(const Json& value, int fallback = 0);
    static int64_t asInt64(const Json& value, int64_t fallback = 0);
    static double asNumber(const Json& value, double fallback = 0);
    static std::string asId(const Json& value, std::string_view fallback = {});
    static bool asBool(const Json& value, bool fallback = false);
    static const Json& asList(const Json& value);
    static const Json& asObject(const Json& value);

    // Makes `into` equal to `from`, keeping the fields and texts `into` already holds: a
    // record replaced by its next version (a list sent again whole) then costs an allocation
    // only for what is new in it.
    static void assign(Json& into, const Json& from);
    // The same, taking from `from` (left null) instead of copying: what `into` already holds
    // keeps its place, and the equal parts of `from` are released depth first while they are
    // still warm from the reading. True when `into` changed. A value inside `into` stays where
    // it is when it is equal in `from`, and so do its lists and objects when they keep their
    // keys or their length.
    [[nodiscard]] static bool absorb(Json& into, Json&& from);

    // Frees what a value holds, depth first, leaving null. The library's own destructor first
    // moves the elements of every list and object onto a heap stack (so that no nesting can
    // exhaust the call stack), which costs about a third more than freeing them in place: a
    // reply of thousands of fields is released this way. Below kReleaseDepth levels the
    // library's destructor frees the rest.
    static constexpr int kReleaseDepth = 64;
    static void release(Json& value);
};
