/*
 * Runs a chooser over a tree of eat options, where an option's xiahuo holds the options of the
 * next level. drawLevel pushes the level on selectStack_ and rebuilds the row, while selectTmp_
 * holds the triples picked so far. choose goes one level down or, at a triple with an empty
 * xiahuo, ends in finish; removeLevel goes up by redrawing the level underneath. Taps outside
 * arrive through a catcher layer and also feed a counter that can close the chooser. Every report
 * leaves through finish, which lets only the first one pass.
 */
#include "phz/views/panel/func/game/EatCardLv1.h"

#include <algorithm>

#include "common/config/ResConfig.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/CardFactory.h"
#include "phz/views/card/EatCard.h"

namespace phz {

namespace {

constexpr float kClickVolume = 0.7f;
constexpr float kBounce = 10.f;
constexpr float kBounceTime = 0.3f;
constexpr float kCardWidth = 62.f;
constexpr float kCardStep = 78.f;  // an eat card's box height: the cards of a column touch
constexpr float kMarkerGap = 24.f;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = EatCardLv1::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.clearMask = true;
    o.shadowClose = false;
    return o;
}

// The triple with the first copy of the offered card moved to its front.
std::vector<int> columnCards(const EatOption& option, int card) {
    std::vector<int> cards(option.eat.begin(), option.eat.end());
    const auto it = std::find(cards.begin(), cards.end(), card);
    // Rotating just this span keeps the other two in order: {2, 7, 10} with card 7 becomes {7, 2,
    // 10}. A triple without the card stays as it is.
    if (it != cards.end()) std::rotate(cards.begin(), it, it + 1);
    return cards;
}

std::vector<int> cardsOf(const std::vector<EatOption>& chain) {
    std::vector<int> cards;
    for (const EatOption& o : chain) cards.insert(cards.end(), o.eat.begin(), o.eat.end());
    return cards;
}

}  // namespace

EatCardLv1::EatCardLv1() : BasePanel(CLS_NAME, options()) {}

void EatCardLv1::onLoad() {
    makeOutsideCatcher();
    if (eng::Node* close = layout() ? layout()->getChildByName("BtnClose") : nullptr) {
        const eng::NodeRef self = getRef();
        NodeEx::addNodeClick(*close, [self] {
            if (auto* p = dynamic_cast<EatCardLv1*>(self.get())) p->closeByButton();
        });
    }
}

// Starts from an empty stack and an empty chain, so the first level is drawn at depth one. card_
// has to be set before drawLevel, which uses it to order each column.
void EatCardLv1::init(std::vector<EatOption> options, int card, Listener listener) {
    options_ = std::move(options);
    selectTmp_.clear();
    selectStack_.clear();
    card_ = card;
    listener_ = std::move(listener);
    drawLevel(options_, {});
}

const std::vector<EatOption>& EatCardLv1::levelShown() const {
    static const std::vector<EatOption> none;
    // The reference points into the stack, so it holds only until the next level is pushed or
    // popped. The static empty list gives callers something valid to refer to when no level is
    // there.
    return selectStack_.empty() ? none : selectStack_.back().eat;
}

void EatCardLv1::drawLevel(const std::vector<EatOption>& options, const std::vector<EatOption>& chain) {
    eng::Node* row = layout() ? layout()->getChildByName(ROW) : nullptr;
    if (row) row->removeAllChildren();
    // Pushed before the row is looked up, so the stack follows the choices even when there is no
    // row to draw into.
    selectStack_.push_back({options, chain});
    // A lone triple that needs a give-down leaves nothing to decide, so it is taken at once and
    // its next level drawn. Both levels land on the stack: opening with such a triple gives depth
    // two and a chain of one.
    if (options.size() == 1 && !options[0].xiahuo.empty()) {
        std::vector<EatOption> next = chain;
        next.push_back(options[0]);
        drawLevel(options[0].xiahuo, next);
        selectTmp_ = std::move(next);
        return;
    }
    if (!row) return;
    float x = 0;
    // The tap callbacks reach the chooser through this reference instead of a captured this, and
    // do nothing when it no longer yields one.
    const eng::NodeRef self = getRef();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        eng::Node& column = addColumn(*row, chain[i], x, "chain_" + std::to_string(i));
        NodeEx::addNodeClick(
            column,
            [self] {
                if (auto* p = dynamic_cast<EatCardLv1*>(self.get())) p->backFromChain();
            },
            true, true);
    }
    if (!chain.empty()) addLevelLabel(*row, x);
    for (std::size_t i = 0; i < options.size(); ++i) {
        eng::Node& column = addColumn(*row, options[i], x, "option_" + std::to_string(i));
        NodeEx::addNodeClick(
            column,
            [self, i] {
                if (auto* p = dynamic_cast<EatCardLv1*>(self.get())) p->choose(i);
            },
            true, true);
        if (options[i].xiahuo.empty()) continue;
        auto marker = ResManager::getInstance().loadSprite(resIndex::EAT_SELECT_POINT);
        if (!marker) continue;
        // With three cards of 78 the column is 234 high, so the marker rests at 258, just above
        // the offered card.
        marker->setPosition(column.getContentSize().width / 2, 3 * kCardStep + kMarkerGap);
        // Down by 10 and up by 10 ends where it began, so endless repetition does not make the
        // marker drift.
        auto bounce = eng::Sequence::create(std::make_unique<eng::MoveBy>(kBounceTime, eng::Vec2{0, -kBounce}),
                                            std::make_unique<eng::MoveBy>(kBounceTime, eng::Vec2{0, kBounce}));
        marker->runAction(std::make_unique<eng::RepeatForever>(std::move(bounce)));
        column.addChild(std::move(marker), 1, "marker");
    }
    layoutRow(x + kOptionsRoom);
}

