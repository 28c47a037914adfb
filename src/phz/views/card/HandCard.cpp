/*
 * Draws a hand card as one face sprite that carries its plate, tag and hu mask as children, with
 * the drag particle beside it on the node. The value and its picture are tracked apart, and
 * drawValue brings the face in line with the value. Entering the screen clears the marks before
 * the callback runs, while reset prepares a used card for its next use.
 */
#include "phz/views/card/HandCard.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/rules/PHZEnums.h"

namespace phz {

namespace {

constexpr eng::Color3B kGrey{100, 100, 100};
constexpr eng::Color3B kWhite{255, 255, 255};

bool isFace(int v) {
    return v >= 1 && v <= 20;
}

eng::Sprite& addPicture(eng::Node& parent, const char* key, const char* name, int z) {
    return parent.addChild(ResManager::getInstance().loadSprite(key), z, name);
}

}  // namespace

HandCard::HandCard(std::optional<int> value, std::function<void()> callback) : callback_(std::move(callback)) {
    // The first face is loaded even for a blank card, because its size places the children and
    // sets the box.
    face_ = &addPicture(*this, resIndex::cardKey(resIndex::HANDCARD, 1).c_str(), FACE, 0);
    plate_ = &addPicture(*face_, resIndex::TINGCARD_MINI_BG, PLATE, 1);
    tag_ = &addPicture(*face_, resIndex::TINGCARD_JIAN, TING_TAG, 2);
    huMask_ = &addPicture(*face_, resIndex::HUMASK_48, HU_MASK, 3);
    const eng::Size fs = face_->getContentSize();
    plate_->setPosition(fs.width * 0.5f, fs.height * 0.62f);
    tag_->setPosition(plate_->getPosition());
    huMask_->setPosition(fs.width * 0.5f, fs.height * 0.5f);
    setCascadeOpacityEnabled(true);
    face_->setCascadeOpacityEnabled(true);
    // Colour and opacity set on the face also reach the plate, tag and mask, so graying or fading
    // needs only one call.
    face_->setCascadeColorEnabled(true);
    // A value outside 1..20 is dropped here without a log, leaving 0, and drawValue then keeps the
    // face hidden.
    if (value && isFace(*value)) cardValue_ = *value;
    face_->setVisible(false);
    drawValue();
    resetBox(0);
    setTingTag(-1);
    setHuMask(false);
}

// The box covers the face's upper half, less `lower`: a face 200 high gives 100 for a new card and
// 95 after reset(), which passes 5.
void HandCard::resetBox(float lower) {
    const eng::Size fs = face_->getContentSize();
    setAnchorPoint({0.5f, 0.f});
    setContentSize({fs.width, fs.height * 0.5f - lower});
    face_->setPosition(fs.width * 0.5f, 0);
}

bool HandCard::setCardVal(std::optional<int> value) {
    if (!value || !isFace(*value)) {
        eng::logError(std::string(TAG) + ": 'cardVal' Illegal!");
        return false;
    }
    cardValue_ = *value;
    drawValue();
    return true;
}

void HandCard::drawValue() {
    if (!isFace(cardValue_)) return;
    if (cardValue_ != drawnValue_) {
        if (auto frame = ResManager::getInstance().loadFrame(resIndex::cardKey(resIndex::HANDCARD, cardValue_))) {
            face_->setSpriteFrame(std::move(frame));
            // Recorded only once a frame has loaded, so a picture that was not found is looked up
            // again on the next draw.
            drawnValue_ = cardValue_;
        }
    }
    face_->setVisible(true);
}

void HandCard::setTingTag(int status) {
    namespace T = enums::TING_STATUS;
    tingTag_ = status;
    const char* key = status == T::JIAN  ? resIndex::TINGCARD_JIAN
                      : status == T::DA  ? resIndex::TINGCARD_BIG
                      : status == T::DUO ? resIndex::TINGCARD_MORE
                                         : nullptr;
    // JIAN, DA and DUO show the plate with their tag, NORMAL shows the plate alone, and any other
    // status hides both.
    const bool plate = key != nullptr || status == T::NORMAL;
    plate_->setVisible(plate);
    tag_->setVisible(key != nullptr);
    if (key) {
        if (auto frame = ResManager::getInstance().loadFrame(key)) tag_->setSpriteFrame(std::move(frame));
    }
}

void HandCard::setHuMask(bool on) {
    huMask_->setVisible(on);
}

void HandCard::setGray() {
    face_->setColor(kGrey);
}

void HandCard::resetGray() {
    face_->setColor(kWhite);
}

// Read back from the face's colour, so there is no separate flag to keep in step.
bool HandCard::isGray() const {
    const eng::Color3B c = face_->getColor();
    return c.r == kGrey.r && c.g == kGrey.g && c.b == kGrey.b;
}

void HandCard::showTranslucent() {
    face_->setOpacity(kTranslucent);
}

void HandCard::resetTranslucent() {
    face_->setOpacity(255);
}

void HandCard::showSkirt() {
    if (!skirt_) {
        // Prefers the card's own director; with none at all nothing is made, and the next call
        // tries again.
        eng::Director* d = getDirector() ? getDirector() : eng::Director::getInstance();
        if (!d) return;
        skirt_ = &addChild(eng::ParticleSystem::create(*d, resIndex::CARD_SKIRT), -1, "skirt");
        const eng::Size fs = face_->getContentSize();
        // For a face 200 high this is y = -80, below the face's centre at 0.
        skirt_->setPosition(fs.width * 0.5f, -fs.height * 0.5f * 0.8f);
    }
    skirt_->setVisible(true);
}

void HandCard::hideSkirt() {
    if (!skirt_) return;
    skirt_->resetSystem();
    skirt_->setVisible(false);
}

// The card value, slot and callback are kept, so a caller reusing the card must set a new slot
// itself.
void HandCard::reset() {
    setCascadeOpacityEnabled(true);
    setOpacity(255);
    setTingTag(-1);
    setHuMask(false);
    drawValue();
    setVisible(true);
    setScale(1);
    resetGray();
    resetTranslucent();
    hideSkirt();
    unLock();
    stopAllActions();
    face_->stopAllActions();
    face_->setScale(1);
    face_->setVisible(isFace(cardValue_));
    resetBox(5);
}

// Marks set before the card enters are lost here; set them afterwards or in the callback, which
// runs last.
void HandCard::onEnter() {
    setTingTag(-1);
    setHuMask(false);
    // A card built without a face value (the dragging copy) says so once, as it enters.
    if (isFace(cardValue_)) {
        drawValue();
    } else {
        (void)setCardVal(std::nullopt);
    }
    if (callback_) callback_();
}

}  // namespace phz
