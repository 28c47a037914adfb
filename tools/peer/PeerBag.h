#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace peer {

using Json = nlohmann::json;

// Each login's one bag of items: what "item.synAllItems" answers when no rule does, what the
// rated matches take fees from and pay gold results into, and what the mall takes prices from
// and credits goods to. A bag is filled on its first use from the seed the call gives
// (seedOf): {"items": [{"itemId": 0, "num": 3000, "userGoodsId": 1}], "players": {guid: [...]},
// "held": {"<itemId>": {"num", "userGoodsId"}}}, where a login's own "players" list stands for
// "items" and "held" (the mall's bag record) overlays either. Every method may be called from
// any thread.
class PeerBag {
public:
    static constexpr int kCoinGold = 0;

    // The seed of the bags from a scenario's "bag" section and its "mall" record.
    static Json seedOf(const Json& bagSection, const Json& mall);

    // The bag as an "itemList" of {itemId, num, userGoodsId, obtainTime, expireTime}.
    Json items(const std::string& guid, const Json& seed);
    std::int64_t count(const std::string& guid, int itemId, const Json& seed);
    // Adds `delta` (a negative one takes) and gives the change actually made: a bag never goes
    // below 0.
    std::int64_t change(const std::string& guid, int itemId, std::int64_t delta, const Json& seed);
    // Takes `amount` whole, or nothing when the bag holds less; whether it took.
    bool take(const std::string& guid, int itemId, std::int64_t amount, const Json& seed);
    // One item of the bag as the item pushes carry it.
    Json record(const std::string& guid, int itemId, const Json& seed);
    // The push that tells the player's client of its whole bag: "item.flushUserItems".
    Json flushBody(const std::string& guid, const Json& seed);

private:
    struct Holding {
        std::int64_t num = 0;
        Json userGoodsId;
    };
    using Bag = std::map<int, Holding>;

    Bag& bagOf(const std::string& guid, const Json& seed);
    static Holding& holdingOf(Bag& bag, int itemId);
    static void overlay(Bag& bag, const Json& held);
    static Json recordOf(int itemId, const Holding& h);

    std::mutex mutex_;
    std::map<std::string, Bag> bags_;
};

}  // namespace peer
