/*
 * Writes one history record into a row and can do so repeatedly on the same row, since updateData
 * sets each text anew and empties the award holder first. Awards take two passes: the first builds
 * and measures an icon with its amount for each award, the second places the groups, because the
 * starting x depends on all their widths.
 */
#include "match/views/panel/rate/RateRankRecordItem.h"

#include <vector>

#include "common/views/DisplayUtils.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"
#include "match/model/rate/RateRecordData.h"
#include "match/views/MatchViewKit.h"

namespace {

constexpr int kAmountSize = 24;
const eng::Color3B kInk{120, 60, 20};

}  // namespace

RateRankRecordItem::RateRankRecordItem() : BaseNode("RateRankRecordItem", MatchViewKit::layoutPath(LAYOUT)) {
    setContentSize({WIDTH, HEIGHT});
    if (eng::Node* root = layout()) root->setPosition(WIDTH / 2, HEIGHT / 2);
}

void RateRankRecordItem::updateData(const RateRecordData& record) {
    eng::Node* root = layout();
    if (!root) return;
    MatchViewKit::setText(root, "date", record.getTimeDesc());
    MatchViewKit::setText(root, "rank", std::to_string(record.getRank()));
    const int type = record.getRankType();
    MatchViewKit::setText(root, "ranktitle",
                          type == MatchEnums::RateRankType::DAY     ? "日榜"
                          : type == MatchEnums::RateRankType::TOTAL ? "总榜"
                                                                    : "");
    const Json& awards = record.getAwards();
    // Set on each refill, so a reused row drops the "no reward" text of its previous record.
    MatchViewKit::show(root, "noReward", awards.empty());
    eng::Node* holder = root->getChildByName("reward");
    if (!holder) return;
    holder->removeAllChildren();
    std::vector<eng::Node*> groups;
    for (const Json& a : awards) {
        auto group = std::make_unique<eng::Node>();
        auto icon = DisplayUtils::getItemIcon(MatchFields::integer(a, "itemId", -1), eng::Size{ICON_SIZE, ICON_SIZE});
        icon->setPosition(ICON_SIZE / 2, 0);
        group->addChild(std::move(icon), 0, "icon");
        auto amount = MatchViewKit::plainLabel(
            "x" + StringUtil::formatNum(static_cast<double>(MatchViewKit::amountOf(a))), kAmountSize, kInk);
        amount->setPosition(ICON_SIZE, 0);
        // The label is measured as shown, so an amount 40 wide gives a group of 60 + 40 = 100.
        const float width = ICON_SIZE + MatchViewKit::shownWidth(*amount);
        group->addChild(std::move(amount), 0, "amount");
        group->setContentSize({width, ICON_SIZE});
        // With the anchor at the lower left, the x set in the last loop is the group's left edge.
        group->setAnchorPoint({0, 0});
        // The holder owns the group from here; the vector only borrows it for the placing pass.
        groups.push_back(&holder->addChild(std::move(group)));
    }
    // Centred on the column: the first group starts at minus half of all the groups' widths.
    float total = 0;
    for (const eng::Node* g : groups) total += g->getContentSize().width;
    // Widths of 100 and 120 start the row at -110; the second group then stands at -110 + 100 + 70
    // = 60.
    float x = -total / 2;
    for (eng::Node* g : groups) {
        g->setPosition(x, 0);
        x += g->getContentSize().width + GROUP_GAP;
    }
}
