#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The one dialog every share goes through: the channels WeChat, QQ and Quillo whose switches
// are open, in a row under the title of the content kind. A channel hands the kind and its data
// to the share controller and closes the dialog.
class SharePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.share.SharePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_share_panel";
    static constexpr const char* PORTRAIT_LAYOUT_PATH = "lobby.layout.layout_share_panel_portrait";

    SharePanel(int shareFunType, Json shareData);
    static void open(int shareFunType, const Json& shareData);
    static void registerClass();

    // The x of the i-th (from 0) of k shown channel buttons.
    static float buttonX(int i, int k);

protected:
    void onLoad() override;

private:
    int _shareFunType;
    Json _shareData;
};
