#pragma once

#include <optional>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ClubClubListItemInLobby;
namespace eng {
class ListView;
}

// The main lobby's club list: one row per club of the player, the default one marked. A row
// enters its club; the join buttons ask the club core for the keypad; the create button (when
// creating was allowed at opening) opens the create dialog and closes the list only once that
// dialog is open. Rows are made once and do not follow later club changes. One at a time;
// main thread only.
class ClubClubListInLobbyPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubClubListInLobbyPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_club_list_in_lobby";
    static constexpr float ROW_GAP = 4;

    explicit ClubClubListInLobbyPanel(const Json& params);
    static void registerClass();

    std::vector<ClubClubListItemInLobby*> rows() const;
    eng::ListView* listView() const;
    void select(ClubClubListItemInLobby& row);
    void join();
    void create();

protected:
    void onLoad() override;

private:
    void buildRows();
    void bindButtons();

    Json clubs_;
    bool isCanCreateClub_ = false;
    std::optional<int64_t> defaultClubId_;
};
