/*
 * Adds a caption and a help icon to a rule row and makes the icon open the details' address. The
 * icon, its pressed look and its tap recogniser come from `ClubAddTipsButtonComponent::addIcon`,
 * so only its name and place are set here.
 */
#include "club/views/components/ClubRuleDetailsComponent.h"

#include "club/config/ClubResConfig.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddTipsButtonComponent.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/draw/Label.h"

namespace {

constexpr eng::Color4B kTextColor{182, 129, 85, 255};

}  // namespace

ClubRuleDetailsComponent::ClubRuleDetailsComponent(eng::Node& row, Json details, eng::Node* scrollParent)
    : row_(row), details_(std::move(details)), scrollParent_(scrollParent) {}

void ClubRuleDetailsComponent::run(eng::Node& row, Json details, eng::Node* scrollParent) {
    ClubRuleDetailsComponent(row, std::move(details), scrollParent).start();
}

void ClubRuleDetailsComponent::start() {
    const Json url = details_.is_object() ? details_.value("url", Json()) : Json();
    // Checked before anything is added, so the row is left untouched.
    if (!url.is_string()) return;
    auto text = eng::Label::createWithTTF(*eng::Director::getInstance(), "规则详情", clubRes::CLUB_TTF_FONT, FONT_SIZE);
    text->setTextColor(kTextColor);
    text->setAnchorPoint({0.5f, 0.5f});
    // Text and icon are anchored at their centres, so y = 80 / 2 = 40 lines them up whatever their
    // heights. The row's own content size is not read.
    text->setPosition(TEXT_X, ROW_HEIGHT / 2);
    row_.addChild(std::move(text)).setName("detailsText");
    // The address is copied into the tap, since `details_` ends with this component.
    eng::Node& icon = ClubAddTipsButtonComponent::addIcon(row_, scrollParent_,
                                                          [address = url.get<std::string>()] { clubOpenURL(address); });
    icon.setName("detailsButton");
    icon.setAnchorPoint({0.5f, 0.5f});
    icon.setPosition(ICON_X, ROW_HEIGHT / 2);
}
