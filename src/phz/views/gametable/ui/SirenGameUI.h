#pragma once

#include "engine/core/TimerHandle.h"
#include "phz/views/gametable/ui/PHZModeGameUI.h"

namespace phz {

// The private-room screen: the room number, the time with the round count, and the button of
// the room's results and rules.
class SirenGameUI : public PHZModeGameUI {
public:
    static constexpr const char* MODULE_PATH = "phz.views.gametable.ui.SirenGameUI";
    static constexpr const char* CLS_NAME = "SirenGameUI";
    static constexpr float kRoundInterval = 30.f;
    static constexpr int kCodeShown = 7;

    SirenGameUI();

    void updateRound() override;
    void updateRoomId();
    void onRule();
    // "房间号:" with the code cut to its first seven characters and "..." when it was longer.
    static std::string roomIdText(const std::string& code);

protected:
    void loadMode() override;
};

}  // namespace phz
