/*
 * Builds one picture from three stacked sprites: the glow behind, the face above it and the tag in
 * front. The constructor makes all three, then sends value and scale through the same setters that
 * callers use later. Pictures come from ResManager by key, so a new value or tag swaps a sprite's
 * frame and keeps its node. The pulse is an endless action on the glow sprite alone, so face and
 * tag stay steady.
 */
#include "phz/views/card/ShowCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Log.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/card/HandCard.h"

namespace phz {

// The three sprites must exist before setCardVal and setCardScale run, since both dereference
// them. The face starts on the back, so an illegal value leaves the card at 0 with the back
// showing.
ShowCard::ShowCard(int value, float scale) {
    ResManager& res = ResManager::getInstance();
    light_ = &addChild(res.loadSprite(resIndex::SHOWCARD_LIGHT), 0, LIGHT);
    face_ = &addChild(res.loadSprite(resIndex::SHOWCARD_BACK), 1, FACE);
    tag_ = &addChild(res.loadSprite(resIndex::SHOWCARD_DA), 2, TAG);
    light_->setVisible(false);
    tag_->setVisible(false);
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

// Face, glow and tag scale together; the box is the glow's, with the face in its middle and
// the tag on the face's top-left corner.
void ShowCard::setCardScale(float s) {
    for (eng::Sprite* part : {face_, light_, tag_}) part->setScale(s);
    const eng::Size ls = light_->getContentSize();
    const eng::Size fs = face_->getContentSize();
    setContentSize({ls.width * s, ls.height * s});
    const eng::Vec2 mid{getContentSize().width * 0.5f, getContentSize().height * 0.5f};
    face_->setPosition(mid);
    light_->setPosition(mid);
    // A tag 40 wide at scale 1 is placed 40 × 0.35 = 14 in from the face's left edge.
    tag_->setPosition(mid.x - fs.width * s * 0.5f + tag_->getContentSize().width * s * 0.35f,
                      mid.y + fs.height * s * 0.5f - tag_->getContentSize().height * s * 0.35f);
}

void ShowCard::turnOnLight(float timeScale) {
    // The former pulse goes first, or two would drive the opacity at once.
    light_->stopAllActions();
    light_->setVisible(true);
    light_->setOpacity(0);
    const float half = kPulse * timeScale;
    light_->runAction(std::make_unique<eng::RepeatForever>(
        eng::Sequence::create(std::make_unique<eng::FadeIn>(half), std::make_unique<eng::FadeOut>(half))));
}

void ShowCard::turnOffLight() {
    light_->stopAllActions();
    light_->setVisible(false);
}

void ShowCard::showTag(int tag) {
    namespace T = enums::SHOWCARD_TAG;
    const char* key = tag == T::DA ? resIndex::SHOWCARD_DA : tag == T::MO ? resIndex::SHOWCARD_MO : nullptr;
    // Any other tag value only hides the sprite, whose old frame stays unseen.
    tag_->setVisible(key != nullptr);
    if (!key) return;
    if (auto frame = ResManager::getInstance().loadFrame(key)) tag_->setSpriteFrame(std::move(frame));
}

}  // namespace phz
