/*
 * Cuts, checks and formats text for display. The character functions step through UTF-8 with the
 * engine's codec, the number checks run a small syntax scanner before strtod, and the expiry texts
 * turn a deadline into seconds left for one of two formatters. The one piece of state is the
 * banned-word filter, a service on the running director, so it has to be installed while a
 * director exists and before isContainBindwords is called. Amounts, distances and ages round down,
 * while whole days, hours and minutes left round up.
 */
#include "core/util/StringUtil.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/text/Utf8.h"

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for an empty text, so the callers check the length as well.
bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isAsciiDigit(c)) return false;
    return true;
}

// Byte offset just past the character that starts at `pos`.
size_t nextChar(std::string_view text, size_t pos) {
    return pos + eng::utf8::sequenceLength(text, pos);
}

// Digits of `base` from `pos`; gives how many were read.
size_t readDigits(std::string_view text, size_t& pos, bool hex) {
    const size_t start = pos;
    while (pos < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[pos])) : isAsciiDigit(text[pos])))
        ++pos;
    return pos - start;
}

// Mantissa digits with an optional fraction, then an optional exponent ('e' or, for hex, 'p').
bool readNumberBody(std::string_view text, size_t& pos, bool hex) {
    size_t digits = readDigits(text, pos, hex);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        digits += readDigits(text, pos, hex);
    }
    // The digits on both sides of the point count together: "5." and ".5" pass, a lone "." does
    // not.
    if (digits == 0) return false;
    const char mark = hex ? 'p' : 'e';
    if (pos < text.size() && std::tolower(static_cast<unsigned char>(text[pos])) == mark) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        // Exponent digits are decimal even after a hex mantissa, so "0x1p4" reads as 16. A mark
        // with no digits after it, as in "1e", fails.
        if (readDigits(text, pos, false) == 0) return false;
    }
    // Anything left over, as in "12ab", makes the text no number.
    return pos == text.size();
}

// Runs before strtod, which by itself would take "inf" and "nan" and would stop quietly at the
// first character it can't read.
bool isNumericSyntax(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const bool hex = text.size() >= pos + 2 && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X');
    if (hex) pos += 2;
    return readNumberBody(text, pos, hex);
}

// C++ division cuts toward zero, so -1500 / 1000 is -1. The step down when the signs differ and a
// remainder is left makes it -2.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Rounds up by flooring the negated value: 90000 over 86400 gives -floorDiv(-90000, 86400) = 2.
int64_t ceilDiv(int64_t a, int64_t b) {
    return -floorDiv(-a, b);
}

std::string plainNumber(double n) {
    // The 1e15 bound keeps the cast to an integer in range. Larger values, fractions, infinity and
    // not-a-number go to the line below.
    if (n == std::floor(n) && std::fabs(n) < 1e15) return formatString("%lld", static_cast<long long>(n));
    return formatString("%.14g", n);
}

// q / 100 of an amount in units of `unit`/100, truncated to two decimals.
std::string scaledAmount(double n, double unit, const char* suffix) {
    // Cuts instead of rounding, so 19999 with unit 10000 gives q = 199 and shows 1.99, not 2.00.
    // An exact multiple such as 20000 shows no decimals.
    const double q = std::floor(n / (unit / 100));
    if (std::fmod(n, unit) != 0) return formatString("%.2f%s", q / 100, suffix);
    return formatString("%lld%s", static_cast<long long>(q / 100), suffix);
}

// The banned-word filter of a director.
struct BannedWordFilterSlot {
    StringUtil::BannedWordFilter filter;
};

int64_t nowOr(std::optional<int64_t> now) {
    return now ? *now : TimeUtils::getServerTime();
}

}  // namespace

int StringUtil::getUtf8CharLength(int byte) {
    if (byte < 0) return 0;
    return static_cast<int>(eng::utf8::leadLength(static_cast<unsigned char>(byte)));
}

size_t StringUtil::utf8CharCount(std::string_view text) {
    return eng::utf8::length(text);
}

