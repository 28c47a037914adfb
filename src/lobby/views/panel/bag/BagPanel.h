#pragma once

#include <vector>

#include "core/view/BasePanel.h"

class ItemData;

// The bag: one tile per item the store lists, four a row, and the empty-bag picture when it
// lists none. Built again whenever the store refreshes the open bag.
class BagPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.BagPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_panel";

    BagPanel();
    ~BagPanel() override;
    static void registerClass();

    void updateItemList();
    const std::vector<ItemData*>& getShownItems() const { return shown_; }

protected:
    void onLoad() override;

private:
    std::vector<ItemData*> shown_;
};
