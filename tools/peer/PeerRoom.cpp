/*
 * Small helpers of the room's data: pattern counts, round scores, seat lookup and changes to the
 * shared configuration.
 */
#include "peer/PeerRoom.h"

#include <algorithm>
#include <stdexcept>

namespace peer {

void PeerPlayer::countPattern(const std::string& name) {
    // The binary search relies on name order; inserting at the place it finds keeps that order.
    const auto at =
        std::lower_bound(patterns.begin(), patterns.end(), name,
                         [](const std::pair<std::string, int>& p, const std::string& n) { return p.first < n; });
    if (at != patterns.end() && at->first == name) {
        ++at->second;
    } else {
        patterns.insert(at, {name, 1});
    }
}

Json PeerPlayer::shownLocation() const {
    return location.is_null() ? Json{{"city", ""}, {"district", ""}} : location;
}

void PeerRoundRecord::addScore(const std::string& guid, int score) {
    // Checked before the write, so a fifth score throws instead of landing past the array.
    if (seats >= kMaxSeats) throw std::length_error("a round of more seats than a record holds");
    scores[static_cast<std::size_t>(seats++)] = {guid, score};
}

int PeerRoom::seatOf(const std::string& guid) const {
    const auto it = std::find(seats.begin(), seats.end(), guid);
    return it == seats.end() ? -1 : static_cast<int>(it - seats.begin());
}

void PeerRoom::setConfig(const std::string& key, Json value) {
    // Changes a copy and swaps the pointer, so holders of the old configuration see no change.
    Json changed = *config;
    changed[key] = std::move(value);
    config = std::make_shared<const Json>(std::move(changed));
}

}  // namespace peer
