#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The entry fee just charged at a rated table: shown 3 s, faded out over 1 s, then the
// caller's callback runs and the notice closes. Touches pass through to the table.
class RateMatchSignUpCostPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateMatchSignUpCostPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_signupcost_panel";
    static constexpr float SHOW_SECONDS = 3;
    static constexpr float FADE_SECONDS = 1;

    // {cost: {itemId, amount, name}, callback}.
    explicit RateMatchSignUpCostPanel(const Json& args);
    static void registerClass();

    static std::string textFor(const Json& cost);

protected:
    void onLoad() override;

private:
    Json cost_;
    Json callback_;
};
