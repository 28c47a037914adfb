#pragma once

#include <memory>
#include <vector>

#include "core/view/BasePanel.h"

class ItemData;

// The first registration of a player without a head: nickname (random to start with), one of
// two fixed sex-and-head choices, or a WeChat binding that takes over the WeChat profile.
// Registration is mandatory: no close control, and the back key is off while it is open.
class RegisterPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.userInfo.RegisterPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_register_panel";
    struct Choice {
        int sex;
        int headId;  // of the built-in heads
    };
    static constexpr Choice CHOICES[] = {{0, 2}, {1, 4}};

    // `rewards`: the WeChat binding's item amounts.
    explicit RegisterPanel(const Json& rewards);
    ~RegisterPanel() override;
    static void registerClass();

    // In each pair of nodes the one at `index` (from 0) shows its "selected", the other hides it.
    void updateSelectedIcon(const std::vector<eng::Node*>& nodes, int index);
    void updateWechatReward(const std::vector<std::unique_ptr<ItemData>>& rewards);
    int choice() const { return choice_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void select(int choice);
    void confirm() const;
    std::vector<eng::Node*> pair(const char* prefix) const;

    Json rewards_;
    int choice_ = 0;  // 1 or 2 once loaded
};
