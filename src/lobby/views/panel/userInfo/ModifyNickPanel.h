#pragma once

#include <memory>

#include "core/view/BasePanel.h"
#include "lobby/views/panel/userInfo/ModifyNickView.h"

class ItemData;

// The nickname change: the new name, the price of a change, and the lack-of-money mark while
// the player holds too little of the price item. Whether this change is free is the
// controller's decision.
class ModifyNickPanel : public BasePanel, public ModifyNickView {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.ModifyNickPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_modifyNick_panel";
    static constexpr float ICON_SIZE = 50.f;

    // `price`: {itemId, num}.
    explicit ModifyNickPanel(const Json& price);
    static void registerClass();

    void showTips(const std::string& text) override;
    void showLackMoney(bool lacking) override;

protected:
    void onLoad() override;

private:
    void showPrice();

    std::unique_ptr<ItemData> price_;
};
