#include "peer/PeerRoom.h"

#include <algorithm>

namespace peer {

int PeerRoom::seatOf(const std::string& guid) const {
    const auto it = std::find(seats.begin(), seats.end(), guid);
    return it == seats.end() ? -1 : static_cast<int>(it - seats.begin());
}

void PeerRoom::setConfig(const std::string& key, Json value) {
    Json changed = *config;
    changed[key] = std::move(value);
    config = std::make_shared<const Json>(std::move(changed));
}

}  // namespace peer
