// phz-record-rounds: records the rounds the client's round tests replay (tests/scenarios/
// round_two.json and round_three.json) from the peer's own round host, so that they carry what
// the peer really sends, its settlement (`finishInfo`) included. Run it again after a change to
// the rooms or the settlement:
//   phz-record-rounds [folder]      (the source tree's tests/scenarios when none is given)
// Each file holds one room of players 1001, 1002 (and 1003): 1001 answers its offers itself as a
// plain player does (peer/PeerAnswers.h), the others are under trustee, so the robots play
// their seats. It records the pushes player 1001 received in its first round with their gaps, each
// player's dealt hand, the winner and its hu-xi, and the room's "room.sync" answer for a
// comeback: in the two-player room just after 1001's first play (the same round), in the
// three-player room once the first round ended and the next was dealt. The seed is the first
// from 1 whose first round another seat than 1001 wins.
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "peer/PeerAnswers.h"
#include "peer/PeerRoomHost.h"
#include "peer/PeerSteppedClock.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kOwn = "1001";
// The robots answer this long after a turn, which is each recorded gap.
constexpr int kThinkMs = 10;
constexpr int kPlayDecision = 2;
constexpr int kHuDecision = 15;

struct Recorded {
    Json pushes = Json::array();
    Json deal = Json::object();
    Json winner;
    int huXi = 0;
    Json sync;
};

bool sameGuid(const Json& v, const std::string& guid) {
    return v.is_string() ? v.get<std::string>() == guid : v.dump() == guid;
}

class Recorder {
public:
    enum class SyncAt { FirstOwnPlay, NextRound };
    Recorder(int players, std::uint64_t seed, SyncAt syncAt)
        : players_(players), syncAt_(syncAt), host_(options(seed), clock_, sink()) {}

    // The first round of a room, or nothing when it ended without a winner or 1001 won it.
    bool record(Recorded& out) {
        const Json config = {{"config", {{"game", "phz"}, {"maxPlayers", players_}, {"totalRound", 2}}}};
        const auto created = host_.request(kOwn, "room.create", config);
        take(created.pushes);
        const Json code = created.reply.body["room"]["code"];
        for (int i = 2; i <= players_; ++i) take(host_.request(guid(i), "room.join", {{"code", code}}).pushes);
        for (int i = 1; i <= players_; ++i) {
            if (i > 1) take(host_.request(guid(i), "room.takeOver", {{"code", code}, {"takenOver", true}}).pushes);
            take(host_.request(guid(i), "room.ready", {{"code", code}, {"ready", true}}).pushes);
        }
        run([this] { return finishes_ > 0; }, code);
        if (finishes_ == 0) return false;
        if (syncAt_ == SyncAt::NextRound) {
            // Everyone readies again, and the next round is dealt.
            for (int i = 1; i <= players_; ++i)
                take(host_.request(guid(i), "room.ready", {{"code", code}, {"ready", true}}).pushes);
            run([this] { return inits_ > players_; }, code);
            if (inits_ <= players_) return false;
            sync_ = host_.request(kOwn, "room.sync", {{"code", code}}).reply.body;
        }
        out.pushes = own_;
        out.deal = deal_;
        out.sync = sync_;
        for (const Json& push : own_) {
            for (const Json& d : push["body"]["room"].value("finalDecisions", Json::array()))
                if (d.value("type", 0) == kHuDecision) out.winner = d["guid"];
        }
        // Another seat wins: the own hand stays the server's to the end (a winner's hand is laid
        // out as its groups).
        if (out.winner.is_null() || sameGuid(out.winner, kOwn)) return false;
        const Json finish = own_.back()["body"]["room"]["finishInfo"];
        const Json settle = Json::parse(finish["settleInfo"].get<std::string>());
        for (const Json& agent : settle["agentInfo"])
            if (sameGuid(agent["guid"], out.winner.dump())) out.huXi = agent["settleInfo"]["huShu"];
        return true;
    }

private:
    // Moves the time on a millisecond at a time until `done`, for at most ten minutes; the
    // comeback of the two-player room is asked for once the own seat played.
    void run(const std::function<bool()>& done, const Json& code) {
        for (int step = 0; step < 600000 && !done(); ++step) {
            clock_.advanceTo(clock_.nowMs() + 1);
            answerOwnOffers(code);
            if (syncAt_ == SyncAt::FirstOwnPlay && sync_.is_null() && ownPlayed_)
                sync_ = host_.request(kOwn, "room.sync", {{"code", code}}).reply.body;
        }
    }
    // The own seat answers the offers of the newest turn it was told of, once.
    void answerOwnOffers(const Json& code) {
        if (lastObserve_.is_null()) return;
        const std::optional<Json> answer = peer::answerOf(lastObserve_["room"], Json(std::stoll(kOwn)));
        lastObserve_ = nullptr;
        if (answer) take(host_.request(kOwn, "room.make", {{"code", code}, {"decision", *answer}}).pushes);
    }
    static peer::PeerRoomOptions options(std::uint64_t seed) {
        peer::PeerRoomOptions o;
        o.seed = seed;
        o.robotDelayMs = -1;  // the seats are the players'
        o.robotThinkMs = kThinkMs;
        o.finishDelayMs = 0;
        return o;
    }
    static std::string guid(int i) { return std::to_string(1000 + i); }
    peer::PeerRoomHost::Sink sink() {
        return [this](std::vector<peer::PeerPush> pushes) { take(pushes); };
    }
    // The own player's pushes of the first round, from its deal to its result.
    void take(const std::vector<peer::PeerPush>& pushes) {
        for (const peer::PeerPush& p : pushes) {
            if (p.path == "room.init" && ++inits_ <= players_) {
                for (const Json& player : p.body["room"]["players"])
                    if (sameGuid(player["guid"], p.guid)) deal_[p.guid] = player["cards"];
            }
            if (p.guid == kOwn && p.path == "room.observe") lastObserve_ = p.body;
            if (p.guid != kOwn || inits_ == 0 || finishes_ > 0) continue;
            if (p.path != "room.init" && p.path != "room.observe" && p.path != "room.make" && p.path != "room.finish")
                continue;
            own_.push_back(
                {{"path", p.path}, {"body", p.body}, {"gapMs", own_.empty() ? 0 : clock_.nowMs() - lastMs_}});
            lastMs_ = clock_.nowMs();
            if (p.path == "room.finish") ++finishes_;
            for (const Json& d : p.body["room"].value("finalDecisions", Json::array()))
                ownPlayed_ = ownPlayed_ || (d.value("type", 0) == kPlayDecision && sameGuid(d["guid"], kOwn));
        }
    }

