#pragma once

#include <cstddef>

// A ready-hand check runs once per turn, long after its code and memory were last used: every
// line it reaches is then fetched from memory as the instructions get to it, one miss after
// another. The check's code is kept in two sections of its own, and a call first asks for every
// line of a section at once, so that the lines arrive together.
//
// Early: the walk over the hand's counts that turns most hands away before any search.
// Search: the split search and the making of the entries, for the hands that pass the walk.
// Elsewhere than on ELF targets the code stays where the compiler puts it and nothing is asked for.
#if defined(__ELF__)
#define PHZ_TING_EARLY_CODE __attribute__((section("phz_ting_early")))
#define PHZ_TING_SEARCH_CODE __attribute__((section("phz_ting_search")))
#else
#define PHZ_TING_EARLY_CODE
#define PHZ_TING_SEARCH_CODE
#endif

namespace phz {

class ColdStart {
public:
    // The early code, and the stack below the caller that the walk's recursion writes.
    static void early();
    static void search();
    // Every line of a block of data that the call is about to read.
    static void askFor(const void* data, std::size_t bytes) {
        constexpr std::size_t kLine = 64;
        const auto* at = static_cast<const char*>(data);
        for (std::size_t i = 0; i < bytes; i += kLine) __builtin_prefetch(at + i, 0, 3);
    }
};

}  // namespace phz
