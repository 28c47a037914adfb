/*
 * Lays out a row of ting cards and fits the background around it. The constructor only stores the
 * list; onLoad records the layout's starting x and hands the list to updateTing, which can be
 * called again later and rebuilds the row from nothing. Each redraw sums the card boxes into a
 * width, then shifts the whole layout left by half of it.
 */
#include "phz/views/panel/func/game/PHZTingPanel.h"

#include <algorithm>
#include <string>

#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/TingCard.h"
#include "record/Record.h"

namespace phz {
namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(resIndex::RES_LAYOUT) + "layout_tingpai_panel";
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.clearMask = true;
    o.swallowClick = true;
    o.shadowClose = true;
    return o;
}

}  // namespace

PHZTingPanel::PHZTingPanel(Json list) : BasePanel(CLS_NAME, options()), list_(std::move(list)) {}

void PHZTingPanel::onLoad() {
    if (eng::Node* root = layout()) {
        // Kept because updateTing moves the root; measuring each redraw from this value stops the
        // shifts from adding up.
        baseX_ = root->getPositionX();
        root->setPositionY(root->getPositionY() + kRaise);
    }
    updateTing(list_);
}

void PHZTingPanel::updateTing(const Json& list) {
    eng::Node* root = layout();
    eng::Node* row = root ? root->getChildByName("TingCardNode") : nullptr;
    eng::Node* bg = root ? root->getChildByName("Bg") : nullptr;
    if (!row || !bg) return;
    row->removeAllChildren();
    if (!list.is_array()) return;
    // The extra 30 depends on the length of the list, so skipped entries count here, though they
    // add no box and no copies below.
    float width = kStartWidth + (list.size() >= 2 ? kSecondCardWidth : 0.f);
    int total = 0;
    // The row starts after the column of the total, whatever the number of cards.
    float x = kStartWidth + kSecondCardWidth;
    for (const Json& entry : list) {
        const int card = Record::integer(entry, "tingCard");
        if (card <= 0) continue;
        const int count = Record::integer(entry, "cardCount");
        total += count;
        auto view = CardFactory::createTingCard(card, count);
        view->setHuType(Record::text(entry, "huTypeCN"));
        view->setHuxi(Record::text(entry, "fansuCN"));
        const float boxWidth = view->getContentSize().width + kCardGap;
        if (count == 0) {
            view->setGray();
        } else {
            view->resetGray();
        }
        // The row runs left to right from the end of the label's column, each card centred in
        // its widened box and on the background's middle line.
        view->setPosition(x + boxWidth * 0.5f - kCardGap * 0.5f, bg->getPositionY());
        row->addChild(std::move(view));
        x += boxWidth;
        width += boxWidth;
    }
    // One such card gives 55 + 90 = 145, raised to 230; two give 55 + 30 + 180 = 265.
    width_ = std::max(width, kMinWidth);
    // Anchored at its left edge, the background grows to the right only, and the root's shift by
    // half the width balances that.
    bg->setAnchorPoint({0, 0.5f});
    bg->setContentSize({width_, bg->getContentSize().height});
    root->setPositionX(baseX_ - width_ * 0.5f);
    if (auto* label = dynamic_cast<eng::Label*>(root->getChildByPath("TingLabBg/TingLab")))
        label->setString(std::to_string(total) + "\n张");
}

std::vector<TingCard*> PHZTingPanel::cards() const {
    std::vector<TingCard*> out;
    eng::Node* row = layout() ? layout()->getChildByName("TingCardNode") : nullptr;
    if (!row) return out;
    for (const auto& child : row->getChildren())
        if (auto* card = dynamic_cast<TingCard*>(child.get())) out.push_back(card);
    return out;
}

}  // namespace phz
