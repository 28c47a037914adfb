#pragma once

#include <optional>
#include <string>

#include "core/view/BasePanel.h"

namespace eng {
class Label;
}

// The update panel over the start scene: the tip, and while something downloads the caption,
// the bar and the percentage. Full-screen, one at a time; its mask is clear and lets touches
// through, so the scene's customer button stays usable. Main thread only.
class UpdatePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.update.UpdatePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_update_panel";
    static constexpr const char* FIRST_TIP = "正在获取配置文件...";
    static constexpr const char* DOWNLOAD_TIP = "下载更新中请稍后";

    UpdatePanel();
    static void registerClass();

    void updateTipStr(const std::string& text);
    // With a percentage the caption, bar and percentage show; without one only the tip
    // changes and the bar keeps its value.
    void updateProgress(const std::string& text, std::optional<double> percent);

protected:
    void onLoad() override;

private:
    eng::Label* label(const char* path) const;
    void setShown(const char* path, bool shown) const;
};
