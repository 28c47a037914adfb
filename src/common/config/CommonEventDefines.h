#pragma once

// Event names of the common area that other areas raise.

// The club screens' play way notice for the marquee: {clubId, playWayId, content}, or no data
// when no play way is selected.
inline constexpr const char* CMN_EVT_CLUBBROADPUSH = "CMN_EVT_CLUBBROADPUSH";
