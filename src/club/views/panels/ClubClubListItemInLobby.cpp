/*
 * Builds one tappable club row entirely in its constructor: the head and texts are filled from the
 * club record, then the press and click components are attached to the background. The selection
 * has no field of its own; it is the visibility of the bg.select node, which setSelected writes
 * and isSelected reads.
 */
#include "club/views/panels/ClubClubListItemInLobby.h"

#include "club/ClubLocalize.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "engine/core/NodeRef.h"
#include "record/Record.h"

ClubClubListItemInLobby::ClubClubListItemInLobby(const Json& club, eng::Node* listView, Callback callback)
    : BaseNode("ClubClubListItemInLobby", LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0, 0});
    eng::Node* bg = background();
    // Without a background the row stays empty and gets no tap handler.
    if (!bg) return;
    setContentSize(bg->getContentSize());
    ClubLobbyTexts::putHead(clubGetChildByRoute(bg, "head"), club_, HEAD_SIZE);
    ClubLobbyTexts::setText(bg, "clubName", Record::text(club_, "clubName"));
    ClubLobbyTexts::setText(bg, "clubId", ClubLocalize::format("${clubAlias}ID: ") + Record::id(club_, "clubId"));
    ClubLobbyTexts::setText(bg, "owner",
                            ClubLocalize::format("${clubOwnerAlias}: ") + Record::text(club_, "presidentNickName"));
    // Starts unmarked whatever the layout shows; the list panel marks the default club afterwards.
    setSelected(false);
    ClubAddOnPressAndOnReleaseComponent::run(*bg);
    ClubAddClickNoSwallowComponent::run(*bg, listView, [self = getRef(), callback = std::move(callback)] {
        auto* row = static_cast<ClubClubListItemInLobby*>(self.get());
        if (row && callback) callback(*row);
    });
}

eng::Node* ClubClubListItemInLobby::background() const {
    return clubGetChildByRoute(layout(), "bg");
}

void ClubClubListItemInLobby::setSelected(bool selected) {
    if (eng::Node* mark = clubGetChildByRoute(layout(), "bg.select")) mark->setVisible(selected);
}

// If the layout has no mark, this stays false even after setSelected(true).
bool ClubClubListItemInLobby::isSelected() const {
    const eng::Node* mark = clubGetChildByRoute(layout(), "bg.select");
    return mark && mark->isVisible();
}
