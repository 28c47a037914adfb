#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "config/UserCodeSettings.h"

// The reversible mapping between internal user ids (below 2^26) and the eight-digit user
// codes shown to players, as the server computes it.
class code2uid {
public:
    static constexpr int64_t kIdLimit = int64_t{1} << 26;

    // Asserts that the bit-position table is a permutation of 1 to 26.
    explicit code2uid(const UserCodeSettings& settings = kUserCodeSettings);
    static const code2uid& getInstance();

    // Nothing for an id outside 0 .. 2^26 - 1: such an id has no code of its own.
    std::optional<int64_t> getCodeByUid(int64_t uid) const;
    // Nothing for a number that is not the code of any id.
    std::optional<int64_t> getUserIDByCode(int64_t code) const;
    // The code as decimal text, blanks around it allowed.
    std::optional<int64_t> getUserIDByCode(std::string_view code) const;

    // The number before the first "-" of a guid; 0 for an empty text, nothing when that
    // piece is not a decimal number.
    static std::optional<int64_t> guid2uid(std::string_view guid);

private:
    using ByteTables = std::array<std::array<uint32_t, 256>, 4>;
    // Moves every binary digit of a 26-digit value to its place, one byte at a time.
    static uint32_t scatter(const ByteTables& tables, uint32_t value);

    UserCodeSettings settings_;
    ByteTables forward_{};
    ByteTables inverse_{};
};