// Finds the end by walking `last` characters, then the start by walking `first` - 1, both from the
// beginning of the text. For "abcdef" with last 4 and first 2 the end is byte 4 and the start byte
// 1, which gives "bcd". A `first` below 1, or one past the end of the cut, gives an empty text.
std::string StringUtil::subUtf8Str(std::string_view text, int last, int first) {
    size_t end = text.size();
    if (last > 0) {
        size_t pos = 0;
        for (int count = 0; pos < text.size() && count < last; ++count) pos = nextChar(text, pos);
        end = pos;
    }
    if (first <= 0) return {};
    size_t start = 0;
    for (int passed = 0; start < text.size() && passed < first - 1; ++passed) start = nextChar(text, start);
    if (start >= end) return {};
    return eng::utf8::sanitize(text.substr(start, end - start));
}

std::string StringUtil::clipString(std::string_view text, int n) {
    std::string head = subUtf8Str(text, n);
    if (utf8CharCount(text) > static_cast<size_t>(std::max(n, 0))) head += "...";
    return head;
}

int StringUtil::getInputStringWidth(std::string_view text) {
    int width = 0;
    for (size_t pos = 0; pos < text.size();) {
        const eng::utf8::Char c = eng::utf8::next(text, pos);
        width += c.codepoint < 0x80 ? 1 : 2;
        pos += c.size;
    }
    return width;
}

bool StringUtil::isPhoneNumber(std::string_view text) {
    return text.size() == 11 && allDigits(text);
}

bool StringUtil::isChinaID(std::string_view text) {
    if (text.size() != 18) return false;
    if (allDigits(text)) return true;
    // The last place may be a capital letter instead of a digit; a lower-case one fails. The check
    // digit is not computed.
    return allDigits(text.substr(0, 17)) && text[17] >= 'A' && text[17] <= 'Z';
}

std::string_view StringUtil::trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(blanks);
    return text.substr(begin, end - begin + 1);
}

std::optional<double> StringUtil::toNumber(std::string_view text) {
    const std::string_view body = trim(text);
    if (body.empty() || !isNumericSyntax(body)) return std::nullopt;
    // strtod needs a terminated string, which a view doesn't promise.
    const std::string copy(body);
    return std::strtod(copy.c_str(), nullptr);
}

bool StringUtil::isNumber(std::string_view text) {
    return toNumber(text).has_value();
}

std::optional<int64_t> StringUtil::toCode(std::string_view text) {
    const std::string_view body = trim(text);
    // The length is checked after trimming, and eight digits can't overflow the conversion.
    if (body.size() != 8 || !allDigits(body)) return std::nullopt;
    return std::strtoll(std::string(body).c_str(), nullptr, 10);
}

std::optional<std::string> StringUtil::isContainBindwords(std::string_view text) {
    eng::Director* director = eng::Director::getInstance();
    const BannedWordFilterSlot* slot = director ? director->findService<BannedWordFilterSlot>() : nullptr;
    // A missing slot and an empty function are treated alike, because calling an empty
    // std::function would throw.
    if (!slot || !slot->filter) {
        printError("StringUtil: no banned-word filter installed");
        return std::nullopt;
    }
    return slot->filter(text);
}

void StringUtil::setBannedWordFilter(BannedWordFilter filter) {
    // Without a director there is nowhere to keep the filter, and it is dropped.
    if (eng::Director* director = eng::Director::getInstance())
        director->setService(std::make_unique<BannedWordFilterSlot>(BannedWordFilterSlot{std::move(filter)}));
}

std::string StringUtil::formatPhone(std::string_view text) {
    std::string out(text);
    // Bytes 3 to 6 are masked: "12345678901" becomes "123****8901". A text of another length comes
    // back unchanged.
    if (out.size() == 11) out.replace(3, 4, "****");
    return out;
}

std::string StringUtil::formatChinaID(std::string_view text) {
    if (text.size() != 18) return std::string(text);
    return std::string(text.substr(0, 3)) + std::string(15, '*');
}

std::string StringUtil::formatNum(double n) {
    // Negative amounts also end here, whatever their size, and are shown in full.
    if (n < 10000) return plainNumber(n);
    if (n < 100000000) return scaledAmount(n, 10000, "万");
    return scaledAmount(n, 100000000, "亿");
}

