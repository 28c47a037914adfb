#pragma once

#include <cstddef>

// A ready-hand check runs once per turn, long after its code and memory were last used: every
// line it reaches is then fetched from memory as the instructions get to it, one miss after
// another, and every page it reaches costs a walk of the page tables first.
//
// Early code, the walk over the hand's counts that turns most hands away before any search, is
// kept in a section of its own, and a call that needs the walk first asks for every line of it at
// once, so that the lines arrive together (a hand whose counts alone say it has no ready discard
// returns before, and fetches only the little code it runs). Search code, the split search and the making of the
// entries, is kept together in another section so that it spans few pages; it is not asked for ahead, since most calls
// that get that far run only a part of it, and fetching all of it costs them more than it saves. Elsewhere than on ELF
// targets the code stays where the compiler puts it and nothing is asked for.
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
    // Every line of a block of data that the call is about to read.
    static void askFor(const void* data, std::size_t bytes) {
        constexpr std::size_t kLine = 64;
        const auto* at = static_cast<const char*>(data);
        for (std::size_t i = 0; i < bytes; i += kLine) __builtin_prefetch(at + i, 0, 3);
    }
};

}  // namespace phz
