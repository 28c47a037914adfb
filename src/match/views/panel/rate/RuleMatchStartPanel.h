#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The start banner of a rated table: after 1 s the caller's callback runs and it closes.
class RuleMatchStartPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RuleMatchStartPanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_gameStart_panel";
    static constexpr float SHOW_SECONDS = 1;

    // {callback}.
    explicit RuleMatchStartPanel(const Json& args);
    static void registerClass();

protected:
    void onLoad() override;

private:
    Json callback_;
};