// One column: the triple from its last card at the bottom to the offered card on top, marked.
eng::Node& EatCardLv1::addColumn(eng::Node& row, const EatOption& option, float& x, const std::string& name) {
    auto column = std::make_unique<eng::Widget>();
    column->setAnchorPoint({0, 0});
    column->setContentSize({kCardWidth + kColumnRoom, 3 * kCardStep});
    column->setPosition(x, 0);
    const std::vector<int> cards = columnCards(option, card_);
    // Counts down so that the last card is placed first: for three cards the centres are at 39,
    // 117 and 195, and index 0, the offered card, comes out on top. Testing before the decrement
    // keeps the unsigned index from wrapping below zero.
    for (std::size_t i = cards.size(); i-- > 0;) {
        std::unique_ptr<EatCard> face = CardFactory::createEatCard(cards[i]);
        face->setPosition((kCardWidth + kColumnRoom) / 2,
                          kCardStep * (static_cast<float>(cards.size() - 1 - i) + 0.5f));
        if (i == 0) face->addNotEdgeMask();
        column->addChild(std::move(face));
    }
    x += kCardWidth + kColumnRoom;
    return row.addChild(std::move(column), 0, name);
}

void EatCardLv1::addLevelLabel(eng::Node& row, float& x) {
    // The room is added before the sprite is loaded, so the options start at the same place even
    // when the label cannot be shown.
    x += kChainRoom;
    auto bg = ResManager::getInstance().loadSprite(resIndex::EATLAB_BG);
    if (!bg) return;
    bg->setPosition(x - kChainRoom / 2, 1.5f * kCardStep);
    if (auto label = ResManager::getInstance().loadSprite(resIndex::XIAHUO_LAB)) {
        label->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
        bg->addChild(std::move(label));
    }
    row.addChild(std::move(bg), 0, "level");
}

// The background takes the row's width (at least its minimum), the end piece stays at its left
// end and the close button at its right end.
void EatCardLv1::layoutRow(float rowWidth) {
    eng::Node* root = layout();
    eng::Node* bg = root ? root->getChildByName("Bg") : nullptr;
    if (!bg) return;
    // Two options without a chain give 2 * 112 + 100 + 30 = 354, which is raised to 600; five give
    // 690 and widen the background.
    const float width = std::max(kMinWidth, rowWidth + kRowInset);
    bg->setContentSize({width, bg->getContentSize().height});
    // Takes Bg's position as its middle, so the box grows equally to both sides and the pieces at
    // its ends must be moved after every resize.
    const float left = bg->getPositionX() - width / 2;
    if (eng::Node* end = root->getChildByName("EatBg")) end->setPositionX(left);
    if (eng::Node* close = root->getChildByName("BtnClose")) close->setPositionX(left + width);
    if (eng::Node* row = root->getChildByName(ROW)) row->setPositionX(left + kRowInset);
}

void EatCardLv1::choose(std::size_t i) {
    if (closed_ || selectStack_.empty()) return;
    // A copy, because drawLevel pushes on selectStack_; that may move the stored levels while the
    // options passed to it are still being read.
    const std::vector<EatOption> level = selectStack_.back().eat;
    if (i >= level.size()) return;
    selectTmp_.push_back(level[i]);
    if (level[i].xiahuo.empty()) {
        // Gathered before the chain is cleared; two triples picked on the way are reported as six
        // cards.
        const std::vector<int> cards = cardsOf(selectTmp_);
        selectTmp_.clear();
        finish(SELECT, cards);
        return;
    }
    drawLevel(level[i].xiahuo, selectTmp_);
    clickSound();
}

