#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/ActionHandle.h"

// Redeems a phone top-up item: the player types or picks a mobile number, asks for an SMS
// code, types it and submits. Every request goes through the item store; the dialog checks
// the number, runs the 60-second countdown the store starts, and closes on a top-up that
// succeeded.
class ItemRechargePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.ItemRechargePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_recharge_panel";
    static constexpr const char* SHOW_TICKER = "CMN_EVT_RECHARGE_SHOW_TICKER";

    // `args`: {itemId}; the saved numbers are the store's own list.
    explicit ItemRechargePanel(Json args);
    static void registerClass();

    void showTicker();
    void closePanel();
    bool isPhoneValid() const { return valid_; }
    int getTime() const { return time_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string phoneText() const;
    void onPhoneEnded();
    void setPhone(const std::string& phone);
    bool checkPhone();
    void tick();
    void openDropDown();

    const std::vector<std::string>* rechargePhones_;
    int itemId_;
    int time_ = 0;
    eng::ActionHandle ticker_;
    bool valid_ = false;
};
