#pragma once

#include "phz/rules/model/TingGroupData.h"
#include "phz/rules/model/TingOneCardData.h"
#include "phz/rules/ting/TingEntry.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace phz {

// The result of one ready-hand check of the own hand: either the put phase's possible discards,
// ranked, or the plain check's ting cards. A record holds one of them, never both.
class PHZTingData {
public:
    using VisibleCounts = std::map<int, int>;  // card value -> copies visible to the player

    PHZTingData() = default;
    explicit PHZTingData(VisibleCounts visible);

    void clear();
    // Put phase: discard -> the entries left after it.
    void updateTingReady(const std::map<int, std::vector<TingEntry>>& byDiscard);
    // Plain check.
    void updateTing(const std::vector<TingEntry>& entries);
    // Weights every item by the rule and sorts highest first.
    static std::vector<TingOneCardData>& scoreTingDataList(std::vector<TingOneCardData>& list);

    const std::map<int, TingGroupData>& getReadyMap() const { return readyMap_; }
    const std::vector<TingGroupData>& getTingReadyList() const { return readyList_; }
    const std::map<int, TingOneCardData>& getTingDataMap() const { return tingMap_; }
    const std::vector<TingOneCardData>& getTingDataList() const { return tingList_; }
    const std::vector<TingEntry>& getReceivedResult() const { return received_; }
    bool isHasTing() const { return hasTing_; }
    const VisibleCounts& getCardNumMap() const { return visible_; }

    // The tag the own hand draws on every card of the value (a TING_STATUS member).
    int getTingStatus(int cardValue) const;

private:
    TingOneCardData makeItem(const TingEntry& entry) const;
    void rankReadyList();

    VisibleCounts visible_;
    std::map<int, TingGroupData> readyMap_;
    std::vector<TingGroupData> readyList_;
    std::map<int, TingOneCardData> tingMap_;
    std::vector<TingOneCardData> tingList_;
    std::vector<TingEntry> received_;
    bool hasTing_ = false;
};

}  // namespace phz
