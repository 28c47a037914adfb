/*
 * Draws one room tile of the rate match and enters that room when tapped. The constructor fills
 * the layout from the room data, which it needs only during the call: the tile keeps the room's id
 * alone. A tap looks the room up again through the controller, so it acts on the data current at
 * that moment.
 */
#include "match/views/panel/rate/RateItem.h"

#include <algorithm>
#include <memory>

#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "match/config/ResConfig.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/rate/RateMatchRoomData.h"
#include "match/views/MatchViewKit.h"

namespace {

constexpr float kBaseGap = 20;
constexpr float kBaseRise = 15;
constexpr int kLastBack = 4;

}  // namespace

RateItem::RateItem(const RateMatchRoomData& room, bool noTap)
    : BaseNode("RateItem", MatchViewKit::layoutPath(LAYOUT)), roomId_(room.getMatchRoomDataId()) {
    setContentSize({WIDTH, HEIGHT});
    // The layout is drawn about its centre; the tile's own box starts at its lower left.
    if (eng::Node* root = layout()) root->setPosition(WIDTH / 2, HEIGHT / 2);
    fill(room);
    // A tile made with noTap is for display only and gets no click handler.
    if (noTap) return;
    if (eng::Node* root = layout()) NodeEx::addNodeClick(*root, [this] { onTap(); });
}

std::string RateItem::backPicture(int index) {
    // Indexes outside the four pictures take the nearest one: 0 gives rate_back_1 and 7 gives
    // rate_back_4.
    const int n = std::clamp(index, 1, kLastBack);
    return std::string(match::ResConfig::MATCH_RES_ROOT) + "rate/rate_back_" + std::to_string(n) + ".png";
}

void RateItem::fill(const RateMatchRoomData& room) {
    eng::Node* root = layout();
    if (!root) return;
    MatchViewKit::setText(root, "name", room.getName());
    MatchViewKit::setText(root, "people", std::to_string(room.getOnlineNum()));
    MatchViewKit::setText(root, "rate", room.getRateDesc());
    if (eng::Label* rate = MatchViewKit::label(root, "rate")) {
        // A text 30 points wider than RATE_WIDTH moves label and icon 30 points left together,
        // keeping their distance. The shift starts from the present positions, so fill expects a
        // freshly loaded layout.
        const float excess = MatchViewKit::shownWidth(*rate) - RATE_WIDTH;
        if (excess > 0) {
            rate->setPositionX(rate->getPositionX() - excess);
            if (eng::Node* icon = root->getChildByName("rateIcon")) icon->setPositionX(icon->getPositionX() - excess);
        }
    }
    if (auto* back = dynamic_cast<eng::Sprite*>(root->getChildByName("rateBack"))) {
        if (auto frame = ResManager::getInstance().loadFrame(backPicture(room.getIndex())))
            back->setSpriteFrame(std::move(frame));
        const Json& icons = room.getIcons();
        // The first icon is used only when it is a non-empty string; a missing, empty or
        // differently typed list leaves the background bare.
        if (icons.is_array() && !icons.empty() && icons[0].is_string() && !icons[0].get<std::string>().empty()) {
            std::unique_ptr<eng::Sprite> over = ResManager::getInstance().loadSprite(icons[0].get<std::string>());
            over->setAnchorPoint({0, 0});
            over->setPosition(0, 0);
            // As a child of the background, the icon is placed from its lower left corner and
            // moves with it.
            back->addChild(std::move(over), 1, "icon");
        }
    }
    fillBaseScore(room.getBaseScore());
}

void RateItem::fillBaseScore(int baseScore) {
    eng::Node* holder = MatchViewKit::find(layout(), "baseNode");
    if (!holder) return;
    holder->removeAllChildren();
    std::unique_ptr<eng::Sprite> icon =
        ResManager::getInstance().loadSprite(std::string(match::ResConfig::MATCH_RES_ROOT) + "rate/5.png");
    std::unique_ptr<eng::Label> number = eng::Label::createWithBMFont(
        *eng::Director::getInstance(), std::string(match::ResConfig::MATCH_FNT_FONT) + "rate.fnt",
        std::to_string(baseScore));
    number->setPositionY(kBaseRise);
    // Ownership passes to the holder, so the references returned by addChild are what sideBySide
    // works on. It needs both nodes under the same parent, as it centres the pair on that parent's
    // x = 0.
    eng::Node& iconRef = holder->addChild(std::move(icon), 0, "icon");
    eng::Node& numberRef = holder->addChild(std::move(number), 0, "num");
    MatchViewKit::sideBySide({&iconRef, &numberRef}, kBaseGap);
}

void RateItem::onTap() const {
    RateMatchController* controller = RateMatchController::find();
    const RateMatchData* match = controller ? controller->getCurrentMatch() : nullptr;
    // A tap does nothing when the controller, its current match or the room with this id is no
    // longer there.
    if (const RateMatchRoomData* room = match ? match->getRateRoom(roomId_) : nullptr)
        controller->enterRateGame(room, false);
}
