#include "peer/PeerBag.h"

#include <algorithm>

namespace peer {

std::map<int, std::int64_t>& PeerBag::bagOf(const std::string& guid, const Json& config) {
    auto it = bags_.find(guid);
    if (it != bags_.end()) return it->second;
    std::map<int, std::int64_t> bag;
    const Json players = config.is_object() ? config.value("players", Json::object()) : Json::object();
    const Json list = players.is_object() && players.contains(guid) ? players[guid]
                      : config.is_object()                          ? config.value("items", Json::array())
                                                                    : Json::array();
    for (const Json& item : list.is_array() ? list : Json::array()) {
        const Json id = item.is_object() ? item.value("itemId", Json()) : Json();
        const Json num = item.is_object() ? item.value("num", Json()) : Json();
        if (id.is_number_integer() && num.is_number_integer()) bag[id.get<int>()] = std::max<std::int64_t>(0, num);
    }
    return bags_[guid] = std::move(bag);
}

Json PeerBag::listOf(const std::map<int, std::int64_t>& bag) const {
    Json out = Json::array();
    for (const auto& [id, num] : bag)
        out.push_back({{"itemId", id}, {"num", num}, {"userGoodsId", id + 1}, {"expireTime", ""}});
    return out;
}

Json PeerBag::items(const std::string& guid, const Json& config) {
    std::lock_guard lock(mutex_);
    return {{"statusCode", 0}, {"itemList", listOf(bagOf(guid, config))}};
}

std::int64_t PeerBag::count(const std::string& guid, int itemId, const Json& config) {
    std::lock_guard lock(mutex_);
    const auto& bag = bagOf(guid, config);
    const auto it = bag.find(itemId);
    return it == bag.end() ? 0 : it->second;
}

std::int64_t PeerBag::change(const std::string& guid, int itemId, std::int64_t delta, const Json& config) {
    std::lock_guard lock(mutex_);
    std::int64_t& held = bagOf(guid, config)[itemId];
    const std::int64_t made = std::max(delta, -held);
    held += made;
    return made;
}

Json PeerBag::flushBody(const std::string& guid, const Json& config) {
    return items(guid, config);
}

}  // namespace peer
