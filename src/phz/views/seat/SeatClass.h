#pragma once

#include <memory>
#include <string>

#include "phz/views/seat/PlayerBase.h"

namespace phz {

// Which seat class a table mode seats its players in: the gold table's, the timed match's, or
// the private room's for every other mode.
class SeatClass {
public:
    SeatClass() = delete;

    static std::unique_ptr<PlayerBase> create(int gameType, PlayerBase::PlayerSource player, std::string logicDir);
};

}  // namespace phz
