/*
 * Draws one player's row in the result list: name, location, seat tag, head and outcome picture.
 * The constructor resolves the row's position to a guid, and later lookups go through that guid
 * into the shared record. onLoad fills the fixed parts and ends in setSelected, which sets the
 * parts that depend on selection and is called again by the body whenever a row is picked.
 */
#include "phz/views/panel/func/rate/PHZRateUserItem.h"

#include <array>

#include "core/util/StringUtil.h"
#include "engine/core/Color3B.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/constant/PHZResultResIndex.h"
#include "phz/views/panel/func/rate/PHZRateItemResult.h"
#include "phz/views/result/PHZRateResultData.h"
#include "phz/views/result/ResultViewKit.h"

namespace phz {
namespace {

namespace K = resIndex;
using Kit = ResultViewKit;

constexpr eng::Color3B kWonColour{146, 76, 45};
constexpr eng::Color3B kLostColour{44, 67, 109};
constexpr eng::Color3B kWhite{254, 254, 254};

// Indexed by the slot from seatSlot: self, right, top, left.
constexpr std::array<const char*, 4> kSeatTags = {K::RATE_USERBOX_LOGSELF, K::RATE_USERBOX_LOGRIGHT,
                                                  K::RATE_USERBOX_LOGTOP, K::RATE_USERBOX_LOGLEFT};

// [theme won?][outcome][selected?]
const char* statusKey(bool wonTheme, PHZRateItemResult::Outcome outcome, bool selected) {
    using O = PHZRateItemResult::Outcome;
    static constexpr const char* won[3][2] = {{K::RATE_WON_WON_UNSELECTED, K::RATE_WON_WON_SELECTED},
                                              {K::RATE_WON_PING_UNSELECTED, K::RATE_WON_PING_SELECTED},
                                              {K::RATE_WON_LOSE_UNSELECT, K::RATE_WON_LOSE_SELECT}};
    static constexpr const char* lost[3][2] = {{K::RATE_LOSE_WON_UNSELECTED, K::RATE_LOSE_WON_SELECTED},
                                               {K::RATE_LOSE_PING_UNSELECTED, K::RATE_LOSE_PING_SELECTED},
                                               {K::RATE_LOSE_LOSE_UNSELECT, K::RATE_LOSE_LOSE_SELECT}};
    // Must match the row order of both tables: won, ping, lose. In the lost theme a selected row
    // with a score of 0 reads lost[1][1], RATE_LOSE_PING_SELECTED.
    const int o = outcome == O::WON ? 0 : outcome == O::PING ? 1 : 2;
    return (wonTheme ? won : lost)[o][selected ? 1 : 0];
}

std::string layoutFor(bool won) {
    return std::string(resIndex::RES_LAYOUT) + (won ? resIndex::LAYOUT_RATE_USER_WON : resIndex::LAYOUT_RATE_USER_LOSE);
}

}  // namespace

PHZRateUserItem::PHZRateUserItem(std::shared_ptr<const PHZRateResultData> record, std::size_t position)
    : BaseNode("PHZRateUserItem", layoutFor(record && record->getIsWin())),
      record_(std::move(record)),
      position_(position) {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    const auto& seq = record_->getListSeq();
    // A position past the end leaves guid_ empty.
    if (position_ < seq.size()) guid_ = seq[position_];
}

eng::Node* PHZRateUserItem::part(const char* path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

void PHZRateUserItem::onLoad() {
    // The player may be missing from the record; the row then gets an empty name, the fallback
    // location text and no seat tag, as view id 0 has no slot.
    const PHZPlayerData* player = record_->getPlayerDataByGUid(guid_);
    Kit::setText(part("nick"), StringUtil::clipString(player ? player->getNickName() : std::string(), kNickChars));
    Kit::setText(
        part("location"),
        StringUtil::clipString(player ? player->getLocationFormat() : std::string("未授权定位"), kLocationChars));
    const std::optional<int> slot =
        PHZRateItemResult::seatSlot(record_->getPlayerNum(), player ? player->getViewId().value_or(0) : 0);
    Kit::showIf(part("infoposbg"), slot.has_value());
    if (slot) Kit::setPicture(part("infoposbg/tag"), kSeatTags[static_cast<std::size_t>(*slot)]);
    if (eng::Node* root = part("avatarRoot")) {
        // The layout's own avatar node is hidden, and the head built here is centered in the same
        // root instead.
        Kit::showIf(root->getChildByName("avatar"), false);
        auto head = Kit::makeHead(player, kAvatarSize, kFrameSize);
        head->setPosition(root->getContentSize().width / 2, root->getContentSize().height / 2);
        root->addChild(std::move(head), 1, "head");
    }
    Kit::setPicture(part("infoBg"), record_->getIsWin() ? K::RATE_WON_INFO_BG : K::RATE_LOSE_INFO_BG);
    // The own row starts selected, which agrees with the body showing the own player first.
    setSelected(guid_ == record_->getMyGUid(), position_);
}

// The second argument is not used. The background appears for the selected row alone, and its text
// takes the theme's colour; other rows use near-white text without a background.
void PHZRateUserItem::setSelected(bool selected, std::size_t) {
    selected_ = selected;
    const bool wonTheme = record_->getIsWin();
    Kit::showIf(part("infoBg"), selected);
    const eng::Color3B colour = selected ? (wonTheme ? kWonColour : kLostColour) : kWhite;
    Kit::setTextColor(part("nick"), colour);
    Kit::setTextColor(part("location"), colour);
    // The outcome comes from this row's player, the theme from the record, so rows in one list
    // share a theme but can differ in status.
    const auto outcome = PHZRateItemResult::outcomeOf(record_->getFinalscoreByGUid(guid_));
    Kit::setPicture(part("status"), statusKey(wonTheme, outcome, selected));
}

// The body turns this off for the last row, so lines appear just between rows.
void PHZRateUserItem::setShowLine(bool visible) {
    Kit::showIf(part("infoLine"), visible);
}

}  // namespace phz
