#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The rules of the rated room the table plays: its name and its rule text, one line of the
// list per line of the text. Main thread only.
class RateMatchRulePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.rate.RateMatchRulePanel";
    static constexpr const char* LAYOUT = "layout_rateMatch_rulePanel";
    static constexpr const char* DEFAULT_TITLE = "本区规则";
    static constexpr const char* NO_DETAIL = "暂未配置matchDetail字段，请配置";
    static constexpr int FONT_SIZE = 30;
    static constexpr float LINE_GAP = 8;
    static constexpr float MARGIN = 10;

    // {rateRoomInfo: {name, matchDetail}}.
    explicit RateMatchRulePanel(const Json& args);
    static void registerClass();

    // The lines of a rule text: Windows line ends count as one; an empty text gives NO_DETAIL.
    static std::vector<std::string> linesOf(const std::string& detail);

protected:
    void onLoad() override;

private:
    std::string name_;
    std::string detail_;
};
