#include "peer/PeerRoom.h"

#include <algorithm>

namespace peer {

int PeerRoom::seatOf(const std::string& guid) const {
    const auto it = std::find(seats.begin(), seats.end(), guid);
    return it == seats.end() ? -1 : static_cast<int>(it - seats.begin());
}

}  // namespace peer
