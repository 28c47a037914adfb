#pragma once

#include <string>
#include <vector>

#include "core/view/BasePanel.h"
#include "phz/round/view/DebugListView.h"

// A developer's dialog listing error texts, one wrapped row each, with a close button.
// Main thread only.
class DebugPanel : public BasePanel, public phz::DebugListView {
public:
    static constexpr const char* MODULE_PATH = phz::DebugListView::MODULE_PATH;
    static constexpr const char* LAYOUT = "phz.layout.layout_error_panel";
    static constexpr float ROW_WIDTH = 870.f;
    static constexpr int FONT_SIZE = 20;

    DebugPanel();
    static void registerClass();

    // Appends one row per text; texts given before the layout is in place wait for it.
    void updateList(const std::vector<std::string>& texts);
    // Shows exactly these texts, so that a panel handed the whole list again shows no row twice.
    void showList(const std::vector<std::string>& texts) override;
    std::size_t rowCount() const;

protected:
    void onLoad() override;

private:
    void addRows();

    std::vector<std::string> pending_;
    bool loaded_ = false;
};
