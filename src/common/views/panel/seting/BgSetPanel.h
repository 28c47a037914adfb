#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class BgSetItem;

// The table-cloth chooser: the cloths the player owns for the table type, three a row, the
// worn one marked. A tap asks the attire controller to wear the tapped cloth; the chooser
// closes once the controller announces a worn cloth of its table type, and stays open with no
// cell marked when the server refuses. Opens over a settings dialog, whose mask stays.
class BgSetPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.seting.BgSetPanel";
    static constexpr const char* LAYOUT_PATH = "common.layout.layout_background_panel";
    static constexpr int ROW_COUNT = 3;
    static constexpr float CELL_GAP = 20;
    static constexpr float CELL_PADDING = 12;

    // `args`: {tableType}.
    explicit BgSetPanel(const Json& args);
    static void registerClass();

    const std::vector<BgSetItem*>& getItems() const { return items_; }
    BgSetItem* getCurrent() const { return current_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void fillList();
    void choose(BgSetItem& cell);
    void onAttiredDesk(const Json& event);

    int tableType_;
    std::vector<BgSetItem*> items_;
    BgSetItem* current_ = nullptr;
};
