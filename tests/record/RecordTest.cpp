/*
 * Runs the readers of Record over one shared table of JSON values, then tries the operations that
 * change a value in place. A table row holds a value and what each type of reader must make of it,
 * with an empty optional where the caller's default has to come back. One test stores the value in
 * a record under "k" and another passes it directly, so both families of readers are held to the
 * same answers. The remaining tests cover what the table cannot: records that are not objects, ids
 * compared across two forms, and assign, absorb and release. The tests share only constants and
 * the table, which is built on first use.
 */
#include "record/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = Record::Json;

// Defaults no row reads as a value, so that a default given back cannot pass for a reading.
constexpr const char* kText = "default";
constexpr int kInt = -77;
// Lies outside the range of int, so a default that was narrowed on its way through would come back
// changed.
constexpr int64_t kInt64 = -7'700'000'000;
// A quarter has an exact binary form, so a default handed back can be compared with plain
// equality.
constexpr double kNumber = -0.25;

// One kind of value and what each reader makes of it; nothing means the caller's default.
struct Kind {
    const char* what;
    // An empty optional and a held null are different rows: the first leaves the key out, the
    // second stores a null under it.
    std::optional<Json> value;  // none: the field is missing
    std::optional<std::string> text;
    // Differs from text for floats: 5.0 is no text but has the id "5", while 2.9 has neither.
    std::optional<std::string> id;
    std::optional<int> integer;
    std::optional<int64_t> int64;
    std::optional<double> number;
    std::optional<bool> boolean;
};

