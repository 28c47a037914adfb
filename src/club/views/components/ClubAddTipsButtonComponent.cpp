/*
 * Puts a help icon beside a node and widens the node to cover it. `start` checks the message
 * first, has `addIcon` create the icon with its pressed look and tap, then works out the layout
 * from both sizes.
 */
#include "club/views/components/ClubAddTipsButtonComponent.h"

#include <algorithm>

#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/ResManager.h"
#include "engine/core/Node.h"
#include "engine/draw/Sprite.h"

ClubAddTipsButtonComponent::ClubAddTipsButtonComponent(eng::Node& node, Json tips, eng::Node* scrollParent)
    : node_(node), tips_(std::move(tips)), scrollParent_(scrollParent) {}

void ClubAddTipsButtonComponent::run(eng::Node& node, Json tips, eng::Node* scrollParent) {
    ClubAddTipsButtonComponent(node, std::move(tips), scrollParent).start();
}

eng::Node& ClubAddTipsButtonComponent::addIcon(eng::Node& parent, eng::Node* scrollParent,
                                               std::function<void()> onTap) {
    eng::Node& icon = parent.addChild(ResManager::getInstance().loadSprite(ICON));
    ClubAddOnPressAndOnReleaseComponent::run(icon);
    ClubAddClickNoSwallowComponent::run(icon, scrollParent, std::move(onTap));
    return icon;
}

void ClubAddTipsButtonComponent::start() {
    const Json message = tips_.is_object() ? tips_.value("message", Json()) : Json();
    if (!message.is_string()) return;
    // Taken before the node grows, since the icon's place is worked out from the old width.
    const eng::Size size = node_.getContentSize();
    eng::Node& icon =
        addIcon(node_, scrollParent_, [text = message.get<std::string>()] { DisplayUtils::showToast(text); });
    icon.setName("tips");
    const eng::Size iconSize = icon.getContentSize();
    icon.setAnchorPoint({0.5f, 0.5f});
    // The anchor is the icon's centre, hence the half width: a node 100 wide with an icon 20 wide
    // puts the centre at 100 + 6 + 10 = 116, and the node becomes 126 wide.
    icon.setPosition(size.width + GAP + iconSize.width / 2, size.height / 2);
    node_.setContentSize({size.width + iconSize.width + GAP, std::max(size.height, iconSize.height)});
}
