/*
 * Creates both state images and the caption once, then shows a state by switching which image is
 * visible. Taps are not handled here, so the owner calls setSelected whenever its own state
 * changes.
 */
#include "club/views/rule/ClubRuleItemCheckBox.h"

#include <algorithm>

#include "club/config/ClubResConfig.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

ClubRuleItemCheckBox::ClubRuleItemCheckBox(const Json& entry, const std::string& caption) : item_(entry) {
    eng::Director& director = *eng::Director::getInstance();
    setAnchorPoint({0, 0});
    float boxHeight = 0;
    for (const char* image : {CHECKED_IMAGE, UNCHECKED_IMAGE}) {
        auto box = eng::Sprite::create(director, image);
        // An image that fails to load leaves its pointer null, which setSelected allows for.
        if (!box) continue;
        box->setAnchorPoint({0, 0});
        boxHeight = std::max(boxHeight, box->getContentSize().height);
        (image == CHECKED_IMAGE ? on_ : off_) = &addChild(std::move(box));
    }
    auto label = eng::Label::createWithTTF(director, caption, clubRes::CLUB_TTF_FONT, 24);
    label->setAnchorPoint({0, 0.5f});
    const auto& c = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
    label->setTextColor({c.r, c.g, c.b, 255});
    const float height = std::max(boxHeight, label->getContentSize().height);
    // The caption is centred on the box, not on the taller of the two: with a box 40 high and a
    // label 50 high it sits at y 20 while the content height is 50.
    label->setPosition(CAPTION_X, (boxHeight > 0 ? boxHeight : height) / 2);
    setContentSize({CAPTION_X + label->getContentSize().width, height});
    addChild(std::move(label), 0, "caption");
    setSelected(false);
}

void ClubRuleItemCheckBox::setSelected(bool selected) {
    selected_ = selected;
    if (on_) on_->setVisible(selected);
    if (off_) off_->setVisible(!selected);
}
