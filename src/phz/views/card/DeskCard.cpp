/*
 * Draws a small card as a stack of named child sprites: the face at the bottom, the back over it,
 * then optional covers. The constructor makes the face and back and fixes the box size, which the
 * covers later copy. The covers are found by name rather than by member pointers, so a cover's
 * presence is its only state. Face value and back layer change independently of each other.
 */
#include "phz/views/card/DeskCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/HandCard.h"

namespace phz {

// The scale goes to the face and the box, not to the node itself: a 40 by 60 face at 0.5 gives a
// 20 by 30 box.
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
    // The value is already stored here, so when no frame loads the old picture stays and the call
    // still returns true.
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
    // Both kinds of back set the same flag, so getIsBack() does not tell them apart.
    isBack_ = true;
}

// Layers from the bottom: face 0, back 1, blue mask 2, hu mask 3, count badge 4. The cover takes
// the card's box size, so it also fits a scaled card.
eng::Sprite& DeskCard::addCover(const char* key, const char* name, int z) {
    eng::Sprite& cover = addChild(ResManager::getInstance().loadSprite(key), z, name);
    cover.setContentSize(getContentSize());
    cover.setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    return cover;
}

void DeskCard::addBlueMask() {
    if (!getChildByName(BLUE_MASK)) addCover(resIndex::XINGCARD_MASK, BLUE_MASK, 2);
}

void DeskCard::addBuleTagCount(int n) {
    eng::Node* badge = getChildByName(COUNT_BG);
    if (!badge) {
        badge = &addChild(ResManager::getInstance().loadSprite(resIndex::BLUE_POINT_26), 4, COUNT_BG);
        badge->setPosition(0, getContentSize().height);
        auto label =
            eng::Label::createWithSystemFont(*eng::Director::getInstance(), "", resIndex::TTF_GENERAL1, kBadgeFontSize);
        label->setPosition(badge->getContentSize().width * 0.5f, badge->getContentSize().height * 0.5f);
        badge->addChild(std::move(label), 0, COUNT_LAB);
    }
    if (auto* label = dynamic_cast<eng::Label*>(badge->getChildByName(COUNT_LAB))) label->setString(std::to_string(n));
}

// A removal inside a frame's update lands at the frame's end; the name goes at once, so the
// overlay can be added again before then.
void DeskCard::removeCover(const char* name) {
    if (eng::Node* c = getChildByName(name)) {
        c->setName("");
        removeChild(*c);
    }
}

void DeskCard::removeBlueMaskAndTag() {
    removeCover(BLUE_MASK);
    removeCover(COUNT_BG);
}

void DeskCard::addHuMask() {
    if (getChildByName(HU_MASK)) return;
    eng::Sprite& mask = addCover(resIndex::HUMASK_48, HU_MASK, 3);
    auto tag = ResManager::getInstance().loadSprite(resIndex::HUTAG_33);
    tag->setPosition(0, mask.getContentSize().height);
    // The tag is a child of the mask, so removing the mask takes it along.
    mask.addChild(std::move(tag), 0, "huTag");
}

void DeskCard::removeHuMask() {
    removeCover(HU_MASK);
}

// Undoes only the back layer; the value, the masks and the badge stay as they are.
void DeskCard::reset() {
    back_->setVisible(false);
    back_->setOpacity(255);
    isBack_ = false;
}

}  // namespace phz
