#pragma once

#include <array>
#include <cstdint>

// The user-code scramble shared with the server: the server sends each user's code computed
// with these values, so a deployment must set them to the server's own.
struct UserCodeSettings {
    // Entry i (from 0) names the 1-based position of the source binary digit, most
    // significant first, that becomes digit i + 1.
    std::array<int, 26> bitPositions;
    // Added after the permutation; places every code among the eight-digit numbers.
    int64_t offset;
};

inline constexpr UserCodeSettings kUserCodeSettings{
    {14, 3, 22, 7, 19, 1, 25, 10, 16, 5, 21, 12, 26, 8, 2, 18, 23, 11, 4, 15, 20, 9, 24, 6, 13, 17},
    12345678,
};
