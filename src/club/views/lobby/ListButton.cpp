/*
 * Puts a row together from a background, a badge or icon, and labels, and repaints these parts in
 * place. For floor rows paintLook changes pictures, text colours and selected_ together, so the
 * look and the flag cannot drift apart. Clicks are not caught here: whoever places the row calls
 * tap(), which passes the row to the listener set through addEventListener.
 */
#include "club/views/lobby/ListButton.h"

#include "club/config/ClubResConfig.h"
#include "core/manager/ResManager.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "lobby/views/common/LobbyPicture.h"
#include "record/Record.h"

namespace {

constexpr const char* kSelectedBg = "club/common/A/33.png";
constexpr const char* kSelectedBadge = "club/common/Q/6.png";
constexpr const char* kUnselectedBg = "club/common/Q/8.png";
constexpr const char* kUnselectedBadge = "club/common/Q/7.png";
constexpr const char* kAddIcon = "club/common/A/36.png";
constexpr eng::Color4B kSelectedText{137, 45, 13, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kOutline{135, 116, 81, 255};
constexpr int kOutlineWidth = 2;
constexpr int kNumberSize = 33;
constexpr int kNameSize = 24;
constexpr float kBadgeX = 42;
constexpr float kNameX = 74;

// Made empty: the text is drawn once, after the row's look is set.
eng::Label& addLabel(eng::Node& parent, int size, float x, float y, float anchorX) {
    auto label = eng::Label::createWithTTF(*eng::Director::getInstance(), "", clubRes::CLUB_TTF_FONT, size);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(x, y);
    return parent.addChild(std::move(label));
}

// A name of six wide characters and the mark of a cut one would run past the row's edge at the
// name's size: such a name is drawn smaller to end inside the row.
void fitName(eng::Label& label) {
    // The room is 210 - 74 - 8 = 128 points. A name 160 wide is scaled by 0.8 and ends at x 202;
    // one of 128 or less keeps its size. The label is anchored at its left edge, so it shrinks
    // towards kNameX.
    constexpr float kRoom = ListButton::WIDTH - kNameX - 8;
    const float width = label.getContentSize().width;
    label.setScale(width > kRoom ? kRoom / width : 1.f);
}

void paintLabel(eng::Node* node, bool selected) {
    auto* label = dynamic_cast<eng::Label*>(node);
    if (!label) return;
    label->setTextColor(selected ? kSelectedText : kWhite);
    if (selected) {
        // The outline has to be taken off as well as put on, since the same label goes back and
        // forth between the two looks.
        label->disableOutline();
    } else {
        label->enableOutline(kOutline, kOutlineWidth);
    }
}

}  // namespace

ListButton::ListButton(Json playWay, int number) : playWay_(std::move(playWay)) {
    build(kSelectedBg);
    auto badge = ResManager::getInstance().loadSprite(kSelectedBadge);
    badge->setPosition(kBadgeX, HEIGHT / 2);
    badge_ = addChild(std::move(badge)).getRef();
    eng::Label& numberLabel = addLabel(*this, kNumberSize, kBadgeX, HEIGHT / 2, 0.5f);
    eng::Label& nameLabel = addLabel(*this, kNameSize, kNameX, HEIGHT / 2, 0);
    number_ = numberLabel.getRef();
    name_ = nameLabel.getRef();
    // Comes after the references are set, because paintLook reaches the parts through them.
    paintLook(true);
    numberLabel.setString(std::to_string(number));
    nameLabel.setString(StringUtil::clipString(Record::text(playWay_, "playWayName"), NAME_LENGTH));
    // Comes last, as the width to fit is that of the clipped name.
    fitName(nameLabel);
}

// This row gets neither a badge_ nor a number_ and is painted once, here. selected() and
// unselected() test addRow_ and leave it alone, so it keeps the unselected background.
ListButton::ListButton(const std::string& text) : addRow_(true) {
    build(kUnselectedBg);
    auto icon = ResManager::getInstance().loadSprite(kAddIcon);
    icon->setPosition(kBadgeX, HEIGHT / 2);
    addChild(std::move(icon));
    eng::Label& nameLabel = addLabel(*this, kNameSize, kNameX, HEIGHT / 2, 0);
    name_ = nameLabel.getRef();
    paintLabel(&nameLabel, false);
    nameLabel.setString(text);
}

// Both constructors call this first, so the background is the first child and the parts added
// later are drawn over it.
void ListButton::build(const std::string& background) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
    auto bg = ResManager::getInstance().loadSprite(background);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    bg_ = addChild(std::move(bg)).getRef();
}

std::string ListButton::playWayId() const {
    return Record::id(playWay_, "playWayId");
}

void ListButton::selected() {
    if (!addRow_) paintLook(true);
}

void ListButton::unselected() {
    if (!addRow_) paintLook(false);
}

void ListButton::paintLook(bool selected) {
    selected_ = selected;
    LobbyPicture::set(bg_.get(), selected ? kSelectedBg : kUnselectedBg);
    LobbyPicture::set(badge_.get(), selected ? kSelectedBadge : kUnselectedBadge);
    paintLabel(number_.get(), selected);
    paintLabel(name_.get(), selected);
}

void ListButton::tap() {
    if (!listener_) return;
    // A copy is called, so the running function stays alive even if the listener sets another one
    // or leads to the row's removal.
    const auto listener = listener_;
    listener(*this);
}
