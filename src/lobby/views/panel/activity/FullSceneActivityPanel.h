#pragma once

#include <memory>

#include "core/view/BasePanel.h"

class ActivityData;
namespace eng {
class Sprite;
}

// A full-screen activity after login: its picture in the middle of the screen (a tap reports
// it and follows its jump), and a close button where the activity places it or at the
// picture's top-right corner.
class FullSceneActivityPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.activity.FullSceneActivityPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_full_scene_activity_panel";
    static constexpr const char* DEFAULT_CLOSE = "lobby/common/lobby_btn_57.png";

    explicit FullSceneActivityPanel(const Json& record);
    static void registerClass();
    const ActivityData& data() const { return *data_; }

protected:
    void onLoad() override;

private:
    void placeClose(const eng::Sprite& picture);
    void showPopupStyle();

    std::shared_ptr<ActivityData> data_;
};
