#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace peer {

using Json = nlohmann::json;

// Each login's bag of items: what "item.synAllItems" answers when no rule does, and what the
// rated matches take fees from and pay gold results into. A bag is filled on its first use from
// the scenario's "bag" section: {"items": [{"itemId": 0, "num": 3000}], "players": {guid: [...]}}.
// Every method may be called from any thread.
class PeerBag {
public:
    static constexpr int kCoinGold = 0;

    // The bag as an "itemList" of {itemId, num, userGoodsId}.
    Json items(const std::string& guid, const Json& config);
    std::int64_t count(const std::string& guid, int itemId, const Json& config);
    // Adds `delta` (a negative one takes) and gives the change actually made: a bag never goes
    // below 0.
    std::int64_t change(const std::string& guid, int itemId, std::int64_t delta, const Json& config);
    // The push that tells the player's client of its bag: "item.flushUserItems".
    Json flushBody(const std::string& guid, const Json& config);

private:
    std::map<int, std::int64_t>& bagOf(const std::string& guid, const Json& config);
    Json listOf(const std::map<int, std::int64_t>& bag) const;

    std::mutex mutex_;
    std::map<std::string, std::map<int, std::int64_t>> bags_;
};

}  // namespace peer
