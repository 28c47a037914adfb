#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "peer/PeerBag.h"
#include "peer/PeerPlayerStore.h"

namespace peer {

// Each login's daily tasks: the peer's day of tasks, progress from the rooms the host ends and
// from reported shares, and the claims, whose awards (or video awards) go into the bag. Every
// method may be called from any thread.
class PeerTaskBook {
public:
    using Json = nlohmann::json;
    using Outcome = PeerPlayerStore::Outcome;

    explicit PeerTaskBook(PeerBag& bag) : bag_(bag) {}

    static bool handles(const std::string& path);
    // The peer's own day of tasks: rounds of Paohuzi, a room of any game, two shares, the login.
    static Json defaultTasks();
    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& bagSeed);
    // A room of that game ended after `rounds` rounds with the player in it: its unfinished
    // playing tasks advance by them.
    void roomEnded(const std::string& guid, const std::string& gameKey, int rounds);

private:
    Json& tasksOf(const std::string& guid);
    Json claim(const std::string& guid, Json& task, bool isAd, const Json& bagSeed, Json& changed);
    Outcome takeAwards(const std::string& guid, const Json& body, const Json& bagSeed);

    PeerBag& bag_;
    std::mutex mutex_;
    std::map<std::string, Json> tasks_;
};

}  // namespace peer
