/*
 * Builds one row of the award table from a tier's Json. The tier's places decide the layout and
 * whether a medal or a band text is filled in, all within the constructor. The awards follow from
 * a callback of ItemController, which may find the row gone and therefore goes through a
 * reference.
 */
#include "match/views/panel/rate/RankRewardInfoItem.h"

#include <vector>

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "match/config/ResConfig.h"
#include "match/model/base/MatchFields.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RateRankItem.h"
#include "record/Record.h"

namespace {

constexpr int kNameSize = 24;
constexpr int kAmountSize = 28;
const eng::Color3B kInk{120, 60, 20};

const Json& ranksOf(const Json& tier) {
    return MatchFields::list(tier, "ranks");
}

}  // namespace

int RankRewardInfoItem::specialPlace(const Json& tier) {
    const Json& ranks = ranksOf(tier);
    if (ranks.size() != 2) return 0;
    const auto first = Record::toInt(ranks[0]);
    const auto last = Record::toInt(ranks[1]);
    // Both places must parse, be equal and lie in 1 to 3: [2, 2] gives 2, while [1, 3] and [5, 5]
    // give 0 and are shown as bands.
    return first && last && *first == *last && *first >= 1 && *first <= 3 ? *first : 0;
}

std::string RankRewardInfoItem::bandText(const Json& tier) {
    const Json& ranks = ranksOf(tier);
    if (ranks.size() != 2) return {};
    return "第" + Record::asId(ranks[0]) + "-" + Record::asId(ranks[1]) + "名";
}

// The layout is chosen in the base initialiser, before any member exists, which is why
// specialPlace is static and takes the tier.
RankRewardInfoItem::RankRewardInfoItem(const Json& tier)
    : BaseNode("RankRewardInfoItem", MatchViewKit::layoutPath(specialPlace(tier) ? SPECIAL_LAYOUT : NORMAL_LAYOUT)) {
    setContentSize({WIDTH, HEIGHT});
    eng::Node* root = layout();
    if (!root) return;
    root->setPosition(WIDTH / 2, HEIGHT / 2);
    if (const int place = specialPlace(tier)) {
        const std::string base = std::string(match::ResConfig::MATCH_RES_ROOT) + "rateRank/";
        if (auto* rank = dynamic_cast<eng::Sprite*>(root->getChildByName("rank")))
            if (auto frame = ResManager::getInstance().loadFrame(RateRankItem::medalFor(place)))
                rank->setSpriteFrame(std::move(frame));
        // The placeholder gives its size and position to a nine-slice picture for the place. Both
        // are read before it is removed, and the new node takes over its name at z -1, behind the
        // other children.
        if (eng::Node* back = root->getChildByName("back")) {
            ResManager::SpriteOptions nine;
            nine.scale9 = true;
            nine.size = back->getContentSize();
            auto tinted = ResManager::getInstance().loadSprite(
                base + "rank_reward_back_" + std::to_string(place) + ".png", std::move(nine));
            tinted->setPosition(back->getPosition());
            back->removeFromParent();
            root->addChild(std::move(tinted), -1, "back");
        }
    } else {
        MatchViewKit::setText(root, "rank", bandText(tier));
    }
    showAwards(MatchFields::list(tier, "awards"));
}

void RankRewardInfoItem::showAwards(const Json& awards) {
    std::vector<int> ids;
    for (const Json& a : awards) ids.push_back(MatchFields::integer(a, "itemId", -1));
    // The awards are captured by value, since the constructor's tier may not outlive the request.
    ItemController::getInstance().getItemConfigWithCallBack(ids, [ref = getRef(), awards](const Json&) {
        auto* self = static_cast<RankRewardInfoItem*>(ref.get());
        eng::Node* holder = self ? MatchViewKit::find(self->layout(), "reward") : nullptr;
        if (!holder) return;
        // Emptying the holder first keeps a repeated answer from adding the groups twice.
        holder->removeAllChildren();
        float x = 0;
        for (const Json& a : awards) {
            const int id = MatchFields::integer(a, "itemId", -1);
            auto group = std::make_unique<eng::Node>();
            auto icon = DisplayUtils::getItemIcon(id, eng::Size{ICON_SIZE, ICON_SIZE});
            icon->setPosition(ICON_SIZE / 2, 0);
            float width = ICON_SIZE;
            group->addChild(std::move(icon), 0, "icon");
            if (const auto name = MatchViewKit::itemName(id)) {
                auto label = MatchViewKit::plainLabel(*name, kNameSize, kInk);
                // These labels are anchored at their left middle, so the running width is the x
                // where the next one starts.
                label->setPosition(width, 0);
                width += MatchViewKit::shownWidth(*label);
                group->addChild(std::move(label), 0, "name");
            }
            auto amount = MatchViewKit::plainLabel(
                " x" + StringUtil::formatNum(static_cast<double>(MatchViewKit::amountOf(a))), kAmountSize, kInk);
            amount->setPosition(width, 0);
            width += MatchViewKit::shownWidth(*amount);
            group->addChild(std::move(amount), 0, "amount");
            group->setPosition(x, 0);
            holder->addChild(std::move(group));
            // With a 60 point icon, a 50 point name and a 30 point amount, width is 140 and the
            // next group starts 210 points further on.
            x += width + GROUP_GAP;
        }
    });
}
