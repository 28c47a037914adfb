/*
 * Shows one card face with an optional mask that is found by its name. The constructor loads the
 * face of value 1 to measure the box, then setCardVal puts the wanted picture on it.
 */
#include "phz/views/card/EatCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/HandCard.h"

namespace phz {

EatCard::EatCard(int value, float scale) {
    face_ = &addChild(ResManager::getInstance().loadSprite(resIndex::cardKey(resIndex::EATCARD, 1)), 0, "face");
    face_->setScale(scale);
    const eng::Size fs = face_->getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    // The face is centred on a box 6 shorter, so it reaches past the top and bottom by 3 times the
    // scale.
    setContentSize({fs.width * scale, (fs.height - 6) * scale});
    face_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    (void)setCardVal(value);
}

bool EatCard::setCardVal(int value) {
    if (value < 0 || value > 20) {
        eng::logError(std::string(HandCard::TAG) + ": 'cardVal' Illegal!");
        return false;
    }
    // Zero is stored as 1, so getCardVal() never returns 0.
    cardValue_ = value == 0 ? 1 : value;
    if (auto frame = ResManager::getInstance().loadFrame(resIndex::cardKey(resIndex::EATCARD, cardValue_))) {
        face_->setSpriteFrame(std::move(frame));
    }
    return true;
}

void EatCard::addNotEdgeMask() {
    if (getChildByName(NOT_EDGE_MASK)) return;
    eng::Sprite& mask = addChild(ResManager::getInstance().loadSprite(resIndex::CARDMASK_NOTEDGE), 1, NOT_EDGE_MASK);
    mask.setContentSize(getContentSize());
    mask.setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f + 3);
}

void EatCard::removeNotEdgeMask() {
    if (eng::Node* mask = getChildByName(NOT_EDGE_MASK)) {
        // The name is cleared first so that addNotEdgeMask can add a new mask even if the old one
        // is still attached.
        mask->setName("");
        removeChild(*mask);
    }
}

}  // namespace phz
