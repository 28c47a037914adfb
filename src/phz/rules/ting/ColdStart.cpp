#include "phz/rules/ting/ColdStart.h"

#include <cstddef>

// The linker marks the bounds of every section whose name is a plain identifier; the section
// holds at least the function that asks for it, so both bounds always exist.
#if defined(__ELF__)
extern "C" {
extern const char __start_phz_ting_early[] __attribute__((visibility("hidden")));
extern const char __stop_phz_ting_early[] __attribute__((visibility("hidden")));
}
#endif

namespace phz {
namespace {

constexpr std::size_t kLine = 64;
// The depth of stack the early walk reaches: a dozen frames of its recursion below the caller's.
constexpr std::size_t kWalkStack = 4096;

}  // namespace

PHZ_TING_EARLY_CODE void ColdStart::early() {
#if defined(__ELF__)
    askFor(__start_phz_ting_early, static_cast<std::size_t>(__stop_phz_ting_early - __start_phz_ting_early));
#endif
    // A prefetch never faults, so the lines below the frame are asked for before they are written.
    const auto* frame = static_cast<const char*>(__builtin_frame_address(0));
    for (std::size_t below = kLine; below <= kWalkStack; below += kLine) __builtin_prefetch(frame - below, 1, 3);
}

}  // namespace phz
