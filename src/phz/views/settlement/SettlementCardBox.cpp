/*
 * Shows one seat's cards in two areas, desk and hand, on a shared background. Each update has
 * CardColumnArea draw into its area, keeps the resulting cards, then resizes the background and
 * places the areas again from their new widths. The winner flag is read while drawing, so setIsWin
 * has to come before the updates.
 */
#include "phz/views/settlement/SettlementCardBox.h"

#include <algorithm>
#include <string>

#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/settlement/CardColumnArea.h"

namespace phz {

SettlementCardBox::SettlementCardBox()
    : BaseNode("SettlementCardBox", std::string(resIndex::RES_LAYOUT) + resIndex::LAYOUT_SETTLEMENT_BOX) {
    eng::Node* root = layout() ? layout()->getChildByName("root") : nullptr;
    if (root) {
        light_ = root->getChildByName("bg_line");
        bg_ = root->getChildByName("Bg");
    }
    if (bg_) {
        deskRoot_ = bg_->getChildByName("DeskRoot");
        handRoot_ = bg_->getChildByName("HandRoot");
        setContentSize(bg_->getContentSize());
    }
}

void SettlementCardBox::onLoad() {
    isShowLight(false);
}

void SettlementCardBox::isShowLight(bool on) {
    if (light_) light_->setVisible(on);
}

void SettlementCardBox::updateDeskCard(const Json& groups, const Json& counts) {
    if (!deskRoot_) return;
    std::vector<DeskCard*> cards;
    // When nothing was drawn, the earlier card list and the background size stay as they are.
    if (!CardColumnArea::draw(*deskRoot_, groups, counts, isWin_, kLabelGap, cards)) return;
    deskCards_ = std::move(cards);
    fitBackground();
}

void SettlementCardBox::updateHandCard(const Json& columns, const Json& counts) {
    if (!handRoot_) return;
    std::vector<DeskCard*> cards;
    if (!CardColumnArea::draw(*handRoot_, columns, counts, isWin_, kLabelGap, cards)) return;
    handCards_ = std::move(cards);
    fitBackground();
}

// The background keeps its height and widens to hold both areas with room at the sides.
void SettlementCardBox::fitBackground() {
    if (!bg_) return;
    const float desk = deskRoot_ ? deskRoot_->getContentSize().width : 0;
    const float hand = handRoot_ ? handRoot_->getContentSize().width : 0;
    // Areas 200 and 250 wide need 110 + 200 + 250 + 30 = 590; two of 100 need only 340 and get the
    // minimum of 470.
    const eng::Size size{std::max(kMinWidth, kSideRoom + desk + hand + kAreaGap), bg_->getContentSize().height};
    bg_->setContentSize(size);
    // The rim is added on both sides, hence twice in each direction.
    if (light_) light_->setContentSize({size.width + 2 * kLightRim, size.height + 2 * kLightRim});
    setContentSize(size);
    layoutCardBox();
}

void SettlementCardBox::layoutCardBox() {
    if (!bg_) return;
    // Half the side room goes to the left: the desk area stands at 55, and with a width of 200 the
    // hand area follows at 55 + 200 + 30 = 285.
    float x = kSideRoom * 0.5f;
    for (eng::Node* area : {deskRoot_, handRoot_}) {
        if (!area) continue;
        area->setPosition(x, kAreaBottom);
        x += area->getContentSize().width + kAreaGap;
    }
}

}  // namespace phz
