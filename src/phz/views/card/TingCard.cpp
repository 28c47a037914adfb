/*
 * Draws a tile around a fixed 90 × 140 inner root that carries the face, the count, the hu type
 * strip and the fan text. The constructor builds those parts once; afterwards the setters only
 * change texts, visibility and tint, while setCardVal replaces the face sprite. The tile's own box
 * follows the scaled face, and the inner root is centred in it again after each change of face.
 */
#include "phz/views/card/TingCard.h"

#include <algorithm>

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/card/HandCard.h"

namespace phz {

namespace {

constexpr eng::Color3B kGrey{100, 100, 100};
constexpr eng::Color3B kWhite{255, 255, 255};

}  // namespace

// The nodes come first because setCardVal needs cardRoot_ and root_. With an illegal value face_
// stays null, which is why the grey methods test it.
TingCard::TingCard(int value, int count) {
    setAnchorPoint({0.5f, 0.5f});
    root_ = &addChild(std::make_unique<eng::Node>(), 0, ROOT);
    root_->setContentSize({kWidth, kHeight});
    root_->setAnchorPoint({0.5f, 0.5f});
    cardRoot_ = &root_->addChild(std::make_unique<eng::Node>(), 0, CARD_ROOT);
    cardRoot_->setPosition(kWidth * 0.5f, kHeight * 0.5f);
    count_ = &addLabel(*root_, COUNT, 20, {kWidth - 4, kHeight - 14});
    count_->setAnchorPoint({1, 0.5f});
    huTypeBg_ = &root_->addChild(ResManager::getInstance().loadSprite(resIndex::TINGCARD_HUTYPE_BG), 2, HU_TYPE_BG);
    huTypeBg_->setPosition(kWidth * 0.5f, 34);
    huTypeBg_->setVisible(false);
    // The label is a child of the strip, so hiding the strip hides the text too.
    huType_ = &addLabel(*huTypeBg_, HU_TYPE, 16,
                        {huTypeBg_->getContentSize().width * 0.5f, huTypeBg_->getContentSize().height * 0.5f});
    huxi_ = &addLabel(*root_, HUXI, 16, {kWidth * 0.5f, 12});
    addChild(ResManager::getInstance().loadSprite(resIndex::TINGCARD_MINI_BG), -1, PLATE).setVisible(false);
    (void)setCardVal(value);
    setCardCount(count);
    setHuxi();
}

eng::Label& TingCard::addLabel(eng::Node& parent, const char* name, int size, eng::Vec2 at) {
    auto label = eng::Label::createWithSystemFont(*eng::Director::getInstance(), "", resIndex::TTF_GENERAL1, size);
    label->setPosition(at);
    label->enableOutline({40, 24, 10, 255}, 2);
    return parent.addChild(std::move(label), 3, name);
}

bool TingCard::setCardVal(int value) {
    if (value < 1 || value > 20) {
        eng::logError(std::string(HandCard::TAG) + ": 'cardVal' Illegal!");
        return false;
    }
    cardValue_ = value;
    // The old face goes with its tint, so a greyed tile has to be greyed again after a change of
    // value.
    cardRoot_->removeAllChildren();
    face_ = &cardRoot_->addChild(ResManager::getInstance().loadSprite(resIndex::cardKey(resIndex::HANDCARD, value)));
    // The hand face is tall: scaled to stand inside the tile.
    const eng::Size fs = face_->getContentSize();
    // The smaller ratio keeps the whole face inside: a face of 90 × 280 gives min(1, 0.5) = 0.5
    // and a box of 45 × 140. A face without size keeps scale 1 instead of dividing by zero.
    const float scale = fs.width > 0 && fs.height > 0 ? std::min(kWidth / fs.width, kHeight / fs.height) : 1.f;
    face_->setScale(scale);
    setContentSize({fs.width * scale, fs.height * scale});
    root_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    return true;
}

void TingCard::setCardCount(int n) {
    count_->setString(std::to_string(n));
}

void TingCard::setHuType(const std::string& text) {
    // An empty text takes the strip away; the label keeps its old string out of sight.
    huTypeBg_->setVisible(!text.empty());
    if (!text.empty()) huType_->setString(text);
}

void TingCard::setHuxi(const std::string& text) {
    huxi_->setString(text);
}

void TingCard::setGray() {
    if (face_) face_->setColor(kGrey);
}

void TingCard::resetGray() {
    if (face_) face_->setColor(kWhite);
}

bool TingCard::isGray() const {
    if (!face_) return false;
    // The tint itself is the state; no separate flag has to be kept in step.
    const eng::Color3B c = face_->getColor();
    return c.r == kGrey.r && c.g == kGrey.g && c.b == kGrey.b;
}

}  // namespace phz
