/*
 * Builds one award row entirely in the constructor, taking the place from the award's section and
 * the text from its gains. The static helpers only format strings and need no row.
 */
#include "match/views/panel/timer/TimerSignUpDetailRewardItem.h"

#include "core/manager/ResManager.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Sprite.h"
#include "match/config/MatchEnums.h"
#include "match/config/ResConfig.h"
#include "match/model/base/MatchAwardData.h"
#include "match/model/base/MatchSection.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

TimerSignUpDetailRewardItem::TimerSignUpDetailRewardItem(const MatchAwardData& award)
    : BaseNode("TimerSignUpDetailRewardItem", MatchViewKit::layoutPath(LAYOUT)) {
    eng::Node* root = layout();
    if (!root) return;
    // The row takes its size from the background node; without one the size is left alone.
    if (const eng::Node* back = root->getChildByName("back")) setContentSize(back->getContentSize());
    // Start with neither medal nor place, which is what an award without a section keeps.
    MatchViewKit::show(root, "icon", false);
    MatchViewKit::setText(root, "ranklab", "");
    if (const MatchSection* section = award.getSection()) {
        const int64_t min = section->getSectionMin(), max = section->getSectionMax();
        const bool single = section->getSectionType() == MatchEnums::SectionType::SINGLE;
        auto* icon = dynamic_cast<eng::Sprite*>(root->getChildByName("icon"));
        // A SINGLE section uses only max: 2 gives medal 2, 5 gives 第5名. A range such as 1 to 3
        // gets text and no medal, and so does a single medal place when the layout has no icon
        // sprite.
        if (single && max >= 1 && max <= 3 && icon) {
            if (auto frame = ResManager::getInstance().loadFrame(medalOf(max))) icon->setSpriteFrame(std::move(frame));
            icon->setVisible(true);
        } else {
            MatchViewKit::setText(root, "ranklab", single ? placeText(max, max) : placeText(min, max));
        }
    }
    MatchViewKit::setText(root, "lab", gainsText(award.getAwardGains()));
}

std::string TimerSignUpDetailRewardItem::medalOf(int64_t place) {
    return std::string(match::ResConfig::MATCH_TIMER_RES) + "medal/timer_medal_" + std::to_string(place) + ".png";
}

std::string TimerSignUpDetailRewardItem::placeText(int64_t min, int64_t max) {
    if (min == max) return "第" + std::to_string(max) + "名";
    return "第" + std::to_string(min) + "-" + std::to_string(max) + "名";
}

std::string TimerSignUpDetailRewardItem::gainsText(const Json& gains) {
    std::string text;
    // Anything but an array gives an empty text.
    if (!gains.is_array()) return text;
    for (const Json& gain : gains) {
        // The separator goes before each gain except the first, so none trails.
        if (!text.empty()) text += " + ";
        text += Record::text(gain, "name") + "*" + StringUtil::formatNum(Record::number(gain, "amount"));
    }
    return text;
}
