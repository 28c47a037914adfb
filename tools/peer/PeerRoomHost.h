#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peer/PeerClock.h"
#include "peer/PeerEndedRooms.h"
#include "peer/PeerReplayStore.h"
#include "peer/PeerRoom.h"

namespace peer {

// The peer's private rooms: answers the room requests of the players' streams, seats robots,
// deals and runs the rounds, offers decisions and takes the answers, plays for seats that time
// out, settles, starts the next round and records every round for its replay.
//
// Callers name the player by the guid its stream logged in with; a request acts only for that
// player. Every method may be called from any thread; pushes made outside a request (robots,
// time-outs) go to the sink, never while the host's lock is held.
class PeerRoomHost {
public:
    struct Reply {
        int status = 0;
        std::string error;
        Json body;
    };
    struct Outcome {
        Reply reply;
        std::vector<PeerPush> pushes;  // sent after the reply
    };
    using Sink = std::function<void(std::vector<PeerPush>)>;

    PeerRoomHost(PeerRoomOptions options, PeerClock& clock, Sink sink);

    // Overlays the fields an options object gives ({"seed", "robotDelayMs", "robotThinkMs",
    // "finishDelayMs", "deals"}; a deal is a card list in the order the cards leave the deck, or
    // {"dealer", "hands": [twenty cards a seat], "extra", "draws": [...]});
    // false (and `error` set) when one is of the wrong type or out of range.
    static bool readOptions(const Json& in, PeerRoomOptions& options, std::string* error = nullptr);
    // The request paths the host answers.
    static bool handles(const std::string& path);
    Outcome request(const std::string& guid, const std::string& path, const Json& body);
    // The player's stream closed or came back.
    void setOffline(const std::string& guid, bool offline);

    // Who may take a seat at a club desk: 0, or the status that refuses the player. It runs
    // under the host's lock and must not call back into the host.
    using SeatGuard = std::function<int(const Json& clubInfo, const std::string& guid)>;
    void setSeatGuard(SeatGuard guard);
    // The name a player goes by at the table (the one they registered or changed to); empty
    // leaves the default. Called under the host's lock and must not call back into the host.
    using NameOf = std::function<std::string(const std::string& guid)>;
    void setNameOf(NameOf nameOf);
    // A club desk: a room made as "room.create" makes one, carrying the club's record.
    Outcome createClubRoom(const std::string& guid, const Json& body, const Json& clubInfo);
    // A rated match's gold table: one game at the match room's base score, the player seated and
    // ready, robots in the other seats as for a private room. Its end ("room.finish") carries
    // each player's coin change from the gold settlement.
    // `tasks`: the rated room's tasks for the player (PeerGoldTasks), null for none.
    Outcome createMatchRoom(const std::string& guid, const Json& config, const Json& rateRoomInfo, int baseScore,
                            const Json& tasks = nullptr);
    // The coin changes of a gold table that ended: `finalInfo.rateInfos`, one per human seat,
    // and the pushes the changes cause. It runs under the host's lock and must not call back
    // into the host.
    using GoldSettle = std::function<Json(const PeerRoom& room, std::vector<PeerPush>& pushes)>;
    void setGoldSettle(GoldSettle settle);
    // A timed match's table: `hands` hands, the player seated and ready, robots in the other
    // seats; `config` carries the run (`matchRoomDataId`) and the seats. No one readies between
    // hands. Its last "room.finish" carries `finishInfo.match` from the timed-match hook.
    Outcome createTimedRoom(const std::string& guid, const Json& config, int hands);
    // The match info of a timed table that ended. It runs under the host's lock and must not
    // call back into the host.
    using TimedFinish = std::function<Json(const PeerRoom& room, std::vector<PeerPush>& pushes)>;
    void setTimedFinish(TimedFinish finish);
    // Told of every room that ended, after its last "room.finish". It runs under the host's lock
    // and must not call back into the host.
    using RoomEnd = std::function<void(const PeerRoom& room)>;
    void setRoomEnd(RoomEnd ended);
    // The room as that player sees it while seated in it and it is open; null otherwise.
    Json seatedRoom(const std::string& guid, int code) const;
    // The open room as someone outside it sees it (no hand shown); null once it closed.
    Json onlookerRoom(int code) const;

    std::optional<Json> replay(std::int64_t id) const;
    // Rooms in play or waiting, for tests and the program's log.
    int openRooms() const;

private:
    using Handler = Reply (PeerRoomHost::*)(const std::string& guid, const Json& body);
    static const std::map<std::string, Handler>& handlers();

