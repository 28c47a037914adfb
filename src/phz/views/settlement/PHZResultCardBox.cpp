/*
 * Decodes a recorded hand and shows it as a small popup with the hand on the left and the desk
 * groups on the right. show() rejects bad text before a node is built; onLoad then draws both
 * areas, marks one card, and sizes the root from the widths the drawing gave. drawn_ borrows the
 * cards of both areas.
 */
#include "phz/views/settlement/PHZResultCardBox.h"

#include <algorithm>

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/settlement/CardColumnArea.h"
#include "record/Record.h"

namespace phz {
PHZResultCardBox* PHZResultCardBox::show(const std::string& text, eng::Node& parent) {
    Json cards = JsonText::parse(text);
    if (cards.is_discarded() || !cards.is_object()) {
        printError("[PHZResultCardBox] the recorded hand does not decode; nothing is shown");
        return nullptr;
    }
    return &parent.addChild(std::make_unique<PHZResultCardBox>(std::move(cards)));
}

PHZResultCardBox::PHZResultCardBox(Json cards)
    : BaseNode("PHZResultCardBox", std::string(resIndex::RES_LAYOUT) + "layout_game_cardsbox"),
      cards_(std::move(cards)) {
    setScale(kScale);
}

void PHZResultCardBox::onLoad() {
    eng::Node* root = layout() ? layout()->getChildByName("layoutRoot") : nullptr;
    eng::Node* hand = root ? root->getChildByName("HandRoot") : nullptr;
    eng::Node* desk = root ? root->getChildByName("DeskRoot") : nullptr;
    if (!hand || !desk) return;
    // draw() appends, so the list has to start empty or markHuCard would meet cards of an earlier
    // load.
    drawn_.clear();
    CardColumnArea::draw(*hand, Record::list(cards_, "handCards"), Json::array(), false, 0, drawn_);
    CardColumnArea::draw(*desk, Record::list(cards_, "deskCards"), Json::array(), false, 0, drawn_);
    markHuCard();
    const float handW = hand->getContentSize().width, deskW = desk->getContentSize().width;
    // A hand 200 wide and a desk 100 wide give 410; 100 and 50 would give 260 and are raised to
    // 370.
    const float width = std::max(kMinWidth, kSideRoom + deskW + handW);
    root->setContentSize({width, root->getContentSize().height});
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(0, 0);
    // Each area's width already includes CardColumnArea's margin, which is what keeps the hand and
    // the desk groups apart.
    float x = kSideRoom * 0.5f;
    for (eng::Node* area : {hand, desk}) {
        area->setPosition(x, (root->getContentSize().height - area->getContentSize().height) * 0.5f);
        x += area->getContentSize().width;
    }
}

// Hand columns are drawn before desk groups, so the first card in drawing order is the one.
void PHZResultCardBox::markHuCard() {
    auto hu = cards_.find("huCard");
    // A missing, non-integer or non-positive value means that no card is marked.
    if (hu == cards_.end() || !hu->is_number_integer() || hu->get<int>() <= 0) return;
    for (DeskCard* card : drawn_) {
        if (card->getCardVal() == hu->get<int>()) {
            card->addHuMask();
            return;
        }
    }
}

}  // namespace phz
