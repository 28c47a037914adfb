/*
 * Draws a hand as nested grids: one outer grid fills the box, and each refresh gives it one narrow
 * inner grid per column of the model, filled with scaled-down discard cards. The columns drawn
 * before are removed first, so a refresh replaces the hand and never adds to it. The list of
 * columns holds bare pointers to children of the outer grid, so both must be emptied together.
 */
#include "phz/views/desk/HandcardBox.h"

#include "engine/ui/Layout.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"

namespace phz {

namespace {

std::unique_ptr<eng::Layout> grid(eng::Size size) {
    auto g = std::make_unique<eng::Layout>(eng::Layout::Type::GRID);
    g->setAnchorPoint({0, 0});
    g->setContentSize(size);
    g->setGridFillOrder(eng::GridFillOrder::BOTTOM_LEFT_TO_RIGHT);
    return g;
}

}  // namespace

HandcardBox::HandcardBox() : BaseNode("HandcardBox", LAYOUT_PATH) {
    const eng::Node* bg = layout() ? layout()->getChildByName("bg") : nullptr;
    // Without a layout, or without a "bg" child in it, the grid takes 280 by 130 instead.
    grid_ = &addChild(grid(bg ? bg->getContentSize() : eng::Size{280, 130}), 1, "grid");
    grid_->setPosition(0, 0);
}

void HandcardBox::clear() {
    for (eng::Layout* g : groups_) g->removeFromParent();
    groups_.clear();
}

void HandcardBox::refreCard(const PHZCardSetData& model) {
    clear();
    for (const CardList& column : model.getCardList()) {
        eng::Layout& g = grid_->addChild(grid({kGroupW, kGroupH}));
        grid_->setLayoutParameter(g, {eng::Margin{0, 0, 1, 0}});
        std::vector<eng::Node*> cards;
        for (int value : column.getCardList()) {
            auto card = CardFactory::createDiscardCard(value);
            card->setScale(kCardScale);
            eng::Node& ref = g.addChild(std::move(card));
            g.setLayoutParameter(ref, {eng::Margin{0, 0, 1, 0}});
            cards.push_back(&ref);
        }
        g.doLayout(cards);
        groups_.push_back(&g);
    }
    // The outer grid is laid out once, after the last column has been added.
    grid_->doLayout(std::vector<eng::Node*>(groups_.begin(), groups_.end()));
}

}  // namespace phz
