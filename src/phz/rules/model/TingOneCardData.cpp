/*
 * Derives the figures and labels of one ting card: the constructor turns the pattern scores into
 * the fan count, and weightByRule joins that with the copies left into one sortable number.
 */
#include "phz/rules/model/TingOneCardData.h"

#include <algorithm>

namespace phz {

TingOneCardData::TingOneCardData(TingEntry entry, int remainingCard) : remaining_(remainingCard) {
    int sum = 0;
    // The patterns must be read before entry is moved from below, which takes its solution away.
    for (const MingTangHit& hit : entry.mingTangs()) sum += hit.score;
    fanshu_ = std::max(sum, 1);
    entry_ = std::move(entry);
}

const std::string& TingOneCardData::getHuType() const {
    static const std::string normal = "normal";
    return entry_ ? entry_->huType() : normal;
}

std::string TingOneCardData::getHuTypeCN() const {
    const std::string& type = getHuType();
    if (type == "only_not_zimo") return "非自摸";
    if (type == "only_zimo") return "自摸胡";
    return "";
}

std::string TingOneCardData::getFansuCN() const {
    return std::to_string(fanshu_) + "番";
}

int TingOneCardData::weightByRule() const {
    const int remaining = getCardCount();
    // Fan count outranks copies: 2 fan with 4 left weighs 204, 3 fan with 1 left weighs 301.
    return remaining <= 0 ? 0 : 100 * fanshu_ + remaining;
}

nlohmann::json TingOneCardData::toJson() const {
    return {{"tingCard", getTingCardVal()},
            {"cardCount", getCardCount()},
            {"huType", getHuType()},
            {"huTypeCN", getHuTypeCN()},
            {"fanshu", fanshu_},
            {"fansuCN", getFansuCN()},
            {"weight", weight_}};
}

}  // namespace phz
