/*
 * Declares the identity-card dialog, which is a panel to PanelManager and a BindCNIDView to the
 * controller, so the controller can set its tips without knowing the panel class.
 */
#pragma once

#include "core/view/BasePanel.h"
#include "lobby/views/panel/userInfo/BindCNIDView.h"

// The real-name binding: the card-holder's name, the identity-card number, the notice and the
// rewards.
class BindCNIDPanel : public BasePanel, public BindCNIDView {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.BindCNIDPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bindcnid_panel";
    static constexpr float NOTICE_LINE_HEIGHT = 51.f;

    explicit BindCNIDPanel(const Json& rewards);
    static void registerClass();

    void showNameTip(const std::string& text) override;
    void showIDTip(const std::string& text) override;

protected:
    void onLoad() override;

private:
    std::string editText(const char* name) const;

    // An array whatever the constructor was given; read when the layout loads.
    Json rewards_;
};
