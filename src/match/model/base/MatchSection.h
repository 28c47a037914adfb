#pragma once

#include <cstdint>
#include <optional>

#include "core/Json.h"

// A closed range [min, max] from a server `section` list: the coin range of a rated room's entry
// fee, the places of a rank award. A missing end is 0 below and 2147483647 above.
class MatchSection {
public:
    explicit MatchSection(const Json& section);

    // min <= n <= max; nothing gives false (and a debug line).
    bool checkInSection(std::optional<int64_t> n) const;
    int64_t getSectionMin() const { return min_; }
    int64_t getSectionMax() const { return max_; }
    // MatchEnums::SectionType, tested in the order SINGLE, UNLIMIT, UP_UNLIMIT, SECTION.
    int getSectionType() const;

private:
    int64_t min_ = 0;
    int64_t max_ = 0;
};
