/*
 * Adds up the gains in one pass and writes the merged list in a second. The sums are keyed by kind
 * and item, and separate vectors remember the order of appearance, since a std::map would give
 * numeric order.
 */
#include "match/model/timer/TimerAwardMerge.h"

#include <map>
#include <vector>

#include "match/config/MatchEnums.h"
#include "record/Record.h"

Json TimerAwardMerge::merge(const Json& awards) {
    // Kinds in the order first seen, items in the order first seen within a kind.
    std::vector<int> kinds;
    std::map<int, std::vector<int>> itemsOf;
    std::map<std::pair<int, int>, Json> sums;
    for (const Json& award : Record::asList(awards)) {
        const int type = Record::integer(award, "type", MatchEnums::awardType::RANK);
        // Must run before the next line, where itemsOf[type] inserts the kind and would make it
        // look already seen.
        if (!itemsOf.count(type)) kinds.push_back(type);
        std::vector<int>& items = itemsOf[type];
        for (const Json& gain : Record::list(award, "gains")) {
            if (!gain.is_object()) continue;
            const int itemId = Record::integer(gain, "itemId");
            const auto key = std::make_pair(type, itemId);
            auto it = sums.find(key);
            if (it == sums.end()) {
                items.push_back(itemId);
                // The first gain is copied whole, so members such as the name come from it; later
                // gains add only their amount.
                Json first = gain;
                first["amount"] = Record::int64(gain, "amount");
                sums.emplace(key, std::move(first));
            } else {
                // Amounts 10 and 20 of one item in one kind leave 30; the same item in another
                // kind has its own key and stays apart.
                it->second["amount"] = Record::int64(it->second, "amount") + Record::int64(gain, "amount");
            }
        }
    }
    Json out = Json::array();
    const auto add = [&](int type) {
        // A kind without usable gains has an empty item list and adds nothing.
        for (const int itemId : itemsOf[type]) out.push_back({{"type", type}, {"gains", sums[{type, itemId}]}});
    };
    if (itemsOf.count(MatchEnums::awardType::RANK)) add(MatchEnums::awardType::RANK);
    for (const int type : kinds)
        if (type != MatchEnums::awardType::RANK) add(type);
    return out;
}
