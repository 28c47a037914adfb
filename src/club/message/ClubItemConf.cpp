/*
 * Resolves item ids to configurations through a cache and builds the month-card and goods look-ups
 * on it. Each look-up fetches its own record, collects the item ids in it and passes them to
 * `clubSynItemConf`, which requests just the unknown ones; the caller is answered after that step.
 * Loading masks are raised and lowered in pairs across these nested steps, so a new exit path has
 * to lower what it raised.
 */
#include "club/message/ClubItemConf.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "club/message/ClubMessage.h"
#include "club/message/ClubMonthCards.h"
#include "club/model/Club.h"
#include "club/views/ClubViewKit.h"
#include "common/controller/LoginController.h"
#include "common/init.h"
#include "core/message/GrpcDefines.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"

namespace {

std::optional<int64_t> itemIdOf(const Json& record) {
    return Record::toInt64(Record::field(record, "itemId"));
}

// The cached configurations of the ids in their order; ids still unknown are left out.
Json cachedConfs(const std::vector<int64_t>& ids) {
    Json list = Json::array();
    for (int64_t id : ids) {
        // A repeated id yields a repeated entry, since the list follows the request and not the
        // cache.
        if (const Json* conf = clubGetItemConfFromCache(id)) list.push_back(*conf);
    }
    return list;
}

// A new card keeps the validity its configuration gives; without a configuration it keeps its
// own `keepDuration` and goes without `conf`.
void attachConfs(Json& cards) {
    for (Json& card : cards) {
        const auto id = itemIdOf(card);
        const Json* conf = id ? clubGetItemConfFromCache(*id) : nullptr;
        if (conf) card["conf"] = *conf;
        ClubMonthCards::applyKeepDuration(card, conf);
    }
}

// Repeats are kept, because `clubSynItemConf` removes them itself before asking. Entries without a
// usable `itemId` are dropped.
std::vector<int64_t> itemIdsOf(const Json& list) {
    std::vector<int64_t> ids;
    if (!list.is_array()) return ids;
    for (const Json& entry : list) {
        if (const auto id = itemIdOf(entry)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

const Json* ClubItemConf::find(int64_t itemId) const {
    const auto it = confs_.find(itemId);
    // The pointer refers into a std::map, so adding other items later does not invalidate it, but
    // a `put` for the same id changes the value it shows.
    return it == confs_.end() ? nullptr : &it->second;
}

const Json* clubGetItemConfFromCache(int64_t itemId) {
    return ClubItemConf::getInstance().find(itemId);
}

void clubSynItemConf(const std::vector<int64_t>& itemIds, ClubListCallback callback) {
    clubShowLoading();
    if (!callback) callback = [](const Json&) {};
    std::vector<int64_t> missing;
    for (int64_t id : itemIds) {
        // For ids 7, 3, 7 with 3 cached, only 7 is requested, once, while the answer still covers
        // 7, 3, 7.
        if (!clubGetItemConfFromCache(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
            missing.push_back(id);
    }
    // The ids are captured by copy because the caller's vector may be a temporary, as in
    // `clubGetOneMonthCard`, and be gone when the reply arrives.
    auto answer = [itemIds, callback] {
        clubHideLoading();
        callback(cachedConfs(itemIds));
    };
    if (missing.empty()) {
        // Reached for an empty id list too. Deferring the answer keeps the callback from running
        // before this function has returned.
        NativeBridge::getInstance().async(answer);
        return;
    }
    Json ids = Json::array();
    for (int64_t id : missing) ids.push_back(id);
    clubSendWithCallback(GrpcDefines::item_synItemConf, Json{{"itemIds", ids}}, [answer](const Json& reply) {
        const Json list = reply.is_object() ? reply.value("itemConfList", Json::array()) : Json::array();
        if (list.is_array()) {
            for (const Json& conf : list) {
                if (const auto id = itemIdOf(conf)) ClubItemConf::getInstance().put(*id, conf);
            }
        }
        // Runs even when the reply carries no list, so the mask goes down and the callback gets
        // whatever the cache holds.
        answer();
    });
}

void clubGetUserMonthCards(ClubListCallback callback, std::shared_ptr<Club> club) {
    if (!callback) callback = [](const Json&) {};
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::item_getUserMonthCards, Json::object(), [callback, club](const Json& reply) {
        const Json sent = reply.is_object() ? reply.value("monthCards", Json::array()) : Json::array();
        // The server time is scaled by 1000 to give the milliseconds `dropEnded` is passed.
        const int64_t nowMs = TimeUtils::getServerTime() * 1000;
        Json cards = ClubMonthCards::dropEnded(sent, nowMs);
        attachConfs(cards);
        // This function's own mask ends here; `clubSynItemConf` raises and lowers another one for
        // the second request.
        clubHideLoading();
        if (cards.empty()) {
            callback(cards);
            return;
        }
        // Holding the shared pointer in the closure keeps the club alive until the filter takes
        // its raw pointer, which is null when no club was given.
        clubSynItemConf(itemIdsOf(cards), [callback, club, cards](const Json&) mutable {
            // Repeated because configurations missing on the first pass may have just arrived. It
            // has to precede the filter and the sort, so that both work on the completed cards.
            attachConfs(cards);
            Json shown = ClubMonthCards::clubFilterMonthCardsWithClub(cards, club.get());
            callback(ClubMonthCards::clubSortMonthCards(shown));
        });
    });
}

void clubGetOneMonthCard(const Json& request, std::function<void(const Json&)> callback, const Json& itemConf) {
    if (!callback) callback = [](const Json&) {};
    clubCreateSimpleGrpcRequest(GrpcDefines::item_getOneMonthCard, request, [callback, itemConf](const Json& reply) {
        const auto it = reply.find("monthCard");
        if (it == reply.end() || !it->is_object()) {
            callback(nullptr);
            return;
        }
        Json card = *it;
        const auto id = itemIdOf(card);
        if (!id) {
            callback(nullptr);
            return;
        }
        // Stored before the call below, so `clubSynItemConf` finds the id cached and sends no
        // request for it. It replaces a configuration cached earlier.
        if (itemConf.is_object()) ClubItemConf::getInstance().put(*id, itemConf);
        clubSynItemConf({*id}, [callback, card, id = *id](const Json&) mutable {
            // Only the validity is applied here; unlike in the card list, `conf` is not attached
            // to the card.
            ClubMonthCards::applyKeepDuration(card, clubGetItemConfFromCache(id));
            callback(card);
        });
    });
}

void clubGetGoodsInfoById(const Json& request, std::function<void(const Json&)> callback) {
    if (!callback) callback = [](const Json&) {};
    Json body = request.is_object() ? request : Json::object();
    // Set after the copy, so these two fields override whatever the caller passed under the same
    // names.
    body["guid"] = LoginController::getInstance().getCurUserID();
    body["gameId"] = common::SERVER_GAME_ID();
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::mall_getGoodsInfoById, body, [callback](const Json& reply) {
        Json goods = reply.is_object() ? reply.value("goodsInfo", Json::object()) : Json::object();
        // The default of value() covers only a missing key; a `goodsInfo` that is present but null
        // gets past it and is caught here.
        if (!goods.is_object()) goods = Json::object();
        std::vector<int64_t> ids = itemIdsOf(goods.value("gainItem", Json::array()));
        const std::vector<int64_t> costs = itemIdsOf(goods.value("costItem", Json::array()));
        ids.insert(ids.end(), costs.begin(), costs.end());
        clubSynItemConf(ids, [callback, goods](const Json&) {
            // Lowers the mask raised before the goods request; `clubSynItemConf` has already
            // lowered its own. The goods record is passed on as received, and its configurations
            // are to be read from the cache.
            clubHideLoading();
            callback(goods);
        });
    });
}
