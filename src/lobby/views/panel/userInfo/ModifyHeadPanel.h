#pragma once

#include "core/view/BasePanel.h"

// The head choice: the four built-in heads and, in slot 5, the WeChat head (or the player's
// own head when it is none of the built-in ones). The slot in use carries its mark.
class ModifyHeadPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.ModifyHeadPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_modifyHead_panel";
    static constexpr int WECHAT_SLOT = 5;
    static constexpr float OWN_HEAD_SIZE = 153.f;

    ModifyHeadPanel();
    static void registerClass();

    // The slot of the head in use: 1 to 4 for a built-in head, else 5.
    static int getHeadIndex();
    void initHeadImg();
    void updateHeadImg(int slot, bool first = false);
    int selectedSlot() const { return selected_; }

protected:
    void onLoad() override;

private:
    void useSelected();

    int selected_ = 0;
};
