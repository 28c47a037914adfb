#pragma once

#include "phz/rules/ting/TingEntry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace phz {

// One ting card as the player sees it: the search's entry, the copies of the card still unseen,
// its fan count and the weight that ranks it.
class TingOneCardData {
public:
    static constexpr int COPIES_PER_CARD = 4;

    TingOneCardData() = default;
    // `remainingCard` is 4 minus the copies of the ting card visible to the player.
    TingOneCardData(TingEntry entry, int remainingCard);

    int getTingCardVal() const { return entry_ ? entry_->tingCard : 0; }
    int getCardCount() const { return entry_ ? remaining_ : 0; }
    const std::string& getHuType() const;
    // The hu type as the ting panel shows it; empty for a plain hu.
    std::string getHuTypeCN() const;
    // The sum of the scores of the patterns found, at least 1.
    int getFanshu() const { return fanshu_; }
    std::string getFansuCN() const;
    // 0 when nothing remains, else 100 times the fan count plus the remaining count.
    int weightByRule() const;
    void setWeight(int weight) { weight_ = weight; }
    int getWeight() const { return weight_; }
    const std::optional<TingEntry>& getEntry() const { return entry_; }

    // What the ting panel is built with.
    nlohmann::json toJson() const;

private:
    std::optional<TingEntry> entry_;
    int remaining_ = 0;
    int fanshu_ = 1;
    int weight_ = 0;
};

}  // namespace phz
