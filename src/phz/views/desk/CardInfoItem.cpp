/*
 * Lays out one seat's area from two grids and a plate: discards in one grid, open groups in the
 * other, the hu count on the plate. Adding a card or group creates it hidden and runs the layout
 * at once, so its target position can be asked for before it is shown. The grids own the nodes,
 * and the vectors here hold plain pointers to them, so nodes and list entries have to be removed
 * together. groupCards_ runs parallel to cardNodes_: entry i of one belongs to entry i of the
 * other. On the own seat, growing discards push groups and plate upwards until clearOld puts them
 * back.
 */
#include "phz/views/desk/CardInfoItem.h"

#include <algorithm>
#include <cmath>

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Layout.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/DeskCard.h"

namespace phz {

namespace {

constexpr float kDiscardW = 240.f;
constexpr float kDiscardH = 88.f;
constexpr float kDiscardY = 5.f;
constexpr float kSideDiscardY = -38.f;
constexpr float kRightDiscardX = 60.f;
constexpr float kLabelRaise = 5.f;
// 255 × 0.3 is 76.5, which the cast cuts to 76.
constexpr uint8_t kPlateOpacity = static_cast<uint8_t>(255 * 0.3);
constexpr const char* HU_MASK = "humask";

std::unique_ptr<eng::Layout> grid(eng::Size size, eng::GridFillOrder order) {
    auto g = std::make_unique<eng::Layout>(eng::Layout::Type::GRID);
    // With the anchor in the bottom left corner, a grid's position is that corner and its height
    // grows upwards.
    g->setAnchorPoint({0, 0});
    g->setContentSize(size);
    g->setGridFillOrder(order);
    return g;
}

// Position 1 is the top card of the group, the last one added.
void showCard(DeskCard& card, int showType, int position) {
    namespace S = enums::CARD_SHOWTYPE;
    // For a group of three, the two SHOW1 types turn up position 1 alone and give positions 2 and
    // 3 a back. A type not listed shows the face.
    switch (showType) {
        case S::BACK_ALL:
            card.showBack();
            break;
        case S::ONLYSELF:
            card.showCardABack();
            break;
        case S::SHOW1_ONLY:
            position == 1 ? card.reset() : card.showBack();
            break;
        case S::SHOW1_ONLY_SELF:
            position == 1 ? card.reset() : card.showCardABack();
            break;
        default:
            card.reset();
            break;
    }
}

}  // namespace

int CardInfoItem::sideOf(int direction) {
    return direction == LEFT || direction == RIGHT ? direction : BOTTOM;
}

CardInfoItem::CardInfoItem(int direction, eng::Vec2 anchor) : direction_(sideOf(direction)) {
    setName("CardInfoItem");
    setAnchorPoint(anchor);
    setContentSize({kWidth, kHeight});

    using O = eng::GridFillOrder;
    // The own seat fills from the bottom row up, the side seats from the top row down, and the
    // right seat mirrors the left.
    const O discardOrder = direction_ == BOTTOM ? O::BOTTOM_LEFT_TO_RIGHT
                           : direction_ == LEFT ? O::TOP_LEFT_TO_RIGHT
                                                : O::TOP_RIGHT_TO_LEFT;
    discardGrid_ = &addChild(grid({kDiscardW, kDiscardH}, discardOrder), 0, "discards");
    discardGrid_->setPosition(direction_ == RIGHT ? kRightDiscardX : 0.f,
                              direction_ == BOTTOM ? kDiscardY : kSideDiscardY);
    const O groupOrder = direction_ == RIGHT ? O::BOTTOM_RIGHT_TO_LEFT : O::BOTTOM_LEFT_TO_RIGHT;
    // The height left above kGroupsY is 256 - 80 = 176, the same as kGroupH, so a group fills the
    // grid's height.
    groupGrid_ = &addChild(grid({kWidth, kHeight - kGroupsY}, groupOrder), 1, "groups");
    groupGrid_->setPosition(0, kGroupsY);

    auto plate = std::make_unique<eng::Node>();
    auto bg = ResManager::getInstance().loadSprite(resIndex::HUNUM_BG);
    const eng::Size bs = bg->getContentSize();
    // Only the background sprite is faded; the label is its sibling and keeps full opacity.
    bg->setOpacity(kPlateOpacity);
    bg->setPosition(bs.width / 2, bs.height / 2);
    plate->setAnchorPoint({0, 0.5f});
    plate->setContentSize(bs);
    plate->addChild(std::move(bg), 0, "bg");
    // Without a Director there is no label, and huLabel_ stays null; huText and updateHuCount
    // allow for that.
    if (eng::Director* d = eng::Director::getInstance()) {
        auto label = eng::Label::createWithBMFont(*d, resIndex::FNT_HUNUM, "0胡");
        label->setPosition(bs.width / 2, bs.height / 2 + kLabelRaise);
        huLabel_ = &plate->addChild(std::move(label), 1, "huNum");
    }
    plate_ = &addChild(std::move(plate), 2, "huPlate");
    placePlate();
}

// Compares the side after sideOf, so BOTTOM and any unknown direction count as the same layout.
// The anchor has to match exactly.
bool CardInfoItem::isLaidOutFor(int direction, eng::Vec2 anchor) const {
    const eng::Vec2 own = getAnchorPoint();
    return direction_ == sideOf(direction) && own.x == anchor.x && own.y == anchor.y;
}

void CardInfoItem::placePlate() {
    // Keeps the plate 80 - 64 = 16 below the foot of the groups wherever they stand: groups at 123
    // put it at 107. It has to run after each move of the group grid.
    const float y = groupGrid_->getPositionY() - (kGroupsY - kPlateY);
    plate_->setPosition(direction_ == RIGHT ? kWidth - plate_->getContentSize().width : 0.f, y);
}

const std::string& CardInfoItem::huText() const {
    // The static string gives the returned reference something to refer to that outlives the call.
    static const std::string none;
    return huLabel_ ? huLabel_->getString() : none;
}

void CardInfoItem::updateHuCount(int n) {
    if (huLabel_) huLabel_->setString(std::to_string(n) + "胡");
}

void CardInfoItem::addDiscard(int value) {
    auto card = CardFactory::createDiscardCard(value);
    card->setVisible(false);
    DeskCard& ref = discardGrid_->addChild(std::move(card));
    discardGrid_->setLayoutParameter(ref, {eng::Margin{0, 0, 1, 0}});
    discardNodes_.push_back(&ref);
    // The grid is resized before the layout, which then places the cards in the new height.
    if (direction_ == BOTTOM) growDiscards();
    placeDiscards();
}

void CardInfoItem::placeDiscards() {
    discardGrid_->doLayout(std::vector<eng::Node*>(discardNodes_.begin(), discardNodes_.end()));
}

// The own seat's discards grow upwards in rows of six; when they reach the groups, the groups
// and the plate step up one row so that nothing covers them.
void CardInfoItem::growDiscards() {
    // Rounds up to whole rows: 6 cards give 11 / 6 = 1, 7 cards give 12 / 6 = 2.
    const auto rows = static_cast<float>((discardNodes_.size() + kDiscardsPerRow - 1) / kDiscardsPerRow);
    discardGrid_->setContentSize({kDiscardW, rows * kCardH});
    const float top = discardGrid_->getPositionY() + rows * kCardH;
    // One row ends at 5 + 43 = 48, below the groups at 80. The seventh card makes it 91, so the
    // groups go to 123, and cards 8 to 12 move nothing more. A single step is enough because
    // discards come one at a time and add at most one row.
    if (top >= groupGrid_->getPositionY()) {
        groupGrid_->setPositionY(groupGrid_->getPositionY() + kCardH);
        placePlate();
    }
}

eng::Vec2 CardInfoItem::getDiscardPos() const {
    // With no discard yet the answer is the grid's bottom left corner, also in world coordinates.
    if (discardNodes_.empty()) return discardGrid_->convertToWorldSpace({0, 0});
    const DeskCard* last = discardNodes_.back();
    return discardGrid_->convertToWorldSpace(last->getPosition());
}

void CardInfoItem::showLastDiscard() {
    if (!discardNodes_.empty()) discardNodes_.back()->setVisible(true);
}

eng::Layout* CardInfoItem::group(int index) const {
    // The one place where numbers from 1 become vector indexes. Callers that get a pointer back
    // may use index - 1 on groupCards_ without a further check.
    if (index < 1 || index > static_cast<int>(cardNodes_.size())) return nullptr;
    return cardNodes_[index - 1];
}

std::vector<DeskCard*> CardInfoItem::groupCards(int index) const {
    if (!group(index)) return {};
    std::vector<DeskCard*> top(groupCards_[index - 1].rbegin(), groupCards_[index - 1].rend());
    return top;
}

// Cards go in from the end of the list, so the list's first card lies on top.
void CardInfoItem::fillGroup(eng::Layout& g, const std::vector<int>& values) {
    // The group must already be in cardNodes_ with its entry in groupCards_; otherwise the search
    // yields the end and the index is out of range.
    const auto at = std::find(cardNodes_.begin(), cardNodes_.end(), &g) - cardNodes_.begin();
    auto& cards = groupCards_[at];
    // Values {3, 7, 9} are added as 9, 7, 3, which leaves 3 at the back of the vector and on top.
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        cards.push_back(&g.addChild(CardFactory::createDeskCard(*it)));
    }
    g.doLayout(std::vector<eng::Node*>(cards.begin(), cards.end()));
}

