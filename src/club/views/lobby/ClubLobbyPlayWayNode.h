#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

class ListButton;
namespace eng {
class ListView;
}

// The club lobby's floor list: one row per floor of the club, in record order, and for the
// club's admins a last row that opens the create-floor dialog. A tap on another floor makes
// it the lobby's floor; a tap on the selected one does nothing. It keeps no listeners: the
// lobby builds a new one when the floors change. Its origin is the middle of its left edge.
// Main thread only.
class ClubLobbyPlayWayNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_play_way_list";

    // {club, playWayId}; `playWayId` may be absent or name no floor of the club.
    explicit ClubLobbyPlayWayNode(const Json& props);

    // Selects the row of that floor, else the first one; gives the selected row, or null
    // without floor rows.
    ListButton* selectPlayWay(const std::string& playWayId);
    const std::vector<ListButton*>& buttons() const { return buttons_; }
    ListButton* selectedItem() const;
    ListButton* addRow() const;
    eng::ListView* listView() const;

private:
    void growWithScreen();
    void addFloorRows();
    void addCreateRow();
    void onTap(ListButton& row);

    Json club_;
    std::vector<ListButton*> buttons_;  // rows owned by the list
    eng::NodeRef selectedItem_;
    eng::NodeRef addRow_;
};