    Reply create(const std::string& guid, const Json& body);
    Reply createRoom(const std::string& guid, const Json& body, const Json& clubInfo,
                     const std::function<void(PeerRoom&)>& shape = {});
    Reply join(const std::string& guid, const Json& body);
    Reply sitDown(const std::string& guid, const Json& body);
    Reply ready(const std::string& guid, const Json& body);
    Reply leave(const std::string& guid, const Json& body);
    Reply dismiss(const std::string& guid, const Json& body);
    Reply voteOn(const std::string& guid, const Json& body);
    Reply sync(const std::string& guid, const Json& body);
    Reply playingRooms(const std::string& guid, const Json& body);
    Reply make(const std::string& guid, const Json& body);
    Reply takeOver(const std::string& guid, const Json& body);
    Reply getReplay(const std::string& guid, const Json& body);
    Reply recordRounds(const std::string& guid, const Json& body);
    Reply records(const std::string& guid, const Json& body);
    Reply sendEmoji(const std::string& guid, const Json& body);
    Reply kick(const std::string& guid, const Json& body);
    Reply configTemplates(const std::string& guid, const Json& body);
    Reply setLocation(const std::string& guid, const Json& body);
    void unseat(PeerRoom& room, const std::string& guid);
    void rememberTemplate(PeerRoom& room);

    // The open room the body's code names, when the player is in it.
    PeerRoom* memberRoom(const std::string& guid, const Json& body);
    // The room the body's code names, open or ended, when the player is or was in it: the late
    // looks at a room. An ended one is made into `ended`, which holds it.
    const PeerRoom* lookedAtRoom(const std::string& guid, const Json& body, std::optional<PeerRoom>& ended);
    PeerRoom* roomOf(const std::string& guid);
    Reply roomReply(const PeerRoom& room, const std::string& viewer);
    void seat(PeerRoom& room, const std::string& guid, bool robot);
    void fillWithRobots(int code);
    void maybeStartRound(PeerRoom& room);
    void startRound(PeerRoom& room);
    // Runs the round on after a change: tells the seats of a new turn, lets robots answer, ends it.
    void advance(PeerRoom& room);
    void pushTurn(PeerRoom& room);
    bool answerForRobots(PeerRoom& room);
    void scheduleRobots(PeerRoom& room);
    void scheduleTrustee(PeerRoom& room);
    void finishRound(PeerRoom& room);
    void closeRound(PeerRoom& room);
    // The room's last "room.finish", with the final scores; the room is closed after it.
    void endRoom(PeerRoom& room, int playingState, const Json& finishInfo = Json());
    void pushTakenOver(PeerRoom& room);
    void closeVote(PeerRoom& room);
    void closeWaitingRoom(PeerRoom& room, const std::string& except);
    // Ends a call on the host: moves the rooms that ended in it to the ended rooms (only once the
    // call is through, as its steps may still read a room after it ended) and hands back the
    // pushes it made. Every call ends so, under the host's lock.
    std::vector<PeerPush> endCall();
    void storeEnded();

    // To every human seat of the room, each in its own view; `except` is left out.
    void pushRoom(const PeerRoom& room, const std::string& path, const std::string& except = {});
    void pushAll(const PeerRoom& room, const std::string& path, const std::function<Json(const std::string&)>& body,
                 const std::string& except = {});
    void record(const PeerRoom& room, const std::string& path, Json data);
    // Runs `task` later under the lock, for the room while it is still in the same round (any
    // round when `serial` is 0).
    void later(int delayMs, int code, std::uint64_t serial, std::function<void(PeerRoom&)> task);

    PeerRoomOptions options_;
    PeerClock& clock_;
    Sink sink_;
    SeatGuard seatGuard_;
    NameOf nameOf_;
    GoldSettle goldSettle_;
    RoomEnd roomEnd_;
    TimedFinish timedFinish_;
    mutable std::mutex mutex_;
    std::map<int, PeerRoom> rooms_;
    PeerReplayStore replays_;
    std::vector<PeerPush> out_;  // pushes of the call in progress
    static constexpr std::size_t kEndedRoomsKept = 256;
    PeerEndedRooms ended_{kEndedRoomsKept};
    static constexpr std::size_t kEndingReserved = 16;
    std::vector<int> ending_;  // codes of the rooms that ended in the call in progress
    std::map<std::string, Json> templates_;
    static constexpr std::size_t kTemplatesKept = 256;
    static constexpr int kLocationDelayMs = 200;
    int nextCode_ = 100001;
    int nextRobot_ = 900001;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace peer
