#pragma once

#include <memory>
#include <vector>

#include "core/view/BasePanel.h"

class ActivityBtnItem;
class ActivityData;

// The activity panel: one tab per tab activity on the left, the selected activity's picture on
// the right (a tap follows its jump), or the empty state when there is none. Selecting a tab
// marks it seen.
class ActivityPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.activity.ActivityPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_activity_panel";
    static constexpr float ITEM_MARGIN = 5.f;

    ActivityPanel();
    static void registerClass();

    // Rebuilds the tabs from the controller's list and selects the first.
    void updateActivityList();
    void initBtnList();
    // `position` counts from 1.
    void updateShowBtn(int position);
    const std::shared_ptr<ActivityData>& selected() const { return _selData; }
    const std::vector<ActivityBtnItem*>& items() const { return items_; }

protected:
    void onLoad() override;

private:
    std::vector<ActivityBtnItem*> items_;
    std::shared_ptr<ActivityData> _selData;
};
