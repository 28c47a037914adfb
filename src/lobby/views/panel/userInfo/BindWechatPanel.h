#pragma once

#include "core/view/BasePanel.h"

// The WeChat binding, keeping the game's own profile, with its rewards.
class BindWechatPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.BindWechatPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bindWechat_panel";

    explicit BindWechatPanel(const Json& rewards);
    static void registerClass();

protected:
    void onLoad() override;

private:
    Json rewards_;
};
