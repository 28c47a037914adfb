#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "peer/PeerBag.h"
#include "peer/PeerRoom.h"
#include "peer/PeerTimedMatches.h"

namespace peer {

// The rated (gold) matches of the scenario's "matches" section, paid from the players' bags:
//   {"matches": {"list": [match records as "match.getMatchInfo" gives them],
//                "boards": {"phz1": {...leader board...}}, "history": {"phz": [...]},
//                "historyAward": {...an award pushed on the player's first history request...},
//                "joinStatus": 1111}}
// Answers the match requests of the players' streams, each for the player its stream logged in
// as: a body naming another user is refused (1014). A table request checks the player's coins
// against the room's entry range, takes the fee and has the room host seat the player at a gold
// table with robots; `joinStatus` (1007, 1111) refuses every table request as a server without
// opponents does. Rank awards are given by a test's ask, each claimable by its owner once. The
// timed matches' requests go to PeerTimedMatches.
// Every method may be called from any thread.
class PeerMatchHost {
public:
    static constexpr int kOtherUser = 1014;
    struct Outcome {
        int status = 0;
        Json body;
        std::vector<PeerPush> pushes;  // sent after the reply
    };
    // Seats the player at a gold table: (guid, the room's game configuration, rateRoomInfo, base
    // score, the room's tasks) -> the room host's reply status and pushes.
    using TableMaker = std::function<Outcome(const std::string& guid, const Json& config, const Json& rateRoomInfo,
                                             int baseScore, const Json& tasks)>;

    // A host with a bag of its own, or one sharing the server's bag with its other hosts.
    PeerMatchHost() : ownBag_(std::make_unique<PeerBag>()), bag_(*ownBag_) {}
    explicit PeerMatchHost(PeerBag& bag) : bag_(bag) {}

    static bool handles(const std::string& path);
    void setTables(TableMaker tables);
    // `matches` is the scenario's section and `bag` the seed of the bags (PeerBag::seedOf).
    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& matches,
                    const Json& bag);
    // A rank award for that player; the body of its "match.rankAwardPush".
    Json giveAward(const std::string& guid, const Json& award);
    // The coin changes of a gold table that ended, within the coins each player holds.
    Json settle(const PeerRoom& room, std::vector<PeerPush>& pushes);
    PeerBag& bag() { return bag_; }
    // The timed matches of the same section, which take their fees from the same bags.
    PeerTimedMatches& timed() { return timed_; }

private:
    struct Award {
        std::string owner;
        Json gains;
        bool claimed = false;
    };

    Outcome matchInfo(const std::string& guid, const Json& body, const Json& matches);
    Outcome joinTable(const std::string& guid, const Json& body, const Json& matches, const Json& bag);
    Outcome rankInfo(const Json& body, const Json& matches);
    Outcome rankHistory(const std::string& guid, const Json& body, const Json& matches);
    Outcome claimAward(const std::string& guid, const Json& body, const Json& bag);
    static const Json* entryFee(const Json& room);
    static bool holds(const Json& room, std::int64_t coins);

    std::unique_ptr<PeerBag> ownBag_;
    PeerBag& bag_;
    PeerTimedMatches timed_{bag_, kOtherUser};
    TableMaker tables_;
    std::mutex mutex_;
    std::map<std::string, Award> awards_;
    std::set<std::string> historyAwarded_;
    int nextAward_ = 1;
};

}  // namespace peer