bool EatCardLv1::removeLevel() {
    if (!selectStack_.empty()) selectStack_.pop_back();
    if (selectStack_.empty()) return false;
    // The level underneath is taken off too, since drawLevel pushes it again: from depth three the
    // stack goes to one and back to two. The chain must return to that level's own picks before
    // anything is chosen from it.
    Level under = std::move(selectStack_.back());
    selectStack_.pop_back();
    selectTmp_ = under.select;
    drawLevel(under.eat, under.select);
    return true;
}

// Goes back until the stack is no deeper than the chain shown at the tap; a level that draws
// itself on (a single triple with its give-down) pushes again, so the steps are capped.
void EatCardLv1::backFromChain() {
    if (closed_) return;
    // Read once before the loop, because removeLevel rewrites selectTmp_. With a chain of one and
    // a stack of two, a single step brings the depth down to one.
    const std::size_t shown = selectTmp_.size();
    for (int step = 0; step < kMaxBackSteps && selectStack_.size() > shown; ++step) {
        if (!removeLevel()) break;
    }
    clickSound();
}

void EatCardLv1::tapOutside() {
    if (closed_) return;
    // Counted before the comparison, so five taps only go back and the sixth closes, whatever
    // level is shown.
    if (++clickBackCount_ > kTapsToClose) {
        clickBackCount_ = 0;
        schClickBack_.stop();
        closeByButton();
        return;
    }
    // A running timer is not restarted, so the three seconds count from the first tap of a series
    // and not from the latest.
    if (!schClickBack_.isActive()) {
        const eng::NodeRef self = getRef();
        schClickBack_ = NodeEx::performWithDelay(
            *this,
            [self] {
                if (auto* p = dynamic_cast<EatCardLv1*>(self.get())) p->clickBackCount_ = 0;
            },
            kTapReset);
    }
    // At the first level there is nothing to return to, so a tap outside closes the chooser and
    // reports CLOSE.
    if (!removeLevel()) {
        closeByButton();
        return;
    }
    clickSound();
}

void EatCardLv1::closeByButton() {
    finish(CLOSE, {});
}

// A full-screen catcher under the layout takes every touch no column claims; one that ends
// outside the chooser's background is a tap outside.
void EatCardLv1::makeOutsideCatcher() {
    // Fully transparent and at order -1, so it changes nothing on screen and stays behind the
    // layout.
    auto layer = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 0}, display().width, display().height);
    layer->setPosition(display().c_left, display().c_bottom);
    eng::Node& catcher = addChild(std::move(layer), -1, "outside");
    const eng::NodeRef self = getRef();
    NodeEx::registerScriptTouchFunc(
        catcher,
        [self](const std::string& phase, float x, float y) {
            auto* p = dynamic_cast<EatCardLv1*>(self.get());
            // Judged by where the touch ends: one that starts outside and is released over the
            // background does not count as a tap outside.
            if (p && phase == "ended" && !p->isInside(x, y)) p->tapOutside();
            return phase == "began";
        },
        true);
}

bool EatCardLv1::isInside(float x, float y) const {
    const eng::Node* bg = layout() ? layout()->getChildByName("Bg") : nullptr;
    // Without a background every point counts as outside.
    if (!bg || !bg->getParent()) return false;
    const eng::Rect box = bg->getBoundingBox();
    // Two opposite corners are converted to world space, where the touch coordinates are compared,
    // with the edges counted as inside.
    const eng::Vec2 a = bg->getParent()->convertToWorldSpace(box.origin);
    const eng::Vec2 b =
        bg->getParent()->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height});
    return x >= a.x && x <= b.x && y >= a.y && y <= b.y;
}

void EatCardLv1::clickSound() {
    AudioManager::playEffect(ResConfig::BUTTON_CLICK_EFF, false, kClickVolume);
}

// The listener is taken first: a second report from the same chooser is impossible.
void EatCardLv1::finish(int event, const std::vector<int>& cards) {
    if (closed_) return;
    closed_ = true;
    Listener listener = std::move(listener_);
    listener_ = nullptr;
    schClickBack_.stop();
    // The panel is torn down before the listener runs, and the listener is called from a local, so
    // no member is needed after destroy().
    destroy();
    if (listener) listener(event, cards);
}

eng::Node* EatCardLv1::chainColumn(std::size_t i) const {
    // Finds the column by the name drawLevel gave it; null when the row has no such column.
    eng::Node* row = layout() ? layout()->getChildByName(ROW) : nullptr;
    return row ? row->getChildByName("chain_" + std::to_string(i)) : nullptr;
}

eng::Node* EatCardLv1::optionColumn(std::size_t i) const {
    eng::Node* row = layout() ? layout()->getChildByName(ROW) : nullptr;
    return row ? row->getChildByName("option_" + std::to_string(i)) : nullptr;
}

}  // namespace phz
