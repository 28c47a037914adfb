/*
 * Shows an icon and a "*count" label as two children of one node. The constructor makes the label
 * once and later calls only change its text, whereas the icon sprite is thrown away and loaded
 * again on every change. The children belong to the node; the two members merely point at them.
 */
#include "club/views/ClubIconLabel.h"

#include <string>

#include "club/config/ClubResConfig.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

namespace {

// The picture of an icon record: an item id names the item's picture, a text is a path.
std::string picturePath(const Json& icon) {
    // Item 1001 gives "common/items/1001.png".
    if (icon.is_number_integer()) return "common/items/" + std::to_string(icon.get<int64_t>()) + ".png";
    if (icon.is_string()) return icon.get<std::string>();
    return {};
}

}  // namespace

ClubIconLabel::ClubIconLabel(const Json& icon) {
    auto label = eng::Label::createWithTTF(*eng::Director::getInstance(), "*0", clubRes::CLUB_TTF_FONT, FONT_SIZE);
    const eng::Color3B c = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
    label->setTextColor({c.r, c.g, c.b, 255});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(LABEL_X, 0);
    label_ = &addChild(std::move(label), 1, "label");
    setIcon(icon);
}

void ClubIconLabel::setIcon(const Json& icon) {
    // The pointer is cleared as well, because an empty path returns below without a new sprite and
    // icon() must then give null.
    if (icon_) {
        icon_->removeFromParent();
        icon_ = nullptr;
    }
    const std::string path = picturePath(icon);
    if (path.empty()) return;
    auto sprite = ResManager::getInstance().loadSprite(path);
    sprite->setScale(ICON_SCALE);
    icon_ = &addChild(std::move(sprite), 0, "icon");
}

void ClubIconLabel::setNumber(int64_t count) {
    label_->setString("*" + std::to_string(count));
}

void ClubIconLabel::setItemConfig(const Json& config) {
    // A record that is no object changes nothing, but an object without itemId removes the icon,
    // and one without a numeric count shows "*0".
    if (!config.is_object()) return;
    setIcon(config.value("itemId", Json()));
    const Json count = config.value("count", Json(0));
    setNumber(count.is_number() ? count.get<int64_t>() : 0);
}