std::string StringUtil::formatDistance(double metres) {
    // Exactly 1000 still shows in metres, and 1999 shows as 1 km because the cast drops the
    // fraction.
    if (metres > 1000) return formatString("距离%lldkm", static_cast<long long>(metres / 1000));
    return formatString("距离%lldm", static_cast<long long>(metres));
}

std::string StringUtil::formatTime(double seconds) {
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    const double days = hours / 24;
    const double months = days / 30;
    if (minutes < 4) return "刚刚";
    if (minutes < 60) return formatString("%lld分钟前", static_cast<long long>(std::floor(minutes)));
    // 1441 and 44641 are one minute past 24 hours and 31 days, so exactly 24 hours still reads as
    // hours. By the time months are used at least 31 days have passed, so the count is never 0.
    if (minutes < 1441) return formatString("%lld小时前", static_cast<long long>(std::floor(hours)));
    if (minutes < 44641) return formatString("%lld天前", static_cast<long long>(std::floor(days)));
    return formatString("%lld月前", static_cast<long long>(std::floor(months)));
}

// From one day up the text is a day count rounded up: 90000 seconds show as 2 days. Below that it
// is a clock without its leading zero units: 3605 gives "01:00:05", 65 gives "01:05" and 45 gives
// "45".
std::string StringUtil::formatExpireTimeDetail(int64_t s) {
    if (s <= 0) return "已到期";
    const int64_t days = s / TimeUtils::DAY_SEC;
    const int64_t hours = s % TimeUtils::DAY_SEC / TimeUtils::HOUR_SEC;
    const int64_t minutes = s % TimeUtils::HOUR_SEC / TimeUtils::MIN_SEC;
    const int64_t secs = s % TimeUtils::MIN_SEC;
    if (days > 0) return formatString("%lld天", static_cast<long long>(ceilDiv(s, TimeUtils::DAY_SEC)));
    std::string out;
    auto part = [&out](int64_t value) {
        if (!out.empty()) out += ":";
        out += formatString("%02lld", static_cast<long long>(value));
    };
    if (hours > 0) part(hours);
    // Once a larger unit has been written the smaller ones must follow even when zero, or 3605
    // would read "01:05".
    if (minutes > 0 || !out.empty()) part(minutes);
    if (secs > 0 || !out.empty()) part(secs);
    return out;
}

std::string StringUtil::getExpireTimeInDetailWithMS(int64_t deadlineMs, std::optional<int64_t> now) {
    // The deadline is floored to whole seconds, so a started second doesn't count as time left.
    return formatExpireTimeDetail(floorDiv(deadlineMs, 1000) - nowOr(now));
}

std::string StringUtil::formatExpireTime(int64_t s) {
    if (s <= 0) return "已到期";
    if (s >= TimeUtils::DAY_SEC) return formatString("%lld 天", static_cast<long long>(ceilDiv(s, TimeUtils::DAY_SEC)));
    if (s >= TimeUtils::HOUR_SEC) {
        const int64_t h = ceilDiv(s, TimeUtils::HOUR_SEC);
        // Rounding up can fill the next unit: 82801 seconds make 24 hours and read as 1 day, just
        // as 3541 seconds make 60 minutes and read as 1 hour.
        return h == 24 ? "1 天" : formatString("%lld 小时", static_cast<long long>(h));
    }
    const int64_t m = ceilDiv(s, TimeUtils::MIN_SEC);
    return m == 60 ? "1 小时" : formatString("%lld 分钟", static_cast<long long>(m));
}

std::string StringUtil::getExpireTimeWithMS(int64_t deadlineMs, std::optional<int64_t> now) {
    return formatExpireTime(floorDiv(deadlineMs, 1000) - nowOr(now));
}

std::string StringUtil::getExpireTimeWithSec(int64_t deadline, std::optional<int64_t> now) {
    // The factor is divided out again on the way, so both kinds of deadline share one path.
    return getExpireTimeWithMS(deadline * 1000, now);
}
