#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"

namespace phz {

// The choice bar of the own player: Hu, Chi, Peng and Guo for the decisions the server offers
// after a card was drawn or played. A choice sends the offered record back through the round
// controller; Chi first opens the chi chooser. A button whose grey overlay shows is disabled.
class ActionOptions : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "phz.layout.layout_game_actionoptions";
    static constexpr const char* EAT_PANEL = "phz.views.panel.func.game.EatCardLv1";
    static constexpr const char* EAT_PANEL_CLS = "EatCardLv1";
    static constexpr float kRingTime = 0.8f;
    static constexpr float kRingScale = 1.2f;

    ActionOptions();

    void showNotifySelect(const Json& data);
    void hideNotifySelect();

    // Taps, as the buttons' click handlers make them.
    void onHu();
    void onChi();
    void onPeng();
    void onGuo();

    eng::Node* button(const char* name) const;
    bool isEnabled(const char* name) const;
    const Json& offerMap() const { return actMap_; }

protected:
    void onLoad() override;

private:
    const Json* offer(int type) const;
    void setGrey(const char* name, bool on);
    void startRing();
    void onEatChosen(int event, const std::vector<int>& cards, const Json& decision);

    Json actMap_ = Json::object();
    eng::Node* root_ = nullptr;
};

}  // namespace phz
