#include "sdk/utils/code2uid.h"

#include <cassert>
#include <charconv>

#include "core/util/StringUtil.h"

namespace {

constexpr int kDigits = 26;

std::optional<int64_t> parseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '-') return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Digit i of the code (1-based, the most significant first) is the source digit at position
// bitPositions[i - 1]; as bit numbers counted from the least significant that is a move from
// bit 26 - p to bit 26 - i.
code2uid::code2uid(const UserCodeSettings& settings) : settings_(settings) {
    [[maybe_unused]] int seen = 0;
    for (int i = 1; i <= kDigits; ++i) {
        const int p = settings_.bitPositions[i - 1];
        assert(p >= 1 && p <= kDigits && !(seen & (1 << (p - 1))) && "bit positions must be a permutation of 1..26");
        seen |= 1 << (p - 1);
        const int from = kDigits - p;
        const int to = kDigits - i;
        for (uint32_t byte = 0; byte < 256; ++byte) {
            if (byte & (1U << (from % 8))) forward_[from / 8][byte] |= 1U << to;
            if (byte & (1U << (to % 8))) inverse_[to / 8][byte] |= 1U << from;
        }
    }
}

const code2uid& code2uid::getInstance() {
    static const code2uid instance;
    return instance;
}

uint32_t code2uid::scatter(const ByteTables& tables, uint32_t value) {
    return tables[0][value & 0xFF] | tables[1][(value >> 8) & 0xFF] | tables[2][(value >> 16) & 0xFF] |
           tables[3][(value >> 24) & 0xFF];
}

std::optional<int64_t> code2uid::getCodeByUid(int64_t uid) const {
    if (uid < 0 || uid >= kIdLimit) return std::nullopt;
    return scatter(forward_, static_cast<uint32_t>(uid)) + settings_.offset;
}

std::optional<int64_t> code2uid::getUserIDByCode(int64_t code) const {
    const int64_t scrambled = code - settings_.offset;
    if (scrambled < 0 || scrambled >= kIdLimit) return std::nullopt;
    return scatter(inverse_, static_cast<uint32_t>(scrambled));
}

std::optional<int64_t> code2uid::getUserIDByCode(std::string_view code) const {
    const auto number = parseDecimal(StringUtil::trim(code));
    if (!number) return std::nullopt;
    return getUserIDByCode(*number);
}

std::optional<int64_t> code2uid::guid2uid(std::string_view guid) {
    if (guid.empty()) return 0;
    return parseDecimal(guid.substr(0, guid.find('-')));
}
