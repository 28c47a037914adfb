#include "TablePlayer.h"

#include <algorithm>

#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "phz/views/action/ActionOptions.h"
#include "phz/views/bar/TuoGuanLayout.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/panel/func/game/EatCardLv1.h"
#include "phz/views/scene/PHZGameScene.h"
#include "phz/views/scene/PHZTableLayers.h"

namespace journey {

namespace {

// Where a dragged card is let go: above the middle of the design screen, on the table.
constexpr float kPlayHeight = 520.f;
// A touch on the trustee overlay, clear of its button row.
constexpr eng::Vec2 kTrusteeTouch{667.f, 200.f};

// Takes one card of `value` out of `cards`; false when there is none.
bool take(std::vector<int>& cards, int value) {
    const auto it = std::find(cards.begin(), cards.end(), value);
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

}  // namespace

TablePlayer::TablePlayer(eng::Director& director) : screen_(director) {}

PHZGameScene* TablePlayer::table() {
    return dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene());
}

phz::EatCardLv1* TablePlayer::chooser() {
    auto* p = dynamic_cast<phz::EatCardLv1*>(PanelManager::getInstance().getPanel(phz::EatCardLv1::CLS_NAME));
    return p && !p->isClosing() && p->getCard() != 0 ? p : nullptr;
}

TablePlayer::Asked TablePlayer::asked(PHZGameScene& scene) {
    phz::PHZTableLayers* layers = phz::PHZTableLayers::of(scene);
    if (!layers) return Asked::Nothing;
    if (phz::TuoGuanLayout* t = layers->tuoguan(); t && t->isVisible() && t->hasMask()) return Asked::Trustee;
    if (chooser()) return Asked::Chooser;
    if (phz::ActionOptions* bar = layers->options(); bar && bar->isVisible()) return Asked::Bar;
    phz::HandCardsLayout* hand = scene.getHand();
    return hand && hand->isPlayEnabled() && hand->isTouchEnabled() ? Asked::Play : Asked::Nothing;
}

bool TablePlayer::act(double now) {
    PHZGameScene* scene = table();
    const Asked shown = scene ? asked(*scene) : Asked::Nothing;
    if (shown != asked_) {
        asked_ = shown;
        askedSince_ = now;
        if (asked_ != Asked::Chooser && asked_ != Asked::Bar) skipChi_ = false;
    }
    // A choice is looked at before it is made; a card is played as soon as the hand may play,
    // since the hand lets go for a moment only after some moves.
    const bool choice = asked_ == Asked::Chooser || asked_ == Asked::Bar;
    if (asked_ == Asked::Nothing || now < nextTouch_ || (choice && now < askedSince_ + kTouchPause)) return false;
    bool touched = true;
    switch (asked_) {
        case Asked::Trustee:
            // Trustee took the seat over (a late answer): a touch on its overlay takes it back.
            screen_.tap(kTrusteeTouch);
            ++touches_;
            ++trusteeTaps_;
            break;
        case Asked::Chooser:
            touched = chooseTriple(*chooser());
            break;
        case Asked::Bar:
            touched = pressBar(*phz::PHZTableLayers::of(*scene)->options());
            break;
        default:
            touched = dragACard(*scene->getHand());
            break;
    }
    if (touched) nextTouch_ = now + kTouchPause;
    return touched;
}

// The best choice the bar offers: hu, peng, chi (unless the chooser had no triple), pass.
bool TablePlayer::pressBar(phz::ActionOptions& bar) {
    for (const char* name : {"BtnHu", "BtnPeng", "BtnChi", "BtnGuo"}) {
        if (skipChi_ && std::string(name) == "BtnChi") continue;
        if (passPengs_ && std::string(name) == "BtnPeng") continue;
        if (!bar.isEnabled(name)) continue;
        if (onDecision_) onDecision_("choice_bar");
        touch(*bar.button(name));
        return true;
    }
    return false;
}

// A triple the shown hand can give, the triples of the chain taken out first; the close when
// there is none.
bool TablePlayer::chooseTriple(phz::EatCardLv1& chi) {
    if (onDecision_) onDecision_("chi_choice");
    PHZGameScene* scene = table();
    phz::HandCardsLayout* hand = scene ? scene->getHand() : nullptr;
    std::vector<int> left = hand ? shownHand(*hand) : std::vector<int>();
    for (const phz::EatOption& o : chi.chain()) take(left, o.eat[1]), take(left, o.eat[2]);
    const auto& level = chi.levelShown();
    for (std::size_t i = 0; i < level.size(); ++i) {
        std::vector<int> keep = left;
        if (take(keep, level[i].eat[1]) && take(keep, level[i].eat[2])) {
            touch(*chi.optionColumn(i));
            return true;
        }
    }
    skipChi_ = true;
    touch(*chi.layout()->getChildByName("BtnClose"));
    return true;
}

std::vector<int> TablePlayer::shownHand(const phz::HandCardsLayout& hand) {
    std::vector<int> out;
    for (const auto& column : hand.getCardSet())
        for (const phz::HandCard* card : column)
            if (!card->slot().needRemove) out.push_back(card->getCardVal());
    std::sort(out.begin(), out.end());
    return out;
}

bool TablePlayer::playable(const std::vector<int>& hand, int value) {
    const auto n = std::count(hand.begin(), hand.end(), value);
    // A card of a three of a kind cannot leave the hand.
    return n == 1 || n == 2;
}

// The top cards of the columns that may leave are tried in turn, one per touch; when no top
// card may leave, the cards under them.
bool TablePlayer::dragACard(phz::HandCardsLayout& hand) {
    const std::vector<int> shown = shownHand(hand);
    auto mayLeave = [&shown](const phz::HandCard* card) {
        return !card->slot().needRemove && playable(shown, card->getCardVal());
    };
    std::vector<phz::HandCard*> cards;
    for (const auto& column : hand.getCardSet())
        if (!column.empty() && mayLeave(column.back())) cards.push_back(column.back());
    if (cards.empty())
        for (const auto& column : hand.getCardSet())
            for (phz::HandCard* card : column)
                if (mayLeave(card)) cards.push_back(card);
    if (cards.empty()) return false;
    phz::HandCard* card = cards[dragTry_++ % cards.size()];
    // Where the card stands now: a layout pass may have moved it since the last frame was drawn.
    screen_.dragUp(card->getParent()->convertToWorldSpace(card->getPosition()), kPlayHeight);
    ++touches_;
    return true;
}

void TablePlayer::touch(const eng::Node& node) {
    screen_.tapNode(node);
    ++touches_;
}

}  // namespace journey
