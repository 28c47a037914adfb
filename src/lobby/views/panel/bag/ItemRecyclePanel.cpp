/*
 * Lets the player choose how many of an item to sell back and shows what that brings in. The all
 * button, the edit box and the first load end in updateRecycle, which limits recycleCount_ and
 * rewrites the box and the price. The sell button sends recycleCount_ to ItemController. The item
 * is looked up by its key at each use instead of being held, so its amount is current.
 */
#include "lobby/views/panel/bag/ItemRecyclePanel.h"

#include <algorithm>

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/EditBox.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ItemRecyclePanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

// key_ is set before the body runs, which the lookup needs. When no item matches, gainData_ stays
// null and updateRecycle leaves the price text alone.
ItemRecyclePanel::ItemRecyclePanel(Json args) : BasePanel("ItemRecyclePanel", optionsFor()), key_(std::move(args)) {
    if (const ItemData* item = getItemData()) {
        gainData_ = ItemController::getInstance().getItemDataByInfo(item->getRecycleInfo());
    }
}

// Defined here, where ItemData is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
ItemRecyclePanel::~ItemRecyclePanel() = default;

void ItemRecyclePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<ItemRecyclePanel>(args);
    });
}

ItemData* ItemRecyclePanel::getItemData() const {
    return BagViewUtils::itemOf(key_);
}

void ItemRecyclePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    BagViewUtils::onClick(
        root, "btn_all",
        [this] {
            if (const ItemData* item = getItemData()) recycleCount_ = item->getCount();
            updateRecycle();
        },
        true);
    BagViewUtils::onClick(root, "btn", [this] {
        // A tap while the box is still being edited takes what stands in it first.
        if (auto* edit = dynamic_cast<eng::EditBox*>(layout()->getChildByName("edit")); edit && edit->isEditing()) {
            takeTyped();
        }
        ItemController::getInstance().recycleItem(getItemData(), static_cast<double>(recycleCount_));
    });
    if (auto* edit = dynamic_cast<eng::EditBox*>(root->getChildByName("edit"))) {
        edit->addEventListener([this](eng::EditBox&, eng::EditBox::EventType type) {
            // One edit may raise both events; the second pass just reads back the number the first
            // one wrote.
            if (type == eng::EditBox::EventType::RETURN || type == eng::EditBox::EventType::ENDED) takeTyped();
        });
    }
    updateRecycle();
}

void ItemRecyclePanel::takeTyped() {
    auto* edit = dynamic_cast<eng::EditBox*>(layout()->getChildByName("edit"));
    if (!edit) return;
    if (const std::optional<int64_t> typed = BagViewUtils::wholeAmount(edit->getText())) recycleCount_ = *typed;
    updateRecycle();
}

// Keeps the amount within 1 and the amount held, and shows it with its price.
void ItemRecyclePanel::updateRecycle() {
    const ItemData* item = getItemData();
    const int64_t held = item ? item->getCount() : 0;
    // With 5 held, 9 becomes 5 and 0 becomes 1. The max is applied last, so with none held the
    // amount is 1, not 0.
    recycleCount_ = std::max<int64_t>(1, std::min(recycleCount_, held));
    eng::Node* root = layout();
    if (auto* edit = dynamic_cast<eng::EditBox*>(root->getChildByName("edit"))) {
        edit->setText(std::to_string(recycleCount_));
    }
    if (gainData_) {
        // A gain of 20 each at amount 3 shows 60 followed by the gained item's name.
        BagViewUtils::setText(root, "txt_price",
                              std::to_string(gainData_->getCount() * recycleCount_) + gainData_->getItemName());
    }
}
