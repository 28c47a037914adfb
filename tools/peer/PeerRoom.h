#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/PeerRound.h"

namespace peer {

using Json = nlohmann::json;

// A message for one player's stream.
struct PeerPush {
    std::string guid;
    std::string path;
    Json body;
};

// A scripted deal: the cards in the order they leave the deck (PeerDeck::scripted) and, when
// given, the seat that deals.
struct PeerDeal {
    std::vector<int> cards;
    int dealer = -1;
};

// How the peer's rooms behave; the seed makes their rounds reproducible.
struct PeerRoomOptions {
    std::uint64_t seed = 1;
    // Empty seats are filled with robots this long after a room is created; -1: never.
    int robotDelayMs = 3000;
    // How long robots (and seats under trustee) take to answer; 0 answers at once.
    int robotThinkMs = 600;
    // How long after the round's last decisions its end ("room.finish") follows, as a server
    // lets the table show the hu first; 0 sends both at once.
    int finishDelayMs = 0;
    // Scripted deals, one per round of every room (round 1 takes the first). Rounds past the
    // list are shuffled by the seed.
    std::vector<PeerDeal> deals;
    // Replays kept, the oldest dropped first.
    std::size_t replaysKept = 500;
};

// The room protocol's codes as this server sends them.
namespace PeerCodes {
inline constexpr int kPrivateRoom = 1;  // room `type`
inline constexpr int kMatchRoom = 3;    // room `type` of a timed match's table
inline constexpr int kMixRoom = 4;      // room `type` of a rated match's gold table
inline constexpr int kWait = 1;         // playingState: waiting for players or for the next round
inline constexpr int kPlaying = 2;
inline constexpr int kRoomEnd = 4;    // the room is closed
inline constexpr int kBigResult = 5;  // the last round ended: the final result is due
inline constexpr int kRoomOver = 6;   // dismissed by vote: the final result is due
inline constexpr int kVoteAgree = 1;
inline constexpr int kVoteDisagree = 2;
inline constexpr int kDismissByVote = 1;
inline constexpr int kDismissByOwner = 2;
}  // namespace PeerCodes

struct PeerPlayer {
    std::string guid;
    std::string nickname;
    bool robot = false;
    bool ready = false;
    bool takenOver = false;
    bool offline = false;
    int score = 0;       // over the whole room
    int lastChange = 0;  // of the last round
    std::int64_t lastEmojiMs = 0;
    Json location;  // as the player's client set it; null until it does (shownLocation() then)
    int wins = 0, selfDrawnWins = 0, gaveWins = 0;
    // Scoring patterns scored, in name order; room for every pattern of the room's rules is
    // made when the player sits down, so that scoring a round allocates nothing that outlives it
    // (hundreds of rooms in play at once left such small leftovers on pages all over the heap).
    std::vector<std::pair<std::string, int>> patterns;
    Json tasks;  // a gold table's tasks for this player; null for none

    void countPattern(const std::string& name);
    // The location as room records show it: a player who set none is somewhere unnamed. Made
    // when shown rather than kept with each player.
    Json shownLocation() const;
};

struct PeerVote {
    std::string proponent;
    std::int64_t endTime = 0;
    std::map<std::string, int> ideas;
};

// One finished round of a room's record. Kept as plain fields, not as the JSON it is sent as:
// ended rooms stay for their records, and a JSON tree of a round takes several times these.
// The scores are held in place, and a room makes room for all its rounds' records when it is
// made: a round's end allocates nothing that outlives it.
struct PeerRoundRecord {
    static constexpr int kMaxSeats = 4;
    int round = 0;
    std::int64_t replayId = 0;
    std::int64_t endTime = 0;
    std::array<std::pair<std::string, int>, kMaxSeats> scores;  // guid and score, in seat order
    int seats = 0;                                              // of `scores` in use

    void addScore(const std::string& guid, int score);
};

// One private room: its configuration, seated players, the round in play and the record of the
// rounds it hosted. Knows nothing of streams: everything it says goes into the outbox.
struct PeerRoom {
    int code = 0;
    std::string owner;
    // The room configuration as sent in every room record. Shared and never changed once set:
    // ended rooms of one rule set hold one copy (a configuration with its patterns and emojis
    // is a tree of several kilobytes).
    std::shared_ptr<const Json> config = std::make_shared<const Json>(Json::object());
    Json clubInfo;  // a club desk's {clubId, clubName, playWayId}; null for a private room
    int type = PeerCodes::kPrivateRoom;
    int baseScore = 1;
    Json rateRoomInfo;  // a gold table's {matchId, matchRoomDataId, name, matchDetail}; null otherwise
    int maxPlayers = 3;
    int totalRound = 8;
    int makeTime = 15;  // seconds per decision before trustee takes over
    PeerRoundConfig rules;
    std::uint64_t seed = 1;
    std::vector<std::string> seats;  // guids in seat order
    std::map<std::string, PeerPlayer> players;
    int round = 0;  // the round in play or last played; 0 before the first
    int playingState = PeerCodes::kWait;
    int dealerSeat = 0;
    std::unique_ptr<PeerRound> current;
    std::int64_t makeStartTime = 0;
    std::optional<PeerVote> vote;
    Json dismiss;                         // set when a vote ended the room
    std::int64_t replayId = 0;            // of the round in play
    std::vector<PeerRoundRecord> rounds;  // per finished round
    bool finishing = false;               // the round's end is on its way
    std::uint64_t pushedTurn = 0;         // the last turn the seats were told of
    std::uint64_t robotTurn = 0;          // the last turn robots were set to answer
    std::uint64_t roundSerial = 0;        // tells a late timer of an earlier round from the current one

    int seatOf(const std::string& guid) const;
    bool full() const { return static_cast<int>(seats.size()) >= maxPlayers; }
    bool over() const { return playingState == PeerCodes::kRoomEnd; }
    bool isMember(const std::string& guid) const { return players.count(guid) > 0; }
    // A configuration with `key` set to `value`, for the room's setup, before others share it.
    void setConfig(const std::string& key, Json value);
};

}  // namespace peer
