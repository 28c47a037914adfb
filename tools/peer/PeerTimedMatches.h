#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peer/PeerBag.h"
#include "peer/PeerClock.h"
#include "peer/PeerRoom.h"

namespace peer {

// The timed matches of the scenario's "matches" section, run on the peer's clock:
//   {"matches": {"halls": {"phz": {hall as "ui.getMatchHall" gives it}},
//                "timed": [{room record as "match.getMatchRoomDataExtend" gives it (matchRoomId,
//                           matchRoomDataId, matchId, name, game, gameConfig, roundConfig, fees,
//                           awards, images, avoidRelegationDuration, recordInfo, interfaceStatus),
//                           "peer": {"startAfterMs", "noticeBeforeMs", "allowLateTime", "robots",
//                                    "minPlayers", "reviveTimes", "matchingMs", "otherTablesMs",
//                                    "nextRoundMs", "seed", "ranks": [rank in each round],
//                                    "finishAsText", "limit": {itemId, amountLimit}}}]}}
// A hall or item without dates is open from an hour before the peer's time for thirty days.
//
// A login signs up with a sign-up fee from its bag (refused when short, when signed up for a
// run of the same start, or when outside the item limit) and quits with it returned. Before the
// start every entrant hears the pre-match notice (2); at the start a run with too few players
// is cancelled (7, fees returned); else each entrant is seated (5) at a table of the room host
// with robots for the round's hands, waits (4) while the other, simulated tables finish, and
// goes on by its rank (or its rank at the table), or is eliminated with a window to revive for
// the revive fee. The last round, or an elimination that stands, ends the run for the entrant:
// its prizes by final rank are credited to its bag. Every method may be called from any thread.
class PeerTimedMatches {
public:
    static constexpr int kItemNotEnough = 3001;
    static constexpr int kSignUpClosed = 3002;
    static constexpr int kAlreadySignedUp = 3003;
    static constexpr int kNotSignedUp = 3004;
    static constexpr int kSameTimeClash = 3005;
    static constexpr int kReviveRefused = 3006;
    static constexpr int kItemOverLimit = 3010;

    struct Outcome {
        int status = 0;
        Json body;
        std::vector<PeerPush> pushes;
    };
    // Seats the player at a timed table: (guid, the table's configuration, hands) -> pushes.
    using TableMaker = std::function<std::vector<PeerPush>(const std::string& guid, const Json& config, int hands)>;
    using Sink = std::function<void(std::vector<PeerPush>)>;

    PeerTimedMatches(PeerBag& bag, int otherUserStatus);

    static bool handles(const std::string& path);
    // The clock, the table maker and where pushes made outside a request go; once, at start.
    void connect(PeerClock& clock, TableMaker tables, Sink sink);
    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& matches,
                    const Json& bag);
    // The match info of a timed table that ended ("finishInfo.match"); under the room host's lock.
    Json tableEnded(const PeerRoom& room);

private:
    struct Entrant {
        std::string feeItemKey;  // the fee paid, to return on a quit
        int feeItem = 0;
        std::int64_t feeAmount = 0;
        bool started = false;
        bool in = true;
        bool outPending = false;
        bool finished = false;
        bool waiting = false;
        int revivesLeft = 0;
        std::int64_t reviveUntilMs = 0;
        int round = 0;
        int rank = 0;
        int inningCount = 0;
        int rankAtTable = 0;
        std::int64_t eliminateMs = 0;
        Json awards = Json::array();
        Json lastUi;
        std::uint64_t step = 0;  // tells a late task of an earlier step from the current one
    };
    struct Run {
        Json record;
        Json knobs;
        std::int64_t startMs = 0;
        bool scheduled = false;
        bool cancelled = false;
        bool running = false;
        std::map<std::string, Entrant> entrants;
        Json bagConfig;
    };

    Run* runOf(const std::string& dataId, const Json& matches);
    Json roomRecord(const Run& run, const std::string& guid) const;
    int statusBits(const Run& run, const std::string& guid) const;
    int aliveCount(const Run& run, int round) const;
    const Json* planItem(const Run& run, int round) const;
    Json matchRoom(const Run& run) const;
    Json notice(const Run& run, int type) const;
    Json matchInfo(const Run& run, const Entrant& e, int status, int leftRooms) const;
    int knob(const Run& run, const char* key, int fallback) const;

    Outcome hall(const Json& body, const Json& matches);
    Outcome extends(const std::string& guid, const Json& body, const Json& matches);
    Outcome extend(const std::string& guid, const Json& body, const Json& matches);
    Outcome signUp(const std::string& guid, const Json& body, const Json& matches, const Json& bag);
    Outcome quit(const std::string& guid, const Json& body, const Json& matches, const Json& bag);
    Outcome props(const std::string& guid, const Json& body, const Json& matches);
    Outcome revive(const std::string& guid, const Json& body, const Json& matches, const Json& bag);
    Outcome playing(const std::string& guid, const Json& matches);

    // Scheduled steps, each run on the clock's thread.
    void schedule(int delayMs, std::function<void(std::vector<PeerPush>&, std::vector<std::function<void()>>&)> step);
    void startRun(const std::string& dataId, std::vector<PeerPush>& out, std::vector<std::function<void()>>& then);
    void seatFor(const std::string& dataId, const std::string& guid, std::vector<PeerPush>& out,
                 std::vector<std::function<void()>>& then);
    void resolveRound(const std::string& dataId, const std::string& guid, std::vector<PeerPush>& out);
    void nextRound(const std::string& dataId, const std::string& guid);
    void endFor(Run& run, const std::string& guid, Entrant& e, std::vector<PeerPush>& out);

    PeerBag& bag_;
    int otherUser_;
    PeerClock* clock_ = nullptr;
    TableMaker tables_;
    Sink sink_;
    mutable std::mutex mutex_;
    std::map<std::string, Run> runs_;
};

}  // namespace peer
