/*
 * Builds the rooms of a rated match and points default_ at the one that suits the stored coins.
 */
#include "match/model/rate/RateMatchData.h"

namespace {

// The rooms made here are RateMatchRoomData, which the static_casts in the class rely on.
std::unique_ptr<MatchBaseRoomData> makeRateRoom(std::shared_ptr<const Json> record, int index) {
    return std::make_unique<RateMatchRoomData>(std::move(record), index);
}

}  // namespace

RateMatchData::RateMatchData(Json record, int64_t coins)
    : MatchBaseData(std::move(record), makeRateRoom), coins_(coins) {
    processDefaultMatch();
}

void RateMatchData::processDefaultMatch(std::optional<int64_t> coins) {
    if (coins) coins_ = *coins;
    // The base class's choice stands when the loop below finds no match; a room without a section
    // is passed over there.
    MatchBaseData::processDefaultMatch();
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        const MatchSection* section = rateRoomAt(i).getRateSection();
        if (section && section->checkInSection(coins_)) {
            default_ = rooms_[i].get();
            return;
        }
    }
}
