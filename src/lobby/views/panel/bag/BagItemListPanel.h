#pragma once

#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ItemData;

namespace eng {
class ListView;
}

// A bag dialog about one held item, named by {itemId, userGoodsId}: a close button and a list
// that is built on load and again whenever the store refreshes the dialog by its class name.
// Subclasses fill the list. Main thread only.
class BagItemListPanel : public BasePanel {
public:
    BagItemListPanel(std::string clsName, std::string layoutPath, Json key);
    ~BagItemListPanel() override;

    void updateItemList();
    // The item the dialog is about; nullptr once the store no longer holds it.
    ItemData* getData() const;

protected:
    void onLoad() override;
    const Json& key() const { return key_; }
    // Fills `list` afresh (its old rows are the subclass's to remove).
    virtual void fillList(eng::ListView& list) = 0;

private:
    Json key_;
};
