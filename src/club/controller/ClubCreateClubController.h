#pragma once

#include <functional>

#include "core/Json.h"
#include "core/util/Service.h"

// Creating a club: opens the create dialog in the mode the server allows, sends the creation
// and follows it up by equipping a month card to the new club or asking for its data. One per
// director; main thread only.
class ClubCreateClubController : public Service<ClubCreateClubController> {
public:
    static constexpr const char* CREATE_PANEL = "club.views.panels.ClubCreateClubPanel";

    void openCreateClub(std::function<void()> opened = {});
    // request {clubName, operationMode}; the month cards offered in the dialog.
    void sendCreate(const Json& request, const Json& monthCards);

private:
    static void openMonthCardPath(const std::function<void()>& opened);
    static void openCostPath(const std::function<void()>& opened);
    static void afterMonthCardCreate(const Json& reply, const Json& monthCards);
};
