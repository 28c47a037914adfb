#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ClubRuleItemList;
namespace eng {
class Node;
class Label;
}  // namespace eng

// Where the player picks a game, a rule variant of it and every rule of that variant: for a
// private room ("建  桌") or for a club rule set (name, automatic desks, "创  建"/"保  存").
// Arguments: {tabs, confirmText, userRules, templateId, customConfig, automatic, customName,
// autoCreateMaxNum, mode, clubId, playWayId}. The confirm goes to the set-rules controller.
// Main thread only.
class ClubSetRulesPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.setRules.ClubSetRulesPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_set_rules";
    static constexpr std::size_t MAX_NAME_CHARS = 20;

    explicit ClubSetRulesPanel(Json args);
    static void registerClass();

    void selectTab(int tab);
    void selectSubTab(int subTab);
    int selectedTab() const { return tab_; }
    int selectedSubTab() const;
    ClubRuleItemList* ruleList() const { return list_; }
    // The result record of the selected template, or null when no rule list is shown.
    Json buildResult();
    void confirm();
    // The name block; at most MAX_NAME_CHARS UTF-8 characters are kept.
    void setCustomName(const std::string& name);
    const Json& state() const { return state_; }
    void tapAuto();
    void tapMinus();
    void tapAdd();
    std::vector<std::string> subTabTitles() const;

    static std::string clipName(const std::string& name);

protected:
    void onLoad() override;

private:
    const Json& tabs() const { return args_["tabs"]; }
    Json selectedTemplate() const;
    void buildTabs();
    void buildSubTabs();
    void showState();
    void preselect();

    Json args_;
    Json state_;
    int tab_ = 1;
    std::vector<int> subTabs_;
    ClubRuleItemList* list_ = nullptr;
    eng::Node* tabRow_ = nullptr;
    eng::Node* subTabColumn_ = nullptr;
    eng::Node* listHolder_ = nullptr;
};
