/*
 * Keeps an in-memory item bag for each login and counts its items up and down. A bag is built from
 * the call's seed at the login's first use, the list first and the held record over it; later
 * seeds for that login are ignored. The public calls on a bag run under mutex_, and bagOf and
 * holdingOf rely on the caller holding it.
 */
#include "peer/PeerBag.h"

#include <algorithm>
#include <optional>

namespace peer {

namespace {

Json fieldOf(const Json& record, const char* key, Json fallback) {
    return record.is_object() && record.contains(key) ? record[key] : fallback;
}

// A whole number given as a number or as its text (the mall's record is keyed by text).
std::optional<std::int64_t> wholeOf(const Json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    try {
        // stoll stops at the first character it cannot read: "12a" gives 12 with used 2 of 3, so
        // it is refused. Empty or overflowing text throws and gives nothing too.
        std::size_t used = 0;
        const long long n = std::stoll(s, &used);
        if (used == s.size()) return n;
    } catch (const std::exception&) {}
    return std::nullopt;
}

}  // namespace

Json PeerBag::seedOf(const Json& bagSection, const Json& mall) {
    Json seed = bagSection.is_object() ? bagSection : Json::object();
    const Json held = fieldOf(mall, "bag", Json());
    if (held.is_object()) seed["held"] = held;
    return seed;
}

PeerBag::Holding& PeerBag::holdingOf(Bag& bag, int itemId) {
    Holding& h = bag[itemId];
    // An item without a goods id gets itemId + 1, so item 0 gets 1.
    if (h.userGoodsId.is_null()) h.userGoodsId = itemId + 1;
    return h;
}

PeerBag::Bag& PeerBag::bagOf(const std::string& guid, const Json& seed) {
    auto it = bags_.find(guid);
    if (it != bags_.end()) return it->second;
    Bag bag;
    const Json players = fieldOf(seed, "players", Json::object());
    // A login's own list replaces "items" whole, even when it is empty.
    const Json list = players.is_object() && players.contains(guid) ? players[guid] : fieldOf(seed, "items", Json());
    for (const Json& item : list.is_array() ? list : Json::array()) {
        const Json id = fieldOf(item, "itemId", Json());
        const Json num = fieldOf(item, "num", Json());
        if (!id.is_number_integer() || !num.is_number_integer()) continue;
        Holding& h = bag[id.get<int>()];
        h.num = std::max<std::int64_t>(0, num);
        h.userGoodsId = fieldOf(item, "userGoodsId", Json());
    }
    overlay(bag, fieldOf(seed, "held", Json()));
    // Runs after the overlay, which can set a goods id back to null.
    for (auto& [id, h] : bag) holdingOf(bag, id);
    return bags_[guid] = std::move(bag);
}

// The mall's bag record: {"<itemId>": {"num", "userGoodsId"}}, over whatever the list gave.
void PeerBag::overlay(Bag& bag, const Json& held) {
    if (!held.is_object()) return;
    for (const auto& [key, record] : held.items()) {
        const std::optional<std::int64_t> id = wholeOf(Json(key));
        if (!id || !record.is_object()) continue;
        Holding& h = bag[static_cast<int>(*id)];
        // The record replaces the listed count instead of adding to it: 3000 listed and "500" held
        // gives 500. A missing or unreadable num counts as 0.
        h.num = std::max<std::int64_t>(0, wholeOf(fieldOf(record, "num", Json())).value_or(0));
        h.userGoodsId = fieldOf(record, "userGoodsId", Json());
    }
}

Json PeerBag::recordOf(int itemId, const Holding& h) {
    return {{"itemId", itemId},
            {"num", h.num},
            {"userGoodsId", h.userGoodsId},
            {"obtainTime", "2026-01-01 00:00:00"},
            {"expireTime", ""}};
}

Json PeerBag::items(const std::string& guid, const Json& seed) {
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    for (const auto& [id, h] : bagOf(guid, seed)) list.push_back(recordOf(id, h));
    return {{"statusCode", 0}, {"itemList", std::move(list)}};
}

std::int64_t PeerBag::count(const std::string& guid, int itemId, const Json& seed) {
    std::lock_guard lock(mutex_);
    const Bag& bag = bagOf(guid, seed);
    // Looks with find, so that asking does not add the item to the bag.
    const auto it = bag.find(itemId);
    return it == bag.end() ? 0 : it->second.num;
}

std::int64_t PeerBag::change(const std::string& guid, int itemId, std::int64_t delta, const Json& seed) {
    std::lock_guard lock(mutex_);
    std::int64_t& held = holdingOf(bagOf(guid, seed), itemId).num;
    // With 30 held, a delta of -50 becomes -30 and leaves 0.
    const std::int64_t made = std::max(delta, -held);
    held += made;
    return made;
}

bool PeerBag::take(const std::string& guid, int itemId, std::int64_t amount, const Json& seed) {
    std::lock_guard lock(mutex_);
    Bag& bag = bagOf(guid, seed);
    const auto it = bag.find(itemId);
    // An amount of 0 succeeds even for an item the bag lacks, and a negative one is refused. Check
    // and withdrawal share one lock, so two takes cannot both spend the same items.
    if (amount < 0 || (amount > 0 && (it == bag.end() || it->second.num < amount))) return false;
    if (amount > 0) it->second.num -= amount;
    return true;
}

Json PeerBag::record(const std::string& guid, int itemId, const Json& seed) {
    std::lock_guard lock(mutex_);
    // Asking for an item not held files it with num 0, so items lists it from then on.
    return recordOf(itemId, holdingOf(bagOf(guid, seed), itemId));
}

Json PeerBag::flushBody(const std::string& guid, const Json& seed) {
    // items takes the lock itself; mutex_ is not recursive, so it must not be held here.
    return items(guid, seed);
}

}  // namespace peer
