#pragma once

#include "core/view/BasePanel.h"
#include "engine/core/ActionHandle.h"
#include "lobby/views/panel/userInfo/BindPhoneView.h"

// The phone binding: the number, the SMS code with its resend countdown, and the rewards.
class BindPhonePanel : public BasePanel, public BindPhoneView {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.BindPhonePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bindPhone_panel";
    static constexpr int RESEND_SECONDS = 60;
    static constexpr const char* BAD_PHONE_TEXT = "手机号不正确";

    // `rewards`: the phone binding's item amounts.
    explicit BindPhonePanel(const Json& rewards);
    static void registerClass();

    void showBindTip(const std::string& text) override;
    void showTicker() override;
    int countdown() const { return count_; }

protected:
    void onLoad() override;

private:
    void tick();
    std::string editText(const char* name) const;

    Json rewards_;
    int count_ = 0;
    eng::ActionHandle ticker_;
};
