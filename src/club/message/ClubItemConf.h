#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

class Club;

// The club's item-configuration cache (item id to the configuration `item_synItemConf`
// gives), kept for the whole run, and the month-card and goods look-ups built on it. One per
// director; main thread only.
class ClubItemConf : public Service<ClubItemConf> {
public:
    const Json* find(int64_t itemId) const;
    void put(int64_t itemId, const Json& conf) { confs_[itemId] = conf; }

private:
    std::map<int64_t, Json> confs_;
};

using ClubListCallback = std::function<void(const Json& list)>;

const Json* clubGetItemConfFromCache(int64_t itemId);
// Makes the configurations of the ids known: the ids not cached are asked once each, in the
// order of first appearance. The callback gets the cached configurations of the requested
// ids in request order; ids the server does not know are skipped.
void clubSynItemConf(const std::vector<int64_t>& itemIds, ClubListCallback callback = {});
// The player's usable month cards with their configurations, filtered by the club when one is
// given, sorted.
void clubGetUserMonthCards(ClubListCallback callback, std::shared_ptr<Club> club = nullptr);
// One card of the player ({itemId, userGoodsId}); the callback gets the card, or null when the
// reply names none. A failure is alerted and the callback never runs.
void clubGetOneMonthCard(const Json& request, std::function<void(const Json& card)> callback = {},
                         const Json& itemConf = nullptr);
// One mall goods record ({mallId}) with the configurations of its items made known.
void clubGetGoodsInfoById(const Json& request, std::function<void(const Json& goods)> callback);