void CardInfoItem::applyShowType(eng::Layout& g, int showType) {
    const auto at = std::find(cardNodes_.begin(), cardNodes_.end(), &g) - cardNodes_.begin();
    const auto& cards = groupCards_[at];
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Turns the bottom-up index into a position from the top: of three cards, i = 0 is
        // position 3 and i = 2 is position 1.
        showCard(*cards[i], showType, static_cast<int>(cards.size() - i));
    }
}

int CardInfoItem::addCardGroup(const std::vector<int>& values, int showType) {
    auto g = grid({kCardW, kGroupH}, eng::GridFillOrder::BOTTOM_LEFT_TO_RIGHT);
    // Its position is the middle of its foot, where the large card lands.
    g->setAnchorPoint({0.5f, 0});
    g->setVisible(false);
    eng::Layout& ref = groupGrid_->addChild(std::move(g));
    groupGrid_->setLayoutParameter(ref, {eng::Margin{0, 0, 1, 0}});
    // Both lists grow before fillGroup and applyShowType, which look the group up in them.
    cardNodes_.push_back(&ref);
    groupCards_.emplace_back();
    fillGroup(ref, values);
    applyShowType(ref, showType);
    groupGrid_->doLayout(std::vector<eng::Node*>(cardNodes_.begin(), cardNodes_.end()));
    // The new size is also the number of the group just added, ready for showGroupByIndex and
    // getGroupPos.
    return static_cast<int>(cardNodes_.size());
}

