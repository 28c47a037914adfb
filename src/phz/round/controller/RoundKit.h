#pragma once

#include <vector>

#include "core/Json.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/model/Decision.h"
#include "record/Record.h"

namespace phz {

class PHZMQController;
class PHZTingController;

// The small chores the sections of the round controller share: naming records in the game events the table views read,
// and reaching the game's other controllers, which the game namespace makes after the round controller. Main thread
// only.
class RoundKit {
public:
    // The sections log as the round controller they are sections of.
    static constexpr const char* TAG = "PHZGameController";

    static int firstOr(const std::vector<int>& list, int fallback);
    // The decisions of a list; none when it is no list.
    static std::vector<Decision> decisionsOf(const Json& list);
    static std::vector<Decision> decisionsOf(const std::vector<Json>& list);

    // The room of a push when it is the current room's (the push itself when it carries no
    // room), else nullptr; it points into the push.
    static const Json* roomOfPush(const Json& push, const PHZGameData& game);
    // False, logged with `what`, for a room record the game record cannot take.
    static bool acceptRoom(const Json& room, const char* what);
    // False, logged with `what`, for a push's room record that names a card out of range.
    static bool acceptCards(const Json& room, const char* what);
    // Calls `fn(player, entry)` for each entry of the room's players whose player is known.
    template <class Fn>
    static void forEachPlayerEntry(const Json& room, PHZGameData& game, Fn&& fn);

    // What an event names a player record by: the views read the record itself from the game
    // record. Null for no player.
    static Json playerRef(const PHZPlayerData* player);
    static Json gameRef(const PHZGameData& game);
    static void raise(const char* name, Json data = nullptr);

    // The game's controllers, or nullptr before the game started.
    static PHZTingController* ting();
    static PHZMQController* queue();
};

template <class Fn>
void RoundKit::forEachPlayerEntry(const Json& room, PHZGameData& game, Fn&& fn) {
    for (const Json& entry : Record::list(room, "players")) {
        if (PHZPlayerData* player = game.getPlayerByGUid(Record::id(entry, "guid"))) fn(*player, entry);
    }
}

}  // namespace phz
