#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/Json.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"

namespace phz {

class PHZGameData;
class PHZPlayerData;
class PlayerBase;

// The layer of the seats: one seat view per player of the game record, of the class the table
// mode asks for, standing where the table positions put that view id, kept by the player's
// agent id. It passes clocks, scores, dealer and offline marks, locations and avatar moods on
// to the seats. It stands at the screen centre (the table positions are relative to it) and
// listens to the seat events while it is on screen. Main thread only.
class DeskLayout : public eng::Node {
public:
    static constexpr const char* NAME = "DeskLayout";
    static constexpr const char* EVENT_TAG = "PHZDESKLAYOUT_EVENT";
    static constexpr const char* MOOD_IDLE = "daiji";
    static constexpr const char* MOOD_THINKING = "sikao";
    static constexpr const char* MOOD_WON = "shengli";
    static constexpr const char* MOOD_LOST = "shibai";

    using GameSource = std::function<const PHZGameData*()>;

    // `game`: where the record the seats show comes from; the round controller's when empty.
    explicit DeskLayout(GameSource game = {});

    // Takes the record again and seats everybody anew. A seat whose player sits where it sat,
    // at the same kind of table, is kept and shows the record anew in place.
    void onSendInfo();
    // Every seat's clock stops, then that seat's runs to the deadline (whole server seconds).
    void showCutDownByAgentId(int agentId, int64_t deadline);
    void stopAllCutDownClock();
    // The seat whose time ran out shows its clock again, at "00".
    void showClockByTimeOut(int agentId);
    void updatePlayerDoCardAction(const PHZPlayerData& player);
    void updatePlayerDoAction(const PHZPlayerData& player);
    void updatePlayerMoCardAction();
    void updatePlayerDiscardAction();
    void updatePlayerHuAction(const PHZPlayerData& player);
    // Refreshes that player's score on its seat.
    void onUpdatePlayer(const PHZPlayerData& player);
    // Removes every seat.
    void clear();

    // The seat of that agent id, or nullptr.
    PlayerBase* getPlayer(int agentId) const;
    std::size_t getPlayerCount() const { return players_.size(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Seat {
        eng::NodeRef ref;
        std::string guid;
        int gameType = 0;
    };
    using SeatsByPlace = std::map<std::string, Seat>;

    const PHZGameData* game() const;
    // `reusable`: seats of the record before, by place, one of which may be kept for `player`.
    void _addPlayer(const PHZPlayerData& player, SeatsByPlace* reusable = nullptr);
    // Takes out of `seats` the one at `place` if it is that player's at that kind of table.
    static PlayerBase* takeSeat(SeatsByPlace& seats, const std::string& place, const std::string& guid, int gameType);
    void onJoinRoom(const Json& added);
    // Runs `fn` on every seat that is still there; a seat that is gone is logged under `what`.
    void eachSeat(const char* what, const std::function<void(int agentId, PlayerBase&)>& fn) const;
    // `mood` for the seat of `player`, `others` for every other seat.
    void setMoods(const PHZPlayerData* player, const char* mood, const char* others) const;

    GameSource game_;
    // By agent id.
    std::map<std::string, Seat> players_;
};

}  // namespace phz
