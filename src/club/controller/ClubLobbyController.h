#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

class Club;

// The switchboard of the club screens: opens or refreshes the club lobby when club data has
// arrived, opens the club's dialogs with the default club and floor, shares the club
// invitation and switches floors and clubs. It sends no request of its own. One per director;
// main thread only.
class ClubLobbyController : public Service<ClubLobbyController> {
public:
    static constexpr const char* LOBBY_PANEL = "club.views.panels.ClubLobbyPanel";
    static constexpr const char* PANELS = "club.views.panels.";

    // Set by a request to enter a club: the next club data opens the lobby.
    bool isOpenClubLobbyPanel = false;

    static bool isLobbyOpen();
    // The lobby's data record {clubs, club, playWayId} from the default club and floor. The club
    // records leave out the desks their floors hold (the desk list reads the live club).
    static Json lobbyRecord();
    void enterClubLobby();
    void closeLobbyPanel();
    // The invitation card {url, title, description, thumbUrl} of the club for the current user.
    static Json inviteCard(const Club& club, const Json& setting);
    void showInvite(const Club& club);
    void showGroup(const Club& club);
    void showPurchase();
    void showPurchaseMonthCards();
    void showClubInfo(const std::shared_ptr<Club>& club);
    void showClubList();
    void hideClubList();
    void showPlayWaySettings();
    void closePlayWaySettings();
    void showMembers();
    void showRecords(const std::shared_ptr<Club>& club, const Json& playWayId,
                     const std::optional<int64_t>& userCode = std::nullopt);
    void showMemberRecordsWithToday(const std::shared_ptr<Club>& club, const Json& member);
    void showStart();
    void showCreatePlayWay(const Json& params);
    void closeCreatePlayWay();
    void changePlayWay(const Club& club, const Json& playWay);
    void changeClub(const Club& club);

private:
    // The default club and floor for the floor dialogs, or an alert and nothing.
    static std::optional<std::pair<std::shared_ptr<Club>, Json>> checkedDefaults();
    static void callTopNode(const char* method);
};
