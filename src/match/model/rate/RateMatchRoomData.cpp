/*
 * Takes a room's coin range from its first entry fee and bases both the range text and the coin
 * check on it.
 */
#include "match/model/rate/RateMatchRoomData.h"

#include "core/util/StringUtil.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"

int RateMatchRoomData::getBaseScore() const {
    return MatchFields::integer(record(), "baseScore", 0);
}

const MatchSection* RateMatchRoomData::getRateSection() const {
    const auto* entries = getFeeData(MatchEnums::FeeType::ENTRY);
    // The pointer leads into the fee object, so it must not be kept longer than the room's fees.
    return entries && !entries->empty() ? entries->front()->getSection() : nullptr;
}

std::string RateMatchRoomData::getRateDesc() const {
    const MatchSection* section = getRateSection();
    if (!section) return {};
    using namespace MatchEnums::SectionType;
    const auto min = static_cast<double>(section->getSectionMin());
    // A section [200000] has an open top and shows its minimum alone, while [1000, 50000] shows
    // both ends.
    switch (section->getSectionType()) {
        case SECTION:
            return StringUtil::formatNum(min) + "-" +
                   StringUtil::formatNum(static_cast<double>(section->getSectionMax()));
        case UP_UNLIMIT:
            return StringUtil::formatNum(min) + "以上";
        default:
            return {};
    }
}

bool RateMatchRoomData::holdsCoins(int64_t coins) const {
    const MatchSection* section = getRateSection();
    // The null test comes first, so a missing section is not dereferenced.
    return !section || section->checkInSection(coins);
}
