/*
 * Pins down the text helpers with tables of inputs and expected strings: cutting and measuring
 * UTF-8, checking and masking personal numbers, and wording numbers, distances and times for
 * display. Most helpers depend on their arguments alone. The banned word check is the exception,
 * since it asks a filter installed on the running director. Many rows sit on the exact value where
 * a format changes, so a changed comparison shows up at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/StringUtil.h"
#include "support/engine/HeadlessDirector.h"

namespace {

const std::string kFive = "一二三四五";  // five characters of three bytes each

// The last position comes before the first in the argument list. Both count characters from 1 and
// both are included, so (4, 3) on the five characters gives the third and fourth.
TEST(StringUtilTest, SubUtf8StrCutsOnlyAtCharacterBoundaries) {
    struct Case {
        std::string text;
        int last;
        int first;
        std::string expected;
    };
    // Damaged bytes still count as characters and come back as U+FFFD. A valid start cut short, E4
    // B8, becomes one replacement, while C0 AF becomes two because C0 can never start a character.
    // That is why x is the third character of that row.
    const Case cases[] = {
        {kFive, 2, 1, "一二"},
        {kFive, 4, 3, "三四"},
        {kFive, 99, 4, "四五"},
        {kFive, 0, 1, kFive},  // last 0 or less reaches the end
        {kFive, 3, 0, ""},     // first 0 gives nothing
        {kFive, 2, 3, ""},     // first beyond last
        {kFive, 5, 6, ""},     // first beyond the text
        {"a中b", 2, 1, "a中"},
        {"a中b", 3, 2, "中b"},
        {"\x80\x80z", 2, 1, "\uFFFD\uFFFD"},              // stray continuation bytes count alone
        {"ab\xE4\xB8", 3, 1, "ab\uFFFD"},                 // a cut-off last character does not run past the end
        {"\xF8xyz", 2, 1, "\uFFFDx"},                     // a byte that starts nothing swallows nothing
        {"\xC0\xAFx", 3, 3, "x"},                         // an overlong form is two bad bytes
        {"a\xED\xA0\x80z", 5, 2, "\uFFFD\uFFFD\uFFFDz"},  // so is each byte of a surrogate
        {"", 3, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::subUtf8Str(c.text, c.last, c.first), c.expected)
            << c.text << " " << c.last << " " << c.first;
}

TEST(StringUtilTest, ClipAndWidth) {
    // The dots are added only if something was cut: a limit of 5 or 9 leaves the five characters
    // as they are.
    EXPECT_EQ(StringUtil::clipString(kFive, 3), "一二三...");
    EXPECT_EQ(StringUtil::clipString(kFive, 5), kFive);
    EXPECT_EQ(StringUtil::clipString(kFive, 9), kFive);
    // ASCII counts one column and the Chinese characters two: 1 + 1 + 2 + 2 = 6.
    EXPECT_EQ(StringUtil::getInputStringWidth("ab中文"), 6);
    EXPECT_EQ(StringUtil::getInputStringWidth("\xEF\xBC\x8C"), 2);  // full-width comma
    EXPECT_EQ(StringUtil::getInputStringWidth(""), 0);
    // 1 for the letter and 2 for each of the two replacement characters.
    EXPECT_EQ(StringUtil::getInputStringWidth("a\xC0\xAF"), 5);  // each bad byte shows as U+FFFD
    EXPECT_EQ(StringUtil::utf8CharCount("a\xC0\xAF牌"), 4u);
    // A negative value is no byte and has length 0.
    EXPECT_EQ(StringUtil::getUtf8CharLength(-1), 0);
    EXPECT_EQ(StringUtil::getUtf8CharLength(0xF0), 4);
    EXPECT_EQ(StringUtil::getUtf8CharLength(0xE4), 3);
    // The length is 1 and not 0, so code stepping through a text by this length still moves
    // forward.
    EXPECT_EQ(StringUtil::getUtf8CharLength(0xC0), 1);  // bytes that start no character
    EXPECT_EQ(StringUtil::getUtf8CharLength(0xFC), 1);
}

// The filter comes from above the core and lives with the director it was installed on.
TEST(StringUtilTest, BannedWordsGoToTheInstalledFilter) {
    EXPECT_FALSE(StringUtil::isContainBindwords("bad").has_value());  // no director: no filter
    // Declared outside the block because the filter writes to it by reference and it is read after
    // that director has gone.
    std::vector<std::string> asked;
    {
        eng::test::HeadlessDirector hd;
        EXPECT_FALSE(StringUtil::isContainBindwords("bad").has_value());  // none installed yet
        StringUtil::setBannedWordFilter([&](std::string_view text) -> std::optional<std::string> {
            // The text arrives as a view, so a copy is stored for the comparison at the end.
            asked.emplace_back(text);
            if (text.find("bad") != std::string_view::npos) return "bad";
            return std::nullopt;
        });
        // The answer is the word the filter returned, not the whole text.
        EXPECT_EQ(StringUtil::isContainBindwords("a bad name"), "bad");
        EXPECT_FALSE(StringUtil::isContainBindwords("fine").has_value());
    }
    eng::test::HeadlessDirector next;
    // The new director starts without a filter. The old one must not be asked either, which the
    // list of two recorded texts confirms.
    EXPECT_FALSE(StringUtil::isContainBindwords("bad").has_value());
    EXPECT_EQ(asked, (std::vector<std::string>{"a bad name", "fine"}));
}

TEST(StringUtilTest, Checks) {
    // A phone number is eleven digits: ten are too few, and a letter in the last place is refused.
    EXPECT_TRUE(StringUtil::isPhoneNumber("13800138000"));
    EXPECT_FALSE(StringUtil::isPhoneNumber("1380013800"));
    EXPECT_FALSE(StringUtil::isPhoneNumber("1380013800a"));
    EXPECT_TRUE(StringUtil::isChinaID("110101199003071234"));
    // The eighteenth place may hold a capital letter, while a lowercase one is refused.
    EXPECT_TRUE(StringUtil::isChinaID("11010119900307123Q"));
    EXPECT_FALSE(StringUtil::isChinaID("11010119900307123x"));
    EXPECT_FALSE(StringUtil::isChinaID("1101011990030712"));
    // Three digits stay in front and four at the end, with four stars between.
    EXPECT_EQ(StringUtil::formatPhone("13800138000"), "138****8000");
    EXPECT_EQ(StringUtil::formatChinaID("110101199003071234"), "110***************");
    // Three characters or fewer leave nothing to mask.
    EXPECT_EQ(StringUtil::formatChinaID("123"), "123");
}

TEST(StringUtilTest, NumbersAndCodes) {
    // Surrounding white space, a sign, an exponent, hexadecimal and a missing digit on one side of
    // the point are all accepted.
    for (const char* yes : {"12", " -3.5 ", "+1e3", "0x1F", ".5", "5.", "\t42\n"})
        EXPECT_TRUE(StringUtil::isNumber(yes)) << yes;
    // inf and nan are refused although strtod would read them, and so are an exponent or a
    // hexadecimal prefix without digits.
    for (const char* no : {"", "   ", "abc", "1e", "0x", "inf", "nan", "1 2", "--1", "."})
        EXPECT_FALSE(StringUtil::isNumber(no)) << no;

    EXPECT_EQ(StringUtil::toCode(" 12345678 "), 12345678);
    // Leading zeros count towards the eight digits but are lost in the number.
    EXPECT_EQ(StringUtil::toCode("00000001"), 1);
    // Only eight ASCII digits are a code, whatever else reads as a number.
    for (const char* no : {"1234567", "1234567a", "123456789", "0x123456", "+1234567", "1234.567", "1.5e+003", ""})
        EXPECT_FALSE(StringUtil::toCode(no).has_value()) << no;
}

TEST(StringUtilTest, FormatNum) {
    struct Case {
        double n;
        const char* expected;
    };
    // From 10000 the unit is 万 and from 100000000 it is 亿. Decimals are cut, not rounded: 12399 is
    // 1.2399万 and shows 1.23万, and 99999999 stays at 9999.99万. They are left out only for exact
    // multiples, so 20000 gives 2万 but 20050 gives 2.00万. Large negative numbers are not
    // shortened.
    const Case cases[] = {
        {0, "0"},           {9999, "9999"},        {-50000, "-50000"},    {12.5, "12.5"},       {10000, "1万"},
        {12345, "1.23万"},  {12399, "1.23万"},     {20050, "2.00万"},     {20000, "2万"},       {99999999, "9999.99万"},
        {100000000, "1亿"}, {250000000, "2.50亿"}, {123456789, "1.23亿"}, {1000000000, "10亿"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::formatNum(c.n), c.expected) << c.n;
}

TEST(StringUtilTest, DistanceAndAge) {
    // Fractions are dropped. Exactly 1000 is still in metres, and above it whole kilometres are
    // shown, so 1500 reads 1km.
    EXPECT_EQ(StringUtil::formatDistance(999.7), "距离999m");
    EXPECT_EQ(StringUtil::formatDistance(1000), "距离1000m");
    EXPECT_EQ(StringUtil::formatDistance(1500), "距离1km");
    EXPECT_EQ(StringUtil::formatDistance(25600), "距离25km");

    struct Case {
        double s;
        const char* expected;
    };
    // Below 240 seconds, and for times in the future, the text is "just now". Exactly one day
    // still reads as 24 hours and exactly 31 days as days; one minute more moves to the next unit.
    const Case ages[] = {
        {-5, "刚刚"},        {239, "刚刚"},    {240, "4分钟前"},       {3599, "59分钟前"},         {3600, "1小时前"},
        {86400, "24小时前"}, {86460, "1天前"}, {31 * 86400, "31天前"}, {31 * 86400 + 60, "1月前"},
    };
    for (const auto& c : ages) EXPECT_EQ(StringUtil::formatTime(c.s), c.expected) << c.s;
}

TEST(StringUtilTest, RemainingTimes) {
    struct Case {
        long long s;
        const char* detail;
        const char* coarse;
    };
    // The detailed text is a clock below one day and whole days from there on. The coarse text
    // rounds up: 65 seconds are 2 minutes, and 3599 seconds are 60 minutes, which reads as 1 hour.
    // Zero or less has expired in both.
    const Case cases[] = {
        {0, "已到期", "已到期"},      {-3, "已到期", "已到期"},     {7, "07", "1 分钟"},
        {65, "01:05", "2 分钟"},      {300, "05:00", "5 分钟"},     {3599, "59:59", "1 小时"},
        {3600, "01:00:00", "1 小时"}, {3605, "01:00:05", "2 小时"}, {86399, "23:59:59", "1 天"},
        {86400, "1天", "1 天"},       {86401, "2天", "2 天"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::formatExpireTimeDetail(c.s), c.detail) << c.s;
        EXPECT_EQ(StringUtil::formatExpireTime(c.s), c.coarse) << c.s;
    }
    // The end is in milliseconds and the current time in seconds. The odd 999 ms are dropped,
    // leaving 65 seconds.
    EXPECT_EQ(StringUtil::getExpireTimeInDetailWithMS(1000000065999, 1000000000), "01:05");
    EXPECT_EQ(StringUtil::getExpireTimeWithSec(1000000065, 1000000000), "2 分钟");
}

}  // namespace