const std::vector<Kind>& kinds() {
    using std::nullopt;
    // The columns after the value are text, id, integer, int64, number and boolean.
    // 9007199254740993 is 2^53 + 1, which no double can hold: its number column ends in 992 while
    // int64 keeps the 993, so integers must not be read by way of a double. 9223372036854775808 is
    // one more than INT64_MAX, so only the number reader takes it. Fractions are cut towards zero:
    // -3.7 gives -3 and -2.9 gives -2. The whole float 2^53 still reads as int64 but no longer as
    // an id.
    static const std::vector<Kind> table = {
        {"a missing field", nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
        {"null", Json(), nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
        {"a text", Json("abc"), "abc", "abc", nullopt, nullopt, nullopt, nullopt},
        {"an empty text", Json(""), "", "", nullopt, nullopt, nullopt, nullopt},
        {"a numeric text", Json("42"), "42", "42", 42, 42, 42.0, nullopt},
        {"a negative numeric text with a fraction", Json("-3.7"), "-3.7", "-3.7", -3, -3, -3.7, nullopt},
        {"a numeric text with an exponent", Json("1e3"), "1e3", "1e3", 1000, 1000, 1000.0, nullopt},
        {"a text of a fraction below one", Json(".5"), ".5", ".5", 0, 0, 0.5, nullopt},
        {"a 64-bit numeric text", Json("9007199254740993"), "9007199254740993", "9007199254740993", nullopt,
         9007199254740993, 9007199254740992.0, nullopt},
        {"a numeric text beyond 64 bits", Json("9223372036854775808"), "9223372036854775808", "9223372036854775808",
         nullopt, nullopt, 9223372036854775808.0, nullopt},
        {"a text that starts as a number", Json("12abc"), "12abc", "12abc", nullopt, nullopt, nullopt, nullopt},
        {"a number with blanks around", Json(" 12 "), " 12 ", " 12 ", nullopt, nullopt, nullopt, nullopt},
        {"a number with a plus sign", Json("+5"), "+5", "+5", nullopt, nullopt, nullopt, nullopt},
        {"a hexadecimal text", Json("0x10"), "0x10", "0x10", nullopt, nullopt, nullopt, nullopt},
        {"the text of infinity", Json("inf"), "inf", "inf", nullopt, nullopt, nullopt, nullopt},
        {"the text of not-a-number", Json("nan"), "nan", "nan", nullopt, nullopt, nullopt, nullopt},
        {"a lone minus", Json("-"), "-", "-", nullopt, nullopt, nullopt, nullopt},
        {"a numeric text too big for a double", Json("1e999"), "1e999", "1e999", nullopt, nullopt, nullopt, nullopt},
        {"an integer", Json(7), "7", "7", 7, 7, 7.0, nullopt},
        {"zero", Json(0), "0", "0", 0, 0, 0.0, nullopt},
        {"a negative integer", Json(-12), "-12", "-12", -12, -12, -12.0, nullopt},
        {"an integer beyond int", Json(3'000'000'000LL), "3000000000", "3000000000", nullopt, 3'000'000'000LL, 3e9,
         nullopt},
        {"a 64-bit integer", Json(9007199254740993LL), "9007199254740993", "9007199254740993", nullopt,
         9007199254740993LL, 9007199254740992.0, nullopt},
        {"the least 64-bit integer", Json(INT64_MIN), "-9223372036854775808", "-9223372036854775808", nullopt,
         INT64_MIN, -9223372036854775808.0, nullopt},
        {"an unsigned integer beyond 63 bits", Json(UINT64_MAX), "18446744073709551615", "18446744073709551615",
         nullopt, nullopt, 18446744073709551615.0, nullopt},
        {"a float", Json(2.9), nullopt, nullopt, 2, 2, 2.9, nullopt},
        {"a negative float", Json(-2.9), nullopt, nullopt, -2, -2, -2.9, nullopt},
        {"a whole float", Json(5.0), nullopt, "5", 5, 5, 5.0, nullopt},
        {"a negative whole float", Json(-3.0), nullopt, "-3", -3, -3, -3.0, nullopt},
        {"a whole float of a code", Json(1735000000012.0), nullopt, "1735000000012", nullopt, 1735000000012,
         1735000000012.0, nullopt},
        {"a whole float beyond 2^53", Json(9007199254740992.0), nullopt, nullopt, nullopt, 9007199254740992LL,
         9007199254740992.0, nullopt},
        {"a float beyond 64 bits", Json(1e300), nullopt, nullopt, nullopt, nullopt, 1e300, nullopt},
        {"true", Json(true), nullopt, nullopt, nullopt, nullopt, nullopt, true},
        {"false", Json(false), nullopt, nullopt, nullopt, nullopt, nullopt, false},
        {"a list", Json::array({1, 2}), nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
        {"an empty list", Json::array(), nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
        {"an object", Json{{"a", 1}}, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
    };
    return table;
}

// A reading is compared with a tolerance of a few units in the last place, a default exactly,
// because the default should come back untouched.
void expectNumber(double got, std::optional<double> want, const char* what) {
    if (want) {
        EXPECT_DOUBLE_EQ(got, *want) << what;
    } else {
        EXPECT_EQ(got, kNumber) << what;
    }
}

TEST(Record, EveryFieldReaderReadsEveryKindOfValue) {
    for (const Kind& k : kinds()) {
        // The extra field makes the record an object even in the row where "k" is missing, so that
        // row tests an absent key and not a record of another type.
        Json record = {{"other", 1}};
        if (k.value) record["k"] = *k.value;
        EXPECT_EQ(Record::text(record, "k", kText), k.text.value_or(kText)) << k.what;
        EXPECT_EQ(Record::id(record, "k", kText), k.id.value_or(kText)) << k.what;
        EXPECT_EQ(Record::integer(record, "k", kInt), k.integer.value_or(kInt)) << k.what;
        EXPECT_EQ(Record::int64(record, "k", kInt64), k.int64.value_or(kInt64)) << k.what;
        expectNumber(Record::number(record, "k", kNumber), k.number, k.what);
        EXPECT_EQ(Record::boolean(record, "k", true), k.boolean.value_or(true)) << k.what;
        // Asked with both defaults, because one alone could hide a mistake: a text wrongly read as
        // true would pass when the default is true, and fails here.
        EXPECT_EQ(Record::boolean(record, "k", false), k.boolean.value_or(false)) << k.what;

        const bool isList = k.value && k.value->is_array();
        const bool isObject = k.value && k.value->is_object();
        const Json& list = Record::list(record, "k");
        // A null also counts as empty, so the type is checked apart from the emptiness below.
        EXPECT_TRUE(list.is_array()) << k.what;
        // A list is the record's own, not a copy; any other value reads as an empty list.
        if (isList) {
            // Comparing addresses proves that no copy was made. Indexing a non-const record
            // inserts a null for a missing key, so this is done only in branches where the field
            // is known to exist.
            EXPECT_EQ(&list, &record["k"]) << k.what;
        } else {
            EXPECT_TRUE(list.empty()) << k.what;
        }
        const Json& object = Record::object(record, "k");
        EXPECT_TRUE(object.is_object()) << k.what;
        if (isObject) {
            EXPECT_EQ(&object, &record["k"]) << k.what;
        } else {
            EXPECT_TRUE(object.empty()) << k.what;
        }
        // A stored null is treated like a missing key: find gives nullptr and field gives a null
        // value for both.
        const Json* found = Record::find(record, "k");
        if (k.value && !k.value->is_null()) {
            EXPECT_EQ(found, &record["k"]) << k.what;
            EXPECT_EQ(&Record::field(record, "k"), &record["k"]) << k.what;
        } else {
            EXPECT_EQ(found, nullptr) << k.what;
            EXPECT_TRUE(Record::field(record, "k").is_null()) << k.what;
        }
    }
}

TEST(Record, EveryValueReaderReadsAsTheFieldReaders) {
    for (const Kind& k : kinds()) {
        // A missing field has no value to pass, so its row applies only to the field readers.
        if (!k.value) continue;
        const Json& v = *k.value;
        // The to-readers return optionals, so an unreadable value must come back empty. The
        // as-readers further down take a default and are compared with it in place of the empty
        // result.
        EXPECT_EQ(Record::toText(v), k.text) << k.what;
        EXPECT_EQ(Record::toInt(v), k.integer) << k.what;
        EXPECT_EQ(Record::toInt64(v), k.int64) << k.what;
        EXPECT_EQ(Record::toBool(v), k.boolean) << k.what;
        // Only the presence is compared here; the value itself is checked with a tolerance through
        // asNumber below.
        EXPECT_EQ(Record::toNumber(v).has_value(), k.number.has_value()) << k.what;
        EXPECT_EQ(Record::asText(v, kText), k.text.value_or(kText)) << k.what;
        EXPECT_EQ(Record::toId(v), k.id) << k.what;
        EXPECT_EQ(Record::asId(v, kText), k.id.value_or(kText)) << k.what;
        EXPECT_EQ(Record::asInt(v, kInt), k.integer.value_or(kInt)) << k.what;
        EXPECT_EQ(Record::asInt64(v, kInt64), k.int64.value_or(kInt64)) << k.what;
        expectNumber(Record::asNumber(v, kNumber), k.number, k.what);
        EXPECT_EQ(Record::asBool(v, true), k.boolean.value_or(true)) << k.what;
        // One comparison checks both directions: a list must come back as the very same object,
        // and anything else must come back as some other one.
        EXPECT_EQ(&Record::asList(v) == &v, v.is_array()) << k.what;
        EXPECT_EQ(&Record::asObject(v) == &v, v.is_object()) << k.what;
    }
}

// A record that is no object (a list, a text, a number, null) has no fields, even where the
// key would name an index or the record holds the looked-for value itself.
TEST(Record, ARecordThatIsNoObjectHasNoFields) {
    const Json records[] = {Json::array({"k", 1}), Json("k"), Json(5), Json(), Json(true)};
    for (const Json& r : records) {
        EXPECT_EQ(Record::find(r, "k"), nullptr) << r.dump();
        // In the first record, index 0 holds "k". A lookup that took "0" for an index would find
        // that text instead of nothing.
        EXPECT_EQ(Record::find(r, "0"), nullptr) << r.dump();
        EXPECT_TRUE(Record::field(r, "k").is_null()) << r.dump();
        EXPECT_EQ(Record::text(r, "k", kText), kText) << r.dump();
        EXPECT_EQ(Record::id(r, "0", kText), kText) << r.dump();
        EXPECT_EQ(Record::integer(r, "0", kInt), kInt) << r.dump();
        EXPECT_EQ(Record::int64(r, "k", kInt64), kInt64) << r.dump();
        EXPECT_EQ(Record::number(r, "k", kNumber), kNumber) << r.dump();
        EXPECT_TRUE(Record::boolean(r, "k", true)) << r.dump();
        EXPECT_TRUE(Record::list(r, "k").is_array() && Record::list(r, "k").empty()) << r.dump();
        EXPECT_TRUE(Record::object(r, "k").is_object() && Record::object(r, "k").empty()) << r.dump();
    }
}

// Ids of 64 bits come as numbers from one server and as text from another; both must name the
// same player, whatever their size.
TEST(Record, IdsOfSixtyFourBitsReadTheSameFromNumbersAndTexts) {
    // The second and fourth ids are 2^53 + 1 and its negative. A reader going through a double
    // would turn the first of these into 9007199254740992 and so name another player.
    for (int64_t id : {int64_t{1735000000012}, int64_t{9007199254740993}, INT64_MAX, int64_t{-9007199254740993}}) {
        const Json asNumber = {{"guid", id}};
        const Json asText = {{"guid", std::to_string(id)}};
        EXPECT_EQ(Record::id(asNumber, "guid"), Record::id(asText, "guid")) << id;
        // Comparing the two ids alone would pass if both were wrong in the same way, so each form
        // is also held against the original integer.
        EXPECT_EQ(Record::int64(asNumber, "guid"), id);
        EXPECT_EQ(Record::int64(asText, "guid"), id);
    }
    // A code typed into a number field comes as a whole float and still names the same round.
    EXPECT_EQ(Record::id(Json{{"replayId", 1735000000012.0}}, "replayId"), "1735000000012");
    // Read from JSON text, non-negative integers are unsigned values.
    const Json parsed = Json::parse(R"({"guid": 18446744073709551615, "seat": 9223372036854775807})");
    EXPECT_EQ(Record::id(parsed, "guid"), "18446744073709551615");
    EXPECT_EQ(Record::int64(parsed, "guid", -1), -1);
    // The parser stores this as an unsigned value, yet it is the largest that fits int64, so the
    // signed reader must accept it.
    EXPECT_EQ(Record::int64(parsed, "seat"), INT64_MAX);
}

// Assigning in place gives what a copy gives, whatever the two values hold.
TEST(Record, AssignInPlaceEqualsACopy) {
    // The three filled objects share some keys and differ in others. Going from the first to the
    // third, "a" turns from a number into a text, "b" disappears and "c" turns from an object into
    // a text.
    const Json values[] = {
        nullptr,
        12,
        uint64_t{18446744073709551615u},
        -3.5,
        "text",
        Json::array({1, "a"}),
        {{"a", 1}, {"b", "x"}, {"c", {{"d", "deep"}, {"e", 2}}}},
        {{"b", "longer text than fits in place"}, {"c", {{"e", 2.5}}}, {"z", Json::array()}},
        {{"a", "1"}, {"c", "no longer an object"}},
        Json::object(),
    };
    for (const Json& from : values) {
        // Every value is assigned over every value, itself included: ten by ten gives 100 pairs.
        for (const Json& start : values) {
            Json into = start;
            Record::assign(into, from);
            EXPECT_EQ(into, from) << start.dump() << " <- " << from.dump();
            // Equality treats numbers of one value as equal whatever their kind, so a target that
            // kept its old number kind would pass the line above. The types are compared for that
            // reason, here and for the fields one level down.
            EXPECT_EQ(into.type(), from.type());
            if (from.is_object() && into.is_object()) {
                for (const auto& [key, value] : from.items()) EXPECT_EQ(into[key].type(), value.type()) << key;
            }
        }
    }
}

// Absorbing leaves what a copy leaves, tells whether anything changed, and keeps in place
// what was equal: a part read in place stays valid through an update that left it alone.
TEST(Record, AbsorbEqualsACopyAndKeepsWhatWasEqualInPlace) {
    // The fees are a list of objects that hold lists of objects, so a change can sit several
    // levels below the part whose address is watched.
    const Json room = {{"fees", {{{"_id", "t1"}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}}}},
                       {"name", "a name longer than fits in place"},
                       {"playerCount", 40}};
    struct Case {
        Json from;
        // False means that the address is not checked, not that it has to change: growing a list
        // may or may not move its elements.
        bool feesKept;
    };
    Json fewer = room;
    fewer.erase("playerCount");
    Json more = room;
    more["recordInfo"] = {{"bestRank", 3}};
    Json costChanged = room;
    // Changes 100 to 101 deep inside the first fee. The fee must still keep its address, so the
    // difference has to be written into it instead of replacing it.
    costChanged["fees"][0]["costs"][0]["amount"] = 101;
    Json feeAdded = room;
    feeAdded["fees"].push_back({{"_id", "t2"}});
    Json counted = room;
    counted["playerCount"] = 43;
    Json unsignedCount = room;
    // Equal in value to the signed 40 of the room, so absorbing it must report no change.
    unsignedCount["playerCount"] = 40u;
    // Fields gone from between those kept and new ones before them.
    Json reshaped = room;
    reshaped.erase("name");
    reshaped["awards"] = {{{"type", 70}}};
    const Case cases[] = {
        {room, true},          {counted, true},        {fewer, true},         {more, true},
        {costChanged, true},   {feeAdded, false},      {unsignedCount, true}, {reshaped, true},
        {Json("text"), false}, {Json::array(), false}, {nullptr, false},
    };
    for (const Case& c : cases) {
        Json into = room;
        // Points into the list's storage. It stays valid only while absorb neither replaces the
        // list nor makes it reallocate, and it is compared but never followed.
        const Json* fee = &into["fees"][0];
        // Absorb empties its source, so it gets a copy, and c.from stays whole for the comparisons
        // below.
        Json from = c.from;
        const bool changed = Record::absorb(into, std::move(from));
        EXPECT_EQ(into, c.from) << c.from.dump();
        // Numbers of one value are equal whatever their kind, as the record reader reads them.
        EXPECT_EQ(changed, c.from != room) << c.from.dump();
        // The source ends as null even when nothing differed, so a caller cannot go on using it
        // after the call.
        EXPECT_TRUE(from.is_null());
        if (c.feesKept) EXPECT_EQ(&into["fees"][0], fee) << c.from.dump();
    }
    // Neither side is an object here, so there are no fields to merge and the whole value is taken
    // over.
    Json text = "one text", other = "another text";
    EXPECT_TRUE(Record::absorb(text, std::move(other)));
    EXPECT_EQ(text, "another text");
}

// A released value is null whatever it held, also when it nests far deeper than the depth
// freed in place (the sanitised build sees any element freed twice or left behind).
TEST(Record, ReleaseLeavesNullAtAnyDepth) {
    std::vector<Json> values;
    values.push_back(nullptr);
    values.push_back(12);
    values.push_back("a text longer than fits in place");
    values.push_back(Json::array({1, "a", Json::array({Json::object()})}));
    values.push_back({{"fees", {{{"_id", "t1"}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}}}}, {"name", "定时赛"}});
    Json deep = "bottom";
    // Wraps the value in 200000 layers: an object under "in" for even i, a list for odd i. The
    // last i is 199999, so the outermost layer is a list. Both container kinds therefore take part
    // in the deep release.
    for (int i = 0; i < 200000; ++i) {
        Json outer = i % 2 ? Json::array() : Json::object();
        if (i % 2) {
            // Moved, not copied, because copying would duplicate the whole nest built so far at
            // each step.
            outer.push_back(std::move(deep));
        } else {
            outer["in"] = std::move(deep);
        }
        deep = std::move(outer);
    }
    values.push_back(std::move(deep));
    // Taken by reference so that the vector's own elements are released. They are all null by the
    // time the vector is destroyed, and no deep nest is left for its destructor.
    for (Json& value : values) {
        Record::release(value);
        EXPECT_TRUE(value.is_null());
    }
}

}  // namespace
