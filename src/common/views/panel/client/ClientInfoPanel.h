#pragma once

#include "core/view/BasePanel.h"

// The client version, the asset version and the environment, for testers.
// Main thread only.
class ClientInfoPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.client.ClientInfoPanel";

    ClientInfoPanel();
    static void registerClass();

protected:
    void onLoad() override;
};
