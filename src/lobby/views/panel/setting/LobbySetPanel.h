#pragma once

#include "core/view/BasePanel.h"
#include "lobby/views/common/TitleTapCounter.h"

// The lobby settings dialog: the player's name and head, music and sound switches, the voice
// choice, the cache clearing, the log upload, the account switch and the exit; taps on the
// title open the environment switch. It shows the switches as they were when it loaded and
// after each change of its own boxes.
class LobbySetPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.setting.LobbySetPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_setting_panel";
    static constexpr float HEAD_SIZE = 144.f;
    static constexpr float FRAME_SIZE = 198.72f;  // 1.38 times the head
    static constexpr const char* CLEANED_TEXT = "清理成功";

    LobbySetPanel();
    static void registerClass();
    const TitleTapCounter& taps() const { return taps_; }

protected:
    void onLoad() override;

private:
    void bindSwitches(eng::Node& root);
    void showPlayer(eng::Node& root);

    TitleTapCounter taps_;
};
