#pragma once

#include "core/view/BaseNode.h"

// The profile's first tab: the head with its frame, the name, code and sex, and a row per
// binding whose switch is open, with the entries to every change.
class UserInfoNode : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.UserInfoNode";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_userInfo_info";
    static constexpr float HEAD_SIZE = 150.f;
    static constexpr float FRAME_SIZE = 207.f;

    UserInfoNode();
    void updateUserInfo();
    void updateUserHead();
    void checkShowBtn();

protected:
    void onLoad() override;
    void onDestroy() override;
};
