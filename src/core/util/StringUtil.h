#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Texts shown to the user: UTF-8 cuts by characters, display widths, checks of phone, identity
// and code numbers, the banned-word test and the Chinese formats of amounts and durations.
// All texts are UTF-8 byte strings.
class StringUtil {
public:
    // Characters are those of the engine's UTF-8 codec: an ill-formed part of a text (a stray
    // byte, an overlong form, a surrogate) is one character, U+FFFD, and cuts carry it as such.
    // Byte length of a well-formed character that starts with `byte` (1 for a byte that
    // starts none); 0 for no byte (a negative value, the end of the text).
    static int getUtf8CharLength(int byte);
    static size_t utf8CharCount(std::string_view text);
    // Characters `first` to `last`, counted from 1 and both included, never splitting a
    // character; `last` of 0 or less reaches the end of the text.
    static std::string subUtf8Str(std::string_view text, int last, int first = 1);
    static std::string clipString(std::string_view text, int n);
    // The most characters a panel, an alert or a toast shows of a text from outside: a
    // server's message of megabytes would otherwise hold up the frame that lays it out.
    static constexpr int PANEL_TEXT_CHARS = 512;
    // The text cut to PANEL_TEXT_CHARS characters, "..." marking a cut.
    static std::string panelText(std::string_view text) { return clipString(text, PANEL_TEXT_CHARS); }
    // Single-byte characters count 1, multi-byte characters 2 (U+FFFD among them).
    static int getInputStringWidth(std::string_view text);

    static bool isPhoneNumber(std::string_view text);
    static bool isChinaID(std::string_view text);
    // The usual reading of numeric text, blanks around it allowed: sign, digits, fraction,
    // exponent, or the "0x" form. Infinity and not-a-number spellings are not numbers.
    static bool isNumber(std::string_view text);
    static std::optional<double> toNumber(std::string_view text);
    // The trimmed text as a user code: exactly eight ASCII digits, else nothing.
    static std::optional<int64_t> toCode(std::string_view text);
    // The first banned word found in the text, in list order; nothing for a clean text. The
    // word list belongs to a layer above the core: the program installs the filter on the
    // running director at start (without one, every text passes and the miss is logged).
    static std::optional<std::string> isContainBindwords(std::string_view text);
    using BannedWordFilter = std::function<std::optional<std::string>(std::string_view text)>;
    static void setBannedWordFilter(BannedWordFilter filter);

    static std::string formatPhone(std::string_view text);
    static std::string formatChinaID(std::string_view text);

    static std::string formatNum(double n);
    static std::string formatDistance(double metres);
    static std::string formatTime(double seconds);
    static std::string formatExpireTimeDetail(int64_t seconds);
    static std::string getExpireTimeInDetailWithMS(int64_t deadlineMs, std::optional<int64_t> now = std::nullopt);
    static std::string formatExpireTime(int64_t seconds);
    static std::string getExpireTimeWithMS(int64_t deadlineMs, std::optional<int64_t> now = std::nullopt);
    static std::string getExpireTimeWithSec(int64_t deadline, std::optional<int64_t> now = std::nullopt);

    // Blanks, tabs and line breaks removed at both ends.
    static std::string_view trim(std::string_view text);
};
