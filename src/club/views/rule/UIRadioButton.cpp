/*
 * Builds a radio button from two mark images and a caption, and switches its look in show(). On a
 * tap the group first updates the marks of its buttons, then its listener runs, then the button's
 * own. A button without a group keeps its mark on a tap and runs only its own listener.
 */
#include "club/views/rule/UIRadioButton.h"

#include <algorithm>

#include "club/config/ClubResConfig.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/rule/UIRadioButtonGroup.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

namespace {

std::string titleOf(const Json& choice) {
    const Json title = choice.is_object() ? choice.value("title", Json("")) : Json("");
    return title.is_string() ? title.get<std::string>() : title.dump();
}

}  // namespace

UIRadioButton::UIRadioButton(const Json& choice, eng::Node* clipView) : item_(choice) {
    eng::Director& director = *eng::Director::getInstance();
    setAnchorPoint({0, 0});
    auto caption = eng::Label::createWithTTF(director, titleOf(choice), clubRes::CLUB_TTF_FONT, 24);
    caption->setAnchorPoint({0, 0.5f});
    float markWidth = 0;
    float markHeight = 0;
    for (const char* image : {SELECTED_IMAGE, UNSELECTED_IMAGE}) {
        auto mark = eng::Sprite::create(director, image);
        // An image that cannot be created leaves on_ or off_ null, which show() allows for.
        if (!mark) continue;
        mark->setAnchorPoint({0, 0});
        markWidth = std::max(markWidth, mark->getContentSize().width);
        // Compares addresses, not text: `image` is a copy of one of the two constants.
        markHeight = std::max(markHeight, mark->getContentSize().height);
        (image == SELECTED_IMAGE ? on_ : off_) = &addChild(std::move(mark));
    }
    const float height = std::max(markHeight, caption->getContentSize().height);
    // With marks 40 high and a caption 30 high, the caption's centre is at 20; without marks it is
    // centred on its own height.
    caption->setPosition(CAPTION_X, (markHeight > 0 ? markHeight : height) / 2);
    setContentSize({CAPTION_X + caption->getContentSize().width, height});
    // The caption is handed over only after its size has been read, and before show(), which needs
    // caption_.
    caption_ = &addChild(std::move(caption));
    show(false);
    ClubAddClickNoSwallowComponent::run(*this, clipView, [this] { onTap(); });
}

void UIRadioButton::show(bool on) {
    selected_ = on;
    if (on_) on_->setVisible(on);
    if (off_) off_->setVisible(!on);
    const auto& c =
        on ? clubRes::CLUB_RULE_ITEM_RADIO_TEXT_SELECTED_COLOR : clubRes::CLUB_RULE_ITEM_RADIO_TEXT_UNSELECTED_COLOR;
    caption_->setTextColor({c.r, c.g, c.b, 255});
}

// The group's listener may rebuild the row and take this button with it: the own listener
// runs only while the button still exists.
void UIRadioButton::onTap() {
    eng::NodeRef self = getRef();
    if (group_) {
        const int position = group_->selectRadioButton(*this);
        group_->dispatch(position, *this);
    }
    if (self.get() && listener_) {
        Listener listener = listener_;
        listener(*this);
    }
}
