#include "phz/views/card/DeskCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/Label.h"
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

namespace {

constexpr const char* kBlueMask = "blueMask";
constexpr const char* kCountBg = "countBg";
constexpr const char* kCountLab = "xingCountLab";
constexpr const char* kHuMask = "HuMask";
constexpr int kBadgeFontSize = 18;

// A picture stretched over the card's whole box, above the face and the back layer.
eng::Sprite& addCover(eng::Node& card, const char* key, const char* name) {
    auto sprite = ResManager::getInstance().loadSprite(key);
    const eng::Size own = sprite->getContentSize();
    const eng::Size box = card.getContentSize();
    if (own.width > 0 && own.height > 0) sprite->setScale(box.width / own.width, box.height / own.height);
    sprite->setPosition(box.width * 0.5f, box.height * 0.5f);
    return card.addChild(std::move(sprite), 2, name);
}

}  // namespace

void DeskCard::addBlueMask() {
    if (!getChildByName(kBlueMask)) addCover(*this, resIndex::XINGCARD_MASK, kBlueMask);
}

void DeskCard::addBuleTagCount(int count) {
    if (auto* label = dynamic_cast<eng::Label*>(getChildByPath(std::string(kCountBg) + "/" + kCountLab))) {
        label->setString(std::to_string(count));
        return;
    }
    eng::Director* director = getDirector() ? getDirector() : eng::Director::getInstance();
    if (!director) return;
    auto badge = ResManager::getInstance().loadSprite(resIndex::BLUE_POINT_26);
    const eng::Size bs = badge->getContentSize();
    badge->setPosition(0, getContentSize().height);
    auto label = eng::Label::createWithTTF(*director, std::to_string(count), resIndex::TTF_GENERAL1, kBadgeFontSize);
    label->setPosition(bs.width * 0.5f, bs.height * 0.5f);
    badge->addChild(std::move(label), 0, kCountLab);
    addChild(std::move(badge), 3, kCountBg);
}

void DeskCard::removeBlueMaskAndTag() {
    removeChildByName(kBlueMask);
    removeChildByName(kCountBg);
}

void DeskCard::addHuMask() {
    if (getChildByName(kHuMask)) return;
    eng::Sprite& mask = addCover(*this, resIndex::HUMASK_48, kHuMask);
    auto tag = ResManager::getInstance().loadSprite(resIndex::HUTAG_33);
    // The tag stands on the card's top-left corner whatever the mask's stretch.
    tag->setScale(1.f / mask.getScaleX(), 1.f / mask.getScaleY());
    tag->setPosition(0, mask.getContentSize().height);
    mask.addChild(std::move(tag), 0, "huTag");
}

void DeskCard::removeHuMask() {
    removeChildByName(kHuMask);
}

}  // namespace phz
