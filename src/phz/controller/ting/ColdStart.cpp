#include "phz/controller/ting/ColdStart.h"

#include <cstddef>

// The linker marks the bounds of every section whose name is a plain identifier. Each section
// holds at least the function that asks for it, so both bounds always exist.
#if defined(__ELF__)
extern "C" {
extern const char __start_phz_ting_early[] __attribute__((visibility("hidden")));
extern const char __stop_phz_ting_early[] __attribute__((visibility("hidden")));
extern const char __start_phz_ting_search[] __attribute__((visibility("hidden")));
extern const char __stop_phz_ting_search[] __attribute__((visibility("hidden")));
}

#endif

namespace phz {
namespace {

constexpr std::size_t kLine = 64;
// The depth of stack the early walk reaches: a few dozen frames of its recursion.
constexpr std::size_t kWalkStack = 4096;

[[maybe_unused]] void askToRead(const char* begin, const char* end) {
    for (const char* at = begin; at < end; at += kLine) __builtin_prefetch(at, 0, 3);
}

}  // namespace

PHZ_TING_EARLY_CODE void ColdStart::early() {
#if defined(__ELF__)
    askToRead(__start_phz_ting_early, __stop_phz_ting_early);
#endif
    // A prefetch never faults, so the lines below the frame are asked for before they are written.
    const auto* frame = static_cast<const char*>(__builtin_frame_address(0));
    for (std::size_t below = kLine; below <= kWalkStack; below += kLine) __builtin_prefetch(frame - below, 1, 3);
}

PHZ_TING_SEARCH_CODE void ColdStart::search() {
#if defined(__ELF__)
    askToRead(__start_phz_ting_search, __stop_phz_ting_search);
#endif
}

}  // namespace phz
