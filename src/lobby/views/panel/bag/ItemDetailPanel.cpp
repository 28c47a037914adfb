/*
 * Shows one item found by its stored key and decides which actions it offers. Loading fills the
 * texts, picks and places the buttons, binds them, and then starts the timer and the change
 * listener. After that only the amount and the remaining time are updated; the button choice is
 * made once, on load. Taps look the record up again instead of keeping a pointer from load time.
 */
#include "lobby/views/panel/bag/ItemDetailPanel.h"

#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "record/Record.h"

namespace {

constexpr const char* kSlots[] = {"btn_use", "btn_merge", "btn_recycle"};

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ItemDetailPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

// key_ is declared before showReal_ and so is initialised first; showReal_ reads from it, as args
// has been moved away.
ItemDetailPanel::ItemDetailPanel(Json args)
    : BasePanel("ItemDetailPanel", optionsFor()), key_(std::move(args)), showReal_(Record::boolean(key_, "showReal")) {}

void ItemDetailPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<ItemDetailPanel>(args);
    });
}

ItemData* ItemDetailPanel::getData() const {
    return BagViewUtils::itemOf(key_);
}

std::string ItemDetailPanel::tag() const {
    return "ItemDetailPanel" + std::to_string(key_.value("itemId", 0));
}

void ItemDetailPanel::onLoad() {
    eng::Node* root = layout();
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    ItemData* item = getData();
    // The close button is bound before this check, so a dialog whose record is gone can still be
    // closed.
    if (!root || !item) return;
    BagViewUtils::setIcon(root, "icon", item->getItemId(), 128);
    BagViewUtils::setText(root, "txt_name", item->getItemName());
    BagViewUtils::setText(root, "txt_desc", item->getItemDesc());
    updateCount();
    decideButtons(*item);
    ItemController& store = ItemController::getInstance();
    // The captured reference names the controller's singleton, not a local object, so it stays
    // usable after onLoad returns.
    BagViewUtils::onClick(root, "btn_use", [this, &store] { store.useItem(getData(), {{"isUseAttired", true}}); });
    BagViewUtils::onClick(root, "btn_merge", [this, &store] { store.openMergeList(getData()); });
    BagViewUtils::onClick(root, "btn_recycle", [this, &store] { store.openRecyclePanel(getData()); });
    updateTime();
    NodeEx::schedule(
        *this, [this] { updateTime(); }, 1.f);
    EventUtils::registeEventListener(tag(), ItemController::ITEM_CHANGE + std::to_string(item->getItemId()),
                                     [this](Json&) { updateCount(); });
}

void ItemDetailPanel::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void ItemDetailPanel::decideButtons(ItemData& item) {
    eng::Node* root = layout();
    bool recyclable = item.isCanRecycle();
    bool usable = item.isCanUse() || item.isCanEquip();
    // For attire, owning the cosmetic forever decides between the two actions: if it is owned
    // forever, the item can be recycled but not used; otherwise it can be used but not recycled.
    if (item.isAttried()) {
        const bool forever = AttiredController::getInstance().checkIsForever(item.getAttiredId());
        recyclable = recyclable && forever;
        usable = usable && !forever;
    }
    BagViewUtils::show(root, "txt_recycle", recyclable || item.isMonthCard());
    // The month card's text takes precedence over the recycle price, since both are written to the
    // same label.
    if (item.isMonthCard()) {
        BagViewUtils::setText(root, "txt_recycle", item.getMonthDesc());
    } else if (recyclable) {
        const std::unique_ptr<ItemData> price = ItemController::getInstance().getItemDataByInfo(item.getRecycleInfo());
        BagViewUtils::setText(root, "txt_recycle",
                              "回收价格：" + std::to_string(price->getCount()) + price->getItemName());
    }
    // Only the caption changes for equipment; the button and its tap handler are the same as for
    // use.
    if (item.isCanEquip()) BagViewUtils::setText(root, "btn_use/txt", "装 备");
    // The order of these pushes sets the order of the buttons, and there are never more entries
    // than the three slots.
    std::vector<const char*> shown;
    if (usable) shown.push_back("btn_use");
    if (item.isShowMerge()) shown.push_back("btn_merge");
    if (recyclable) shown.push_back("btn_recycle");
    packButtons(shown);
}

// The shown buttons take the slots from the right in the order use, merge, recycle, so a lone
// button stands where the use button stands.
void ItemDetailPanel::packButtons(const std::vector<const char*>& shown) {
    eng::Node* root = layout();
    std::vector<eng::Vec2> slots;
    // Records the places and hides the buttons before any is moved. The buttons must still stand
    // where the layout put them, because their current positions are taken as the slots.
    for (const char* name : kSlots) {
        eng::Node* node = root->getChildByName(name);
        slots.push_back(node ? node->getPosition() : eng::Vec2{});
        if (node) node->setVisible(false);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        eng::Node* node = root->getChildByName(shown[i]);
        if (!node) continue;
        // With merge and recycle shown, merge moves to the use button's place and recycle to the
        // merge button's place.
        node->setPosition(slots[i]);
        node->setVisible(true);
    }
}

void ItemDetailPanel::updateCount() {
    const ItemData* item = getData();
    if (!item) return;
    // showReal_ selects the instance's own amount, matching the instance tile that opened the
    // dialog.
    BagViewUtils::setText(layout(), "txt_count",
                          "数量：" + std::to_string(showReal_ ? item->getRealCount() : item->getCount()));
}

void ItemDetailPanel::updateTime() {
    const ItemData* item = getData();
    // Clears the text once the record is gone, so no outdated time remains.
    BagViewUtils::setText(layout(), "txt_time", item ? item->getLeftTimeDesc() : std::string());
}