    int players_;
    SyncAt syncAt_;
    peer::PeerSteppedClock clock_;
    peer::PeerRoomHost host_;
    Json own_ = Json::array();
    Json deal_ = Json::object();
    Json sync_;
    Json lastObserve_;
    bool ownPlayed_ = false;
    int inits_ = 0;
    int finishes_ = 0;
    std::int64_t lastMs_ = 0;
};

Json scenarioOf(const Recorded& r) {
    Json recording = {{"deal", r.deal}, {"winner", r.winner}, {"huXi", r.huXi}, {"pushes", r.pushes}};
    return {{"rules",
             {{{"path", "auth.authToken"}, {"reply", {{"body", {{"statusCode", 0}, {"guid", kOwn}}}}}},
              {{"path", "room.ready"}, {"reply", {{"body", {{"statusCode", 0}}}}}, {"recording", recording}},
              {{"path", "room.sync"}, {"reply", {{"body", r.sync}}}}}}};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : std::string(PHZ_SOURCE_DIR) + "/tests/scenarios";
    using At = Recorder::SyncAt;
    struct File {
        int players;
        At syncAt;
        const char* name;
    } const files[] = {{2, At::FirstOwnPlay, "round_two.json"}, {3, At::NextRound, "round_three.json"}};
    for (const File& f : files) {
        const int players = f.players;
        const std::string name = f.name;
        Recorded r;
        std::uint64_t seed = 1;
        while (seed < 1000 && !Recorder(players, seed, f.syncAt).record(r)) ++seed;
        if (seed >= 1000) {
            std::fprintf(stderr, "phz-record-rounds: no seed gave a won round of %d players\n", players);
            return 1;
        }
        const std::string path = folder + "/" + name;
        std::ofstream out(path);
        out << scenarioOf(r).dump(1) << "\n";
        if (!out) {
            std::fprintf(stderr, "phz-record-rounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: seed %llu, %zu pushes\n", path.c_str(), static_cast<unsigned long long>(seed),
                    r.pushes.size());
    }
    return 0;
}
