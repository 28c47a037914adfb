#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/PeerClubStore.h"

namespace peer {

// The peer's mall: the catalogue a scenario's "mall" record gives, and per login a bag of the
// items it prices in, its purchases (for limits and activity counts) and its money orders. The
// user is always the one the stream logged in as; a body's `userInfo` names nobody here. Item
// orders are paid from the bag at once; money orders stay pending until a wallet settles them
// (settle) or, for the App Store, until the receipt the store handed for the order comes back
// once. Every method may be called from any thread.
//
// The "mall" record: {"regions": [{regionId, regionType, sortId, name}], "goods": [goods],
//   "limits": [{goodsId, limitType, days, totalNum}], "activities": [activity], "ads": [ad],
//   "bag": {"<itemId>": {"num", "userGoodsId"}}}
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

    static bool handles(const std::string& path);
    // The receipt the App Store hands for an order, which only this order's report redeems.
    static std::string receiptFor(const std::string& orderNo) { return "store-receipt:" + orderNo; }

    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& config);
    // A wallet paid the order: the bag is credited (and an auto-buy made) once; nothing for an
    // order that is unknown or already settled.
    std::optional<Outcome> settle(const std::string& orderNo, const Json& config);
    // The catalogue's goods of that mall id, or null.
    static Json goodsOf(const Json& config, const std::string& mallId);
    // What the login holds of an item in its mall bag.
    int64_t held(const std::string& guid, int itemId, const Json& config);
    size_t pendingOrders() const;

private:
    struct Holding {
        int64_t num = 0;
        Json userGoodsId;
    };
    struct User {
        bool seeded = false;
        std::map<int, Holding> bag;
        std::map<std::string, int64_t> bought;  // mall id -> pieces
    };
    struct MoneyOrder {
        std::string guid;
        std::string mallId;
        int kind = 0;
        Json autoPayId;
        int64_t autoPayNum = 0;
    };

    User& user(const std::string& guid, const Json& config);
    Outcome itemOrder(User& u, const std::string& guid, const Json& body, const Json& config);
    Outcome moneyOrder(const std::string& guid, const Json& body, const Json& config);
    Outcome checkAppstorePay(const std::string& guid, const Json& body, const Json& config);
    Outcome settleLocked(const std::string& orderNo, const Json& config);
    // The pieces the login may still buy of the goods; nothing when unlimited.
    std::optional<int64_t> allowance(const User& u, const Json& goods, const Json& config) const;
    Json limitInfo(const User& u, const Json& config) const;
    Json activityInfo(const User& u, const Json& config) const;
    static Json activityOf(const Json& config, const std::string& mallId);
    static int64_t priceOf(const Json& cost, const Json& activity, int64_t pieces);
    static Json recommendPack(const Json& config, int itemId, int64_t shortfall);
    // Adds `num` of each gain of the goods, `pieces` times; gives the changed bag records.
    void credit(User& u, const Json& goods, int64_t pieces, Json& changed);
    static Json bagRecord(int itemId, const Holding& h);
    static Json payDataFor(int kind, const std::string& orderNo, const std::string& mallId);

    mutable std::mutex mutex_;
    std::map<std::string, User> users_;
    std::map<std::string, MoneyOrder> orders_;
    long long nextOrder_ = 1;
};

}  // namespace peer
