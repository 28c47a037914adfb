#pragma once

#include "core/view/BasePanel.h"

// The feedback dialog: its text goes to the customer controller, which logs and uploads it.
class CustomerReportPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.customer.CustomerReportPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_customer_report_panel";

    CustomerReportPanel();
    static void registerClass();

protected:
    void onLoad() override;
};
