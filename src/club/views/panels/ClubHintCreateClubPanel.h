#pragma once

#include "club/views/panels/ClubHintPanelBase.h"
#include "core/Json.h"

// The hint for a player without a club who may create one: create (the hint closes once the
// create dialog is open), join, help, close. Main thread only.
class ClubHintCreateClubPanel : public ClubHintPanelBase {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubHintCreateClubPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_hint_create_club";

    ClubHintCreateClubPanel();
    static void registerClass();

protected:
    void onLoad() override;
};
