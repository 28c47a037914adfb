/*
 * Turns a server list into a closed range, tests numbers against it and classifies it by its two
 * ends.
 */
#include "match/model/base/MatchSection.h"

#include "core/Global.h"
#include "core/util/MathUtils.h"
#include "match/config/MatchEnums.h"
#include "record/Record.h"

MatchSection::MatchSection(const Json& section) : max_(MathUtils::INT32_POS_INF) {
    const Json& ends = Record::asList(section);
    // A list [1000] becomes 1000 to 2147483647, and an empty one 0 to 2147483647.
    if (ends.size() > 0) min_ = Record::asInt64(ends[0], 0);
    if (ends.size() > 1) max_ = Record::asInt64(ends[1], MathUtils::INT32_POS_INF);
}

bool MatchSection::checkInSection(std::optional<int64_t> n) const {
    if (!n) {
        printLog("Match", "error MatchSection:checkInSection num nil");
        return false;
    }
    return min_ <= *n && *n <= max_;
}

int MatchSection::getSectionType() const {
    using namespace MatchEnums::SectionType;
    if (min_ == max_) return SINGLE;
    // Has to come before the next test, which would also match a range from 0 upwards: [0] is
    // UNLIMIT, [1000] is UP_UNLIMIT.
    if (min_ <= 0 && max_ == MathUtils::INT32_POS_INF) return UNLIMIT;
    if (max_ == MathUtils::INT32_POS_INF) return UP_UNLIMIT;
    return SECTION;
}
