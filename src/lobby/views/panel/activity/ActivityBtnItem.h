#pragma once

#include <functional>
#include <memory>

#include "core/view/BaseNode.h"

class ActivityData;

// One tab of the activity panel: the activity's name in the selected and the unselected look,
// and a red dot while the activity was never looked at on this device.
class ActivityBtnItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.activity.ActivityBtnItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_activity_btn_item";
    static constexpr float WIDTH = 260.f;
    static constexpr float HEIGHT = 86.f;
    using ClickCallback = std::function<void(int position)>;

    // `position` counts from 1.
    ActivityBtnItem(std::shared_ptr<ActivityData> data, int position, ClickCallback callback);
    void setSelected(bool selected);
    const std::shared_ptr<ActivityData>& getData() const { return data_; }

protected:
    void onLoad() override;

private:
    std::shared_ptr<ActivityData> data_;
    int position_;
    ClickCallback callback_;
};
