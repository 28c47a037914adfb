#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/ActionHandle.h"

class Club;
namespace eng {
class ListView;
class Label;
}  // namespace eng

// The club lobby's top bar: the club card with the switcher of the player's clubs, the gold
// and score balances of a cost-mode club, the buttons back, help, invite and partner group,
// and the countdown of a month card that ends within three days. It holds a copy of the club's
// record and reaches the live club through the club manager for anything that acts on it.
// Placed with its origin at the screen's lower-left corner. Main thread only.
class ClubLobbyTopNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_top";
    static constexpr const char* JOIN_LAYOUT_PATH = "club.layout.layout_club_lobby_club_list_join";
    static constexpr const char* CREATE_LAYOUT_PATH = "club.layout.layout_club_lobby_club_list_create";
    static constexpr float TOP_MARGIN = 6;
    static constexpr float BUTTON_STEP = 80;
    static constexpr float LIST_MARGIN = 4;
    static constexpr float MONTH_CARD_PADDING = 56;
    static constexpr int CARD_NAME_LENGTH = 7;
    static constexpr int CARD_OWNER_LENGTH = 4;

    // `props` {clubs, club, playWayId} of the club lobby.
    explicit ClubLobbyTopNode(const Json& props);

    void showClubList();
    void hideClubList();
    bool isClubListShown() const;
    void setItemData();
    void setMonthCardInfo();
    void setClubExpireRedDot();
    bool isMonthCardRefreshing() const { return handle_.isActive(); }

    const Json& club() const { return club_; }
    eng::ListView* listView() const;
    // The card's texts, the balances and the bar's label, by their layout names.
    eng::Label* labelNamed(const char* route) const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::shared_ptr<Club> liveClub() const;
    void placeGroups();
    void placeRightButtons();
    void connectControls();
    void drawCard();
    void buildClubList();
    void addActionRow(const char* layoutPath, std::function<void()> onTap);
    void tapCard();
    void onUpdateClub(const Json& data);
    void hideMonthCard();

    Json club_;
    Json clubs_;
    eng::ActionHandle handle_;
};
