#include "phz/views/card/DeskCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "phz/constant/PHZResIndex.h"
#include "phz/views/card/HandCard.h"

namespace phz {

DeskCard::DeskCard(int value, float scale) {
    face_ = &addChild(ResManager::getInstance().loadSprite(resIndex::CARD_DEFAULT), 0, "face");
    face_->setScale(scale);
    const eng::Size fs = face_->getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({fs.width * scale, fs.height * scale});
    face_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    back_ = &addChild(ResManager::getInstance().loadSprite(resIndex::CARD_BACK), 1, "back");
    back_->setPosition(face_->getPosition());
    back_->setVisible(false);
    (void)setCardVal(value);
}

bool DeskCard::setCardVal(int value) {
    if (value < 0 || value > 20) {
        eng::logError(std::string(HandCard::TAG) + ": 'cardVal' Illegal!");
        return false;
    }
    cardValue_ = value;
    const std::string key = value == 0 ? resIndex::CARD_BACK : resIndex::cardKey(resIndex::CARD, value);
    if (auto frame = ResManager::getInstance().loadFrame(key)) face_->setSpriteFrame(std::move(frame));
    return true;
}

void DeskCard::showBack() {
    back_->setVisible(true);
    back_->setOpacity(255);
    isBack_ = true;
}

void DeskCard::showCardABack() {
    back_->setVisible(true);
    back_->setOpacity(100);
    isBack_ = true;
}

void DeskCard::reset() {
    back_->setVisible(false);
    back_->setOpacity(255);
    isBack_ = false;
}

}  // namespace phz
