#pragma once

#include <vector>

#include "core/view/BasePanel.h"

class ItemData;

// The bag: the player's items as the item store lists them, listed again whenever the store
// refreshes the open bag.
class BagPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.BagPanel";

    BagPanel();
    ~BagPanel() override;
    static void registerClass();

    void updateItemList();
    const std::vector<ItemData*>& getShownItems() const { return shown_; }

private:
    std::vector<ItemData*> shown_;
};
