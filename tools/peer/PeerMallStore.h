#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/PeerBag.h"
#include "peer/PeerClubStore.h"

namespace peer {

// The peer's mall: the catalogue a scenario's "mall" record gives, priced in and paid into each
// login's bag (PeerBag, shared with the other hosts), and per login its purchases (for limits
// and activity counts) and its money orders. The user is always the one the stream logged in
// as; a body's `userInfo` names nobody here. Item orders are paid from the bag at once; money
// orders stay pending until a wallet settles them (settle) or, for the App Store, until the
// receipt the store handed for the order comes back once. Every method may be called from any
// thread.
//
// The "mall" record: {"regions": [{regionId, regionType, sortId, name}], "goods": [goods],
//   "limits": [{goodsId, limitType, days, totalNum}], "activities": [activity], "ads": [ad],
//   "bag": {"<itemId>": {"num", "userGoodsId"}}, "shop": [shop goods]}; its "bag" is part of the
//   bags' seed (PeerBag::seedOf), which the calls below take as `bagSeed`.
// The item shop's goods: {mallId, name, icon, price (hundredths of the cost item), costItemId,
//   saleTypeID, info, cornerMark, itemId, itemNum}: `itemNum` of `itemId` per purchase. An
//   exchange is paid from the bag at once; a pack for money is an order a wallet settles, and
//   a pack recommended for a short exchange makes that exchange once it is paid.
class PeerMallStore {
public:
    using Json = nlohmann::json;
    using UserPush = PeerClubStore::UserPush;
    static constexpr int kLackOfCurrency = 11;
    static constexpr int kOverLimit = 12;
    static constexpr int kRefused = 1;
    static constexpr int kRmbId = 106;

    struct Outcome {
        int status = 0;
        Json body = Json::object();
        std::vector<UserPush> pushes;
    };

    // A store with a bag of its own, or one sharing the server's bag with its other hosts.
    PeerMallStore() : ownBag_(std::make_unique<PeerBag>()), bag_(*ownBag_) {}
    explicit PeerMallStore(PeerBag& bag) : bag_(bag) {}

    static bool handles(const std::string& path);
    // The receipt the App Store hands for an order, which only this order's report redeems.
    static std::string receiptFor(const std::string& orderNo) { return "store-receipt:" + orderNo; }

    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& config,
                    const Json& bagSeed);
    // A wallet paid the order: the bag is credited (and an auto-buy made) once; nothing for an
    // order that is unknown or already settled.
    std::optional<Outcome> settle(const std::string& orderNo, const Json& config, const Json& bagSeed);
    // The catalogue's goods of that mall id, or null.
    static Json goodsOf(const Json& config, const std::string& mallId);
    // What the login holds of an item in its bag.
    int64_t held(const std::string& guid, int itemId, const Json& bagSeed) { return bag_.count(guid, itemId, bagSeed); }
    size_t pendingOrders() const;

private:
    struct User {
        std::map<std::string, int64_t> bought;  // mall id -> pieces
        std::string shortExchange;              // the shop goods a short exchange asked for
    };
    struct ShopOrder {
        std::string guid;
        std::string mallId;
        std::string exchange;  // the shop goods to exchange once paid, or ""
    };
    // What one call needs to reach the login's bag.
    struct Buyer {
        const std::string& guid;
        const Json& bagSeed;
    };
    struct MoneyOrder {
        std::string guid;
        std::string mallId;
        int kind = 0;
        Json autoPayId;
        int64_t autoPayNum = 0;
    };

    Outcome itemOrder(User& u, const Buyer& buyer, const Json& body, const Json& config);
    Outcome moneyOrder(const std::string& guid, const Json& body, const Json& config);
    Outcome checkAppstorePay(const Buyer& buyer, const Json& body, const Json& config);
    Outcome shopExchange(User& u, const Buyer& buyer, const Json& body, const Json& config);
    Outcome shopPayData(const std::string& guid, const Json& body, const Json& config);
    void settleShop(const std::string& orderNo, const Json& config, const Json& bagSeed, Outcome& o);
    static Json shopOf(const Json& config, const std::string& mallId);
    // Pays the shop goods with its cost item from the bag; the changed bag records, or none
    // when the bag holds too little.
    std::optional<Json> payShop(const Buyer& buyer, const Json& goods);
    Outcome settleLocked(const std::string& orderNo, const Json& config, const Json& bagSeed);
    // The pieces the login may still buy of the goods; nothing when unlimited.
    std::optional<int64_t> allowance(const User& u, const Json& goods, const Json& config) const;
    Json limitInfo(const User& u, const Json& config) const;
    Json activityInfo(const User& u, const Json& config) const;
    static Json activityOf(const Json& config, const std::string& mallId);
    static int64_t priceOf(const Json& cost, const Json& activity, int64_t pieces);
    static Json recommendPack(const Json& config, int itemId, int64_t shortfall);
    // Adds `num` of each gain of the goods, `pieces` times; gives the changed bag records.
    void credit(const Buyer& buyer, const Json& goods, int64_t pieces, Json& changed);
    static Json payDataFor(int kind, const std::string& orderNo, const std::string& mallId);

    std::unique_ptr<PeerBag> ownBag_;
    PeerBag& bag_;
    mutable std::mutex mutex_;
    std::map<std::string, User> users_;
    std::map<std::string, MoneyOrder> orders_;
    std::map<std::string, ShopOrder> shopOrders_;
    long long nextOrder_ = 1;
};

}  // namespace peer
