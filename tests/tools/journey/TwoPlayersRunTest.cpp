// Two clients of ours, each the journey driver in a process of its own, against one peer: the
// first makes a room for two and publishes its number, the second logs in as another player and
// joins that room by the number; the two play its round against each other. What the peer sent
// each stream is watched as it goes out, so the test sees that no stream was sent the other
// player's hand.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "connector.pb.h"
#include "support/ProgramRun.h"
#include "tools/journey/RunPeer.h"

namespace {

namespace fs = std::filesystem;
using peer::Json;

// One frame the peer handed to a stream.
struct Sent {
    int session;
    std::string path;
    bool reply;  // the answer to a request, not a push
    Json body;
};

// A player's number as text, whether a frame gives it as a number or as text.
std::string guidText(const Json& guid) {
    return guid.is_string() ? guid.get<std::string>() : guid.dump();
}

// Whether the room record shows any card of a hand other than `own`'s; `ownShown` is set when
// it shows a card of `own`'s.
bool showsOtherHand(const Json& room, const std::string& own, bool& ownShown) {
    if (!room.is_object() || !room.contains("players") || !room["players"].is_array()) return false;
    bool other = false;
    for (const Json& p : room["players"]) {
        if (!p.is_object() || !p.contains("cards") || !p["cards"].is_array()) continue;
        bool shown = false;
        for (const Json& c : p["cards"]) shown = shown || c != 0;
        if (guidText(p.value("guid", Json())) == own) {
            ownShown = ownShown || shown;
        } else {
            other = other || shown;
        }
    }
    return other;
}

class TwoPlayersRunTest : public ::testing::Test {
protected:
    TwoPlayersRunTest() {
        std::string pattern = (fs::temp_directory_path() / "phz-two-players-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~TwoPlayersRunTest() override {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    void SetUp() override {
        if (!fs::exists(program())) GTEST_SKIP() << "the journey driver is not built";
        ASSERT_FALSE(dir_.empty());
    }

    static std::string program() { return std::string(PHZ_RES_BUILD_DIR) + "/../tools/journey/phz-journey"; }

    // The run script's peer with two players: no robots take a seat. What it sends is watched.
    void startPeer() {
        peer_.start({{"robotDelayMs", -1}}, [this](peer::PeerServer& server) {
            server.watchSent([this](int session, const std::string& bytes) {
                ConnectResponse r;
                if (!r.ParseFromString(bytes)) return;
                std::lock_guard lock(sentMutex_);
                sent_.push_back({session, r.path(), !r.requestid().empty(), Json::parse(r.json(), nullptr, false)});
            });
        });
    }

    // One client: its own writable folder, pictures and output, its seed, its part in the room.
    ProgramRun drive(const std::string& name, const std::string& seed, const std::string& part) const {
        const fs::path home = dir_ / name;
        fs::create_directories(home / "writable");
        return ProgramRun::run(
            program(),
            {"--pictures", (home / "pictures").string(), "--writable-dir", (home / "writable").string(), "--seed", seed,
             part, (dir_ / "room").string(), "--server", peer_.serverUrl()},
            home);
    }

    // Each stream's player, from the login the peer accepted on it.
    std::map<int, std::string> players() {
        std::map<int, std::string> out;
        std::lock_guard lock(sentMutex_);
        for (const Sent& s : sent_) {
            if (s.reply && s.path.rfind("auth.", 0) == 0 && s.body.is_object() && s.body.value("statusCode", -1) == 0)
                out[s.session] = guidText(s.body["userInfo"]["guid"]);
        }
        return out;
    }

    fs::path dir_;
    std::mutex sentMutex_;
    std::vector<Sent> sent_;
    RunPeer peer_;  // last: it stops, and its watch is done, before what the watch writes goes
};

TEST_F(TwoPlayersRunTest, TheSecondClientJoinsTheFirstOnesRoomByItsNumberAndEachSeesOnlyItsOwnHand) {
    startPeer();
    ProgramRun host, guest;
    std::thread hosting([&] { host = drive("host", "1", "--host-room"); });
    std::thread joining([&] { guest = drive("guest", "2", "--join-room"); });
    hosting.join();
    joining.join();
    ASSERT_EQ(host.exitCode, 0) << host.errors;
    ASSERT_EQ(guest.exitCode, 0) << guest.errors;
    for (const ProgramRun* run : {&host, &guest}) {
        EXPECT_EQ(run->errors.find("overlap on"), std::string::npos) << run->errors;
        for (const char* step : {"the waiting room with every seat taken", "the round's result", "the lobby again"})
            EXPECT_NE(run->output.find(std::string("phz-journey: ") + step), std::string::npos) << step;
    }
    EXPECT_NE(guest.output.find("phz-journey: the room's number from the host"), std::string::npos);

    // Two logins, two players; the room the first made for two is the one the second joined.
    const std::map<int, std::string> who = players();
    ASSERT_EQ(who.size(), 2u);
    EXPECT_NE(who.begin()->second, who.rbegin()->second);
    std::map<std::string, Json> created, joined;
    for (const peer::PeerRecord& r : peer_.server().received()) {
        const Json body = Json::parse(r.json, nullptr, false);
        if (r.path == "room.create") created[who.at(r.session)] = body;
        if (r.path == "room.join") joined[who.at(r.session)] = body;
    }
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_NE(created.begin()->first, joined.begin()->first);
    EXPECT_EQ(created.begin()->second["config"]["maxPlayers"], 2);
    EXPECT_EQ(peer_.server().rooms()->openRooms(), 0) << "the room ended with its round";

    // Until the round's result, a stream is sent its own player's cards and never the other's.
    std::lock_guard lock(sentMutex_);
    std::set<int> sawOwnHand;
    for (const Sent& s : sent_) {
        if (!who.count(s.session) || s.path == "room.finish" || !s.body.is_object() || !s.body.contains("room"))
            continue;
        bool own = false;
        EXPECT_FALSE(showsOtherHand(s.body["room"], who.at(s.session), own))
            << s.path << " to " << who.at(s.session) << ": " << s.body.dump();
        if (own) sawOwnHand.insert(s.session);
    }
    EXPECT_EQ(sawOwnHand.size(), 2u) << "each stream was dealt its own hand";
}

}  // namespace
