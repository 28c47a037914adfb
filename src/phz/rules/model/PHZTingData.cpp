/*
 * Turns the entries of a ready-hand search into ranked records, using the visible copies to count
 * what is left of each ting card. updateTing fills the ting map and list, while updateTingReady
 * builds one group per discard and has rankReadyList give the groups the weights that
 * getTingStatus later decodes. Each update resets its own containers and the shared hasTing_ flag;
 * clear() empties both kinds and the visible counts as well.
 */
#include "phz/rules/model/PHZTingData.h"

#include "phz/rules/PHZEnums.h"
#include "phz/rules/RuleLog.h"

#include <algorithm>

namespace phz {
namespace {

template <class T, class Key>
void sortHighestFirst(std::vector<T>& list, Key key) {
    // Stability matters to rankReadyList, which sorts three times: groups equal in one sort keep
    // the order of the sort before.
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) > key(b); });
}

}  // namespace

PHZTingData::PHZTingData(VisibleCounts visible) : visible_(std::move(visible)) {}

void PHZTingData::clear() {
    readyMap_.clear();
    readyList_.clear();
    tingMap_.clear();
    tingList_.clear();
    received_.clear();
    hasTing_ = false;
    visible_.clear();
}

TingOneCardData PHZTingData::makeItem(const TingEntry& entry) const {
    auto it = visible_.find(entry.tingCard);
    // A card absent from the map counts as unseen, so all 4 copies remain; with 3 seen, 1 remains.
    const int seen = it == visible_.end() ? 0 : it->second;
    return TingOneCardData(entry, TingOneCardData::COPIES_PER_CARD - seen);
}

std::vector<TingOneCardData>& PHZTingData::scoreTingDataList(std::vector<TingOneCardData>& list) {
    for (TingOneCardData& item : list) item.setWeight(item.weightByRule());
    sortHighestFirst(list, [](const TingOneCardData& d) { return d.getWeight(); });
    return list;
}

void PHZTingData::updateTing(const std::vector<TingEntry>& entries) {
    received_ = entries;
    tingMap_.clear();
    tingList_.clear();
    hasTing_ = false;
    for (const TingEntry& entry : entries) {
        // Set ahead of the zero test, so an entry without a ting card still counts as ting
        // although it makes no item.
        hasTing_ = true;
        TingOneCardData item = makeItem(entry);
        if (item.getTingCardVal() == 0) continue;
        item.setWeight(item.weightByRule());
        // The map copies the item before the list takes it by move, so these two steps cannot
        // change places.
        tingMap_[item.getTingCardVal()] = item;
        tingList_.push_back(std::move(item));
    }
    sortHighestFirst(tingList_, [](const TingOneCardData& d) { return d.getWeight(); });
}

void PHZTingData::updateTingReady(const std::map<int, std::vector<TingEntry>>& byDiscard) {
    readyMap_.clear();
    readyList_.clear();
    hasTing_ = false;
    for (const auto& [putCard, found] : byDiscard) {
        hasTing_ = true;
        std::vector<TingEntry> entries = found;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TingEntry& a, const TingEntry& b) { return a.tingCard > b.tingCard; });
        // unique removes only neighbours, so it depends on the sort above. As that sort is stable,
        // the first entry received for each ting card is the one kept.
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const TingEntry& a, const TingEntry& b) { return a.tingCard == b.tingCard; }),
                      entries.end());
        std::vector<TingOneCardData> items;
        int fanshu = 0;
        int cardCount = 0;
        for (const TingEntry& entry : entries) {
            if (entry.tingCard == 0) {
                RuleLog::print("PHZTingData", "这张牌没有 tingCardVal >> " + entry.toJson().dump());
                continue;
            }
            TingOneCardData item = makeItem(entry);
            // The group takes the highest fan count but the sum of the copies: 2 fan with 3 left
            // and 5 fan with 1 left give 5 and 4. An item with no copies left still counts for the
            // fan.
            fanshu = std::max(fanshu, item.getFanshu());
            cardCount += item.getCardCount();
            items.push_back(std::move(item));
        }
        scoreTingDataList(items);
        readyList_.emplace_back(putCard, std::move(items), fanshu, cardCount);
    }
    rankReadyList();
    // The map stores copies, so it is filled only after ranking; otherwise its groups would still
    // carry the weight -1.
    for (const TingGroupData& group : readyList_) readyMap_.emplace(group.getTingVal(), group);
}

// The two marks of a discard's weight: the hundreds for the highest fan count, the units for the
// most copies left. Neither is given when every discard is alike in that respect.
void PHZTingData::rankReadyList() {
    if (readyList_.empty()) return;
    sortHighestFirst(readyList_, [](const TingGroupData& g) { return g.getFanshuCount(); });
    const int topFan = readyList_.front().getFanshuCount();
    const bool fanDiffers = topFan > readyList_.back().getFanshuCount();
    // Fan counts 3, 3 and 1 give weights 300, 300 and 0, while 3, 3 and 3 give 0 throughout.
    for (TingGroupData& g : readyList_) g.setWeight(fanDiffers && g.getFanshuCount() == topFan ? 100 * topFan : 0);

    sortHighestFirst(readyList_, [](const TingGroupData& g) { return g.getCardCount(); });
    const int topCount = readyList_.front().getCardCount();
    if (topCount > readyList_.back().getCardCount()) {
        for (TingGroupData& g : readyList_) {
            if (g.getCardCount() != topCount) continue;
            g.setWeight(g.getCardCount() <= 0 ? 0 : g.getWeight() + g.getCardCount());
        }
    }
    sortHighestFirst(readyList_, [](const TingGroupData& g) { return g.getWeight(); });
}

int PHZTingData::getTingStatus(int cardValue) const {
    namespace TS = enums::TING_STATUS;
    auto it = readyMap_.find(cardValue);
    if (it == readyMap_.end()) return TS::NOTHING;
    const int weight = std::max(it->second.getWeight(), 0);
    // Reads the two marks back: 307 gives JIAN, 300 gives DA, 7 gives DUO and 0 gives NORMAL. This
    // holds while a card count stays below 100, as a larger one would spill into the hundreds.
    const bool da = weight / 100 > 0;
    const bool duo = weight % 100 > 0;
    if (da && duo) return TS::JIAN;
    if (da) return TS::DA;
    if (duo) return TS::DUO;
    return TS::NORMAL;
}

}  // namespace phz
