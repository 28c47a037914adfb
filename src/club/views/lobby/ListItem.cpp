/*
 * Draws one club of the switcher in two steps: drawLooks sets what depends on isSelected_, once,
 * and redraw fills the texts and the head from club_, in the constructor and after each update of
 * that club. A click reaches the row through tap(), which hands the row to its callback. The
 * update listener lives from onLoad to onDestroy.
 */
#include "club/views/lobby/ListItem.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "core/event/EventUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

namespace {

constexpr eng::Color4B kOutlineColor{145, 105, 29, 255};
constexpr int kOwnerOutline = 2;
// The engine's outline width when none is asked for.
constexpr int kDefaultOutline = 1;

}  // namespace

ListItem::ListItem(Json club, bool isSelected)
    : BaseNode("ListItem", LAYOUT_PATH), club_(std::move(club)), isSelected_(isSelected) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
    if (eng::Node* root = layout()) ClubLocalize::formatLabels(*root);
    drawLooks();
    redraw();
}

void ListItem::tap() {
    if (callback_) {
        // The callback may lead to the lobby being rebuilt and this row removed, so a copy is
        // called that does not go away with the row.
        const auto callback = callback_;
        callback(*this);
    }
}

void ListItem::onLoad() {
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_CLUB, [this](Json& event) {
        const Json data = event.value("data", Json());
        const auto club = ClubLiveRefs::getInstance().club(data.is_object() ? data.value("club", Json()) : Json());
        // Every row hears the updates of all clubs and takes only those of its own.
        if (!club || club->clubId() != ClubLobbyTexts::clubIdOf(club_)) return;
        club_ = club->root();
        redraw();
    });
}

void ListItem::onDestroy() {
    // The listener holds a plain this and must be gone before the row is.
    EventUtils::removeAllListeners(this);
}

void ListItem::drawLooks() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* bg1 = root->getChildByName("bg1")) bg1->setVisible(!isSelected_);
    if (eng::Node* bg2 = root->getChildByName("bg2")) bg2->setVisible(isSelected_);
    eng::Node* name = root->getChildByName("clubName");
    if (isSelected_) {
        ClubLobbyTexts::setColour(name, 137, 45, 13);
    } else {
        ClubLobbyTexts::setColour(name, 255, 241, 143);
    }
    // An unselected row keeps the outlines its layout gives it. The selected one gets them set
    // here, wider for the owner (2) than for the number (1).
    if (!isSelected_) return;
    if (auto* id = dynamic_cast<eng::Label*>(root->getChildByName("clubID")))
        id->enableOutline(kOutlineColor, kDefaultOutline);
    if (auto* owner = dynamic_cast<eng::Label*>(root->getChildByName("clubOwnerName")))
        owner->enableOutline(kOutlineColor, kOwnerOutline);
}

void ListItem::redraw() {
    eng::Node* root = layout();
    if (!root) return;
    ClubLobbyTexts::setText(root, "clubName", ClubLobbyTexts::clubName(club_, NAME_LENGTH));
    ClubLobbyTexts::setText(root, "clubID", ClubLobbyTexts::clubNumber(club_));
    // The switcher has room for the whole nickname.
    ClubLobbyTexts::setText(root, "clubOwnerName", ClubLobbyTexts::owner(club_, 0));
    ClubLobbyTexts::putHead(root->getChildByName("head"), club_, HEAD_SIZE);
}
