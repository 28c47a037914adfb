#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/message/JsonText.h"
#include "record/BoundedJson.h"

namespace {

// The writer must never differ from the library's serializer: log lines and wire bodies
// are compared with what callers and peers already know.
TEST(JsonText, SameTextAsTheLibrarySerializer) {
    const Json cases[] = {
        Json(),
        Json::object(),
        Json::array(),
        Json(true),
        Json(false),
        Json(0),
        Json(-42),
        Json(std::numeric_limits<int64_t>::min()),
        Json(std::numeric_limits<uint64_t>::max()),
        Json(1.0),
        Json(-0.0),
        Json(3.14159e300),
        Json(std::numeric_limits<double>::quiet_NaN()),
        Json("plain text"),
        Json(""),
        Json("quote \" backslash \\ slash /"),
        Json("tab\tnew\nline\x01\x1f\x7f"),
        Json("汉字 and é"),
        Json(std::string("bad \xff\xfe utf-8 \xc3")),
        Json::parse(R"({"b": 1, "a": [1, 2.5, "x", {}, []], "c": {"d": {"e": null}}, "": false})"),
        Json::parse(R"([[[]], [{}], {"k": [true, {"z": "汉"}]}])"),
        Json{{"key \"quoted\"", "v"}, {"键", Json::array({1, -1, 0.1})}},
        // Long texts are checked eight bytes at a time: specials at every place of a word.
        Json(std::string(17, 'a') + "\"" + std::string(9, 'b')),
        Json(std::string(9, 'a') + "\x7f" + std::string(8, 'b')),
        Json(std::string(15, 'a') + "\x1f"),
        Json(std::string(8, 'a') + "\\" + std::string(7, 'b') + "\xc3\xa9"),
        Json(std::string(24, '~') + " " + std::string(24, '!')),
        Json::binary({1, 2, 3}),
        Json{{"nested", Json::binary({4, 5})}, {"n", 1}},
    };
    for (const Json& value : cases) {
        for (int indent : {-1, 0, 2, 4}) {
            EXPECT_EQ(JsonText::dump(value, indent), value.dump(indent, ' ', false, Json::error_handler_t::replace))
                << "indent " << indent << " value " << value.dump(-1, ' ', true, Json::error_handler_t::replace);
        }
    }
}

// Equal values of the same kinds all the way down (signed and unsigned numbers compare
// equal in the library, but callers see the difference).
bool sameTree(const Json& a, const Json& b) {
    if (a.type() != b.type() || a != b) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!sameTree(*it, b.at(it.key()))) return false;
        }
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (!sameTree(a[i], b[i])) return false;
        }
    }
    return true;
}

TEST(JsonText, ReadsAsTheLibraryReader) {
    const std::string cases[] = {
        R"({"code": "123456", "pad": "xxxx", "n": 7, "neg": -7, "zero": 0, "minus_zero": -0})",
        " \t\r\n{ \"a\" : [ 1 , true , false , null , { } , [ ] ] } \n",
        R"({"a": 1, "a": {"b": 2}})",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809])",
        R"({"f": 1.5, "e": 1e3, "E": -2E-2})",
        R"({"esc": "a\"b\\c\n\u00e9"})",
        "{\"utf8\": \"汉字\"}",
        "{\"天胡\": [\"é\", \"\xf0\x9f\x80\x84\", \"\xf4\x8f\xbf\xbf\", \"\xef\xbf\xbf\"]}",
        "[\"\xc0\xaf\"]",          // overlong
        "[\"\xe0\x80\xaf\"]",      // overlong
        "[\"\xed\xa0\x80\"]",      // a surrogate
        "[\"\xf4\x90\x80\x80\"]",  // beyond U+10FFFF
        "[\"\xf5\x80\x80\x80\"]",
        "[\"\xe6\xb1\"]",  // cut short
        "[\"\xe6\xb1",
        "[\"\x80\"]",
        "[\"\xff\"]",
        "\"plain\"",
        "42",
        "",
        "{",
        "{\"a\": 1,}",
        "[1 2]",
        "01",
        "{\"a\": tru}",
        "{\"ctl\": \"a\tb\"}",
        "[\"" + std::string(13, 'x') + "\\n" + std::string(9, 'y') + "\"]",
        "[\"" + std::string(11, 'x') + "\x01" + std::string(9, 'y') + "\"]",
        "[\"" + std::string(16, 'x') + "\"]",
        "[\"" + std::string(16, 'x'),
        "[1]x",
        "\xef\xbb\xbf{\"bom\": 1}",
        std::string(100, '[') + std::string(100, ']'),
        std::string(10000, '['),
    };
    for (const std::string& text : cases) {
        const Json expected = Json::parse(text, nullptr, false);
        const Json got = JsonText::parse(text);
        EXPECT_TRUE(sameTree(got, expected)) << text.substr(0, 80) << " gave " << got.dump();
        EXPECT_EQ(got.is_discarded(), expected.is_discarded()) << text.substr(0, 80);
    }
}

}  // namespace

namespace {

std::string nested(std::size_t depth, char open, char close, const std::string& inner = "1") {
    return std::string(depth, open) + inner + std::string(depth, close);
}

// Records from outside are read up to the depth limit, whichever reader takes them (the plain
// one or the library's, here forced by a float); one level more is refused as if it did not
// parse, at any depth up to a million, without the stack running out.
TEST(JsonText, RecordsDeeperThanTheLimitAreRefused) {
    constexpr std::size_t kLimit = BoundedJson::kMaxDepth;
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {nested(kLimit, '[', ']'), true},
        {nested(kLimit, '[', ']', "1.5"), true},
        {nested(kLimit + 1, '[', ']'), false},
        {nested(kLimit + 1, '[', ']', "1.5"), false},
        {"{\"json\":" + nested(kLimit, '[', ']') + "}", false},
        {nested(100000, '[', ']'), false},
        {std::string(1000000, '['), false},
        {"{\"customer\":" + nested(1000000, '[', ']', "\"\\u00e9\"") + "}", false},
    };
    for (const Case& c : cases) {
        const Json value = JsonText::parse(c.text);
        EXPECT_EQ(!value.is_discarded(), c.accepted) << c.text.size() << " bytes";
    }
    // Objects count as levels just as lists do.
    std::string objects;
    for (std::size_t i = 0; i < kLimit + 1; ++i) objects += "{\"k\":";
    objects += "0" + std::string(kLimit + 1, '}');
    EXPECT_TRUE(JsonText::parse(objects).is_discarded());
    EXPECT_TRUE(BoundedJson::parse(objects).is_discarded());
    bool tooDeep = false;
    EXPECT_TRUE(BoundedJson::parse(nested(3, '[', ']'), &tooDeep, 2).is_discarded());
    EXPECT_TRUE(tooDeep);
    EXPECT_EQ(BoundedJson::parse(nested(2, '[', ']'), &tooDeep, 2), Json::parse("[[1]]"));
    EXPECT_FALSE(tooDeep);
}

}  // namespace