eng::Vec2 CardInfoItem::getGroupPos(int index) const {
    const eng::Layout* g = group(index);
    if (!g) return {0, 0};
    const eng::Vec2 p = g->getPosition();
    return groupGrid_->convertToWorldSpace({p.x, p.y + kGroupRaise});
}

void CardInfoItem::showGroupByIndex(int index) {
    if (eng::Layout* g = group(index)) g->setVisible(true);
}

void CardInfoItem::addCardToGroupByIndex(int value, int index, int showType) {
    eng::Layout* g = group(index);
    if (!g) return;
    auto& cards = groupCards_[index - 1];
    // The new card lands on top and becomes position 1. The card below it moves to position 2, so
    // the show type is applied to the whole group again.
    cards.push_back(&g->addChild(CardFactory::createDeskCard(value)));
    g->doLayout(std::vector<eng::Node*>(cards.begin(), cards.end()));
    applyShowType(*g, showType);
}

void CardInfoItem::updateCardsByIdx(const std::vector<int>& values, int index, int showType) {
    eng::Layout* g = group(index);
    if (!g) return;
    // Only the cards are exchanged; the group node keeps its number, place and visibility.
    for (DeskCard* c : groupCards_[index - 1]) c->removeFromParent();
    groupCards_[index - 1].clear();
    fillGroup(*g, values);
    applyShowType(*g, showType);
}

void CardInfoItem::addHuMask(int value, int index) {
    if (!group(index)) return;
    auto& cards = groupCards_[index - 1];
    // Searches from the top, so of two equal cards the upper one is marked. If that one already
    // has a mask, nothing is added, not even to the lower one.
    auto it =
        std::find_if(cards.rbegin(), cards.rend(), [value](const DeskCard* c) { return c->getCardVal() == value; });
    if (it == cards.rend() || (*it)->getChildByName(HU_MASK)) return;
    auto mask = ResManager::getInstance().loadSprite(resIndex::HUMASK_48);
    const eng::Size cs = (*it)->getContentSize();
    mask->setPosition(cs.width / 2, cs.height / 2);
    // Fits the mask to the card's width: 76 on a card of 38 gives 0.5. The floor of 1 prevents a
    // division by zero.
    mask->setScale(cs.width / std::max(1.f, mask->getContentSize().width));
    (*it)->addChild(std::move(mask), 2, HU_MASK);
}

void CardInfoItem::clearDeskcard() {
    // Discards and the raised height of the grids stay as they are; clearOld resets those.
    for (eng::Layout* g : cardNodes_) g->removeFromParent();
    cardNodes_.clear();
    groupCards_.clear();
}

void CardInfoItem::clearOld() {
    clearDeskcard();
    for (DeskCard* c : discardNodes_) c->removeFromParent();
    discardNodes_.clear();
    discardGrid_->setContentSize({kDiscardW, kDiscardH});
    // Takes back the steps made by growDiscards; the plate follows afterwards because it is placed
    // from this height.
    groupGrid_->setPositionY(kGroupsY);
    placePlate();
}

}  // namespace phz
