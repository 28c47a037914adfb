#include "phz/views/card/ShowCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "phz/constant/PHZResIndex.h"
#include "phz/views/card/HandCard.h"

namespace phz {

ShowCard::ShowCard(int value, float scale) {
    face_ = &addChild(ResManager::getInstance().loadSprite(resIndex::SHOWCARD_BACK), 0, "Card");
    setAnchorPoint({0.5f, 0.5f});
    (void)setCardVal(value);
    setCardScale(scale);
}

bool ShowCard::setCardVal(int value) {
    if (value < 0 || value > 20) {
        eng::logError(std::string(HandCard::TAG) + ": 'cardVal' Illegal!");
        return false;
    }
    cardValue_ = value;
    const std::string key = value == 0 ? resIndex::SHOWCARD_BACK : resIndex::cardKey(resIndex::SHOWCARD, value);
    if (auto frame = ResManager::getInstance().loadFrame(key)) face_->setSpriteFrame(std::move(frame));
    return true;
}

void ShowCard::setCardScale(float s) {
    face_->setScale(s);
    const eng::Size fs = face_->getContentSize();
    setContentSize({fs.width * s, fs.height * s});
    face_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

}  // namespace phz
