#pragma once

#include <string>

#include "core/view/BasePanel.h"

// The maintenance notice that ends the start when the servers are closed. Its only way out
// is quitting. Every tap on its text counts; the 21st opens the environment switch, which
// itself asks for the access code, so the gesture is open in every build.
// Main thread only.
class ServerStopPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.server.ServerStopPanel";
    static constexpr const char* DEFAULT_TEXT = "服务器维护中";
    static constexpr int kTapsToSwitch = 20;

    explicit ServerStopPanel(std::string message);
    static void registerClass();

    int tapCount() const { return taps_; }

protected:
    void onLoad() override;

private:
    void onTextTap();

    std::string message_;
    int taps_ = 0;
};
