#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

// Room records of this game as the server sends them: a private room of two or three seats,
// the players 1001, 1002 and 1003 in seat order, 1001's hand given and the others' hidden.
namespace room_records {

inline const std::vector<int> kOwnHand = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// A made decision of a push: `guid` decided `type` over `cards`.
inline Json dec(int id, int type, long long guid, std::vector<int> cards = {}, std::vector<int> keyCards = {},
                std::vector<int> subTypes = {}) {
    return {{"id", id},       {"type", type},         {"guid", guid},
            {"cards", cards}, {"keyCards", keyCards}, {"subTypes", subTypes}};
}

inline Json player(const std::string& guid, std::vector<int> cards) {
    return {{"guid", std::stoll(guid)}, {"nickname", "p" + guid}, {"score", 100}, {"cards", std::move(cards)}};
}

// `seatGuids` in seat order; `round` and `code` as the room has them.
inline Json room(std::vector<std::string> seatGuids, long long code = 654321, int round = 1) {
    Json seats = Json::array();
    Json players = Json::array();
    for (const std::string& g : seatGuids) {
        seats.push_back(std::stoll(g));
        players.push_back(player(g, g == "1001" ? kOwnHand : std::vector<int>(20, 0)));
    }
    const int pile = 80 - 20 * static_cast<int>(seatGuids.size());
    return {{"code", code},
            {"type", 1},
            {"round", round},
            {"dealer", std::stoll(seatGuids.front())},
            {"owner", std::stoll(seatGuids.front())},
            {"seats", seats},
            {"players", players},
            {"cards", std::vector<int>(static_cast<std::size_t>(pile), 0)},
            {"config",
             {{"game", "phz"},
              {"type", 1},
              {"maxPlayers", seatGuids.size()},
              {"totalRound", 8},
              {"makeTime", 15},
              {"ziPai", {{"huCountLine", 10}, {"mingTangs", Json::array()}}}}}};
}

inline Json twoSeats(long long code = 654321, int round = 1) {
    return room({"1001", "1002"}, code, round);
}
inline Json threeSeats(long long code = 654321, int round = 1) {
    return room({"1001", "1002", "1003"}, code, round);
}

}  // namespace room_records
