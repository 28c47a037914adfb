#pragma once

#include "phz/rules/model/TingOneCardData.h"

#include <vector>

namespace phz {

// One possible discard of the put phase and the ting cards it leaves.
class TingGroupData {
public:
    TingGroupData(int putCard, std::vector<TingOneCardData> tingCards, int fanshu, int cardCount)
        : putCard_(putCard), tingCards_(std::move(tingCards)), fanshu_(fanshu), cardCount_(cardCount) {}

    int getTingVal() const { return putCard_; }
    // Highest weight first.
    const std::vector<TingOneCardData>& getCards() const { return tingCards_; }
    int getFanshuCount() const { return fanshu_; }
    void setFanshuCount(int fanshu) { fanshu_ = fanshu; }
    int getCardCount() const { return cardCount_; }
    void setCardCount(int count) { cardCount_ = count; }
    // -1 until the ready list is ranked.
    int getWeight() const { return weight_; }
    void setWeight(int weight) { weight_ = weight; }

private:
    int putCard_;
    std::vector<TingOneCardData> tingCards_;
    int fanshu_;
    int cardCount_;
    int weight_ = -1;
};

}  // namespace phz
