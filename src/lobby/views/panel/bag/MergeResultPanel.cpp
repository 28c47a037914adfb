/*
 * Shows the item amounts of a merge as rows of tiles on a recycling list. The subclass supplies
 * the factory that makes the tiles; onLoad gives the list one callback to create a tile and
 * another to fill and place it, and hands over the entries last, once both are set.
 */
#include "lobby/views/panel/bag/MergeResultPanel.h"

#include <algorithm>

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/component/AsynListView.h"
#include "core/manager/PanelManager.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/bag/MergeResultItem.h"

namespace {

PanelOptions optionsFor(const std::string& layoutPath) {
    PanelOptions options;
    options.layoutPath = layoutPath;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

constexpr int kPerRow = 4;

}  // namespace

// Anything but an array becomes an empty array, so onLoad can count and bind the entries without
// checking them.
MergeResultPanel::MergeResultPanel(std::string clsName, const std::string& layoutPath, Json itemList, MakeTile makeTile)
    : BasePanel(std::move(clsName), optionsFor(layoutPath)),
      itemList_(itemList.is_array() ? std::move(itemList) : Json::array()),
      makeTile_(std::move(makeTile)) {}

void MergeResultPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "btn_ok", [this] { destroy(); });
    eng::Node* holder = root->getChildByName("list");
    if (!holder) return;
    auto list = std::make_unique<AsynListView>(eng::Size{LIST_WIDTH, LIST_HEIGHT});
    list->setItemSize({LIST_WIDTH, MergeResultItem::HEIGHT});
    list->setRowCount(kPerRow);
    list->setDirection(AsynListView::Direction::VERTICAL);
    list->setBounceable(false);
    list->setCreateItemFunc([this](const Json&, int) -> std::unique_ptr<eng::Node> { return makeTile_(); });
    // Only the first row decides the margin: 2 entries give (900 - 400) / 2 = 250, and 4 or more
    // give 50.
    const float shown = static_cast<float>(std::min<size_t>(itemList_.size(), kPerRow));
    const float margin = (LIST_WIDTH - MergeResultItem::WIDTH * shown) / 2;
    list->setItemAddFunc([margin](eng::Node& item, const Json& entry, int, int column) {
        // The cast holds because makeTile_ can only return a MergeResultItem.
        auto& tile = static_cast<MergeResultItem&>(item);
        tile.updateData(ItemController::getInstance().getItemDataByInfo(entry));
        // Every row's columns line up under the first row's, centred on the whole list.
        tile.setPosition(margin + MergeResultItem::WIDTH / 2 + MergeResultItem::WIDTH * static_cast<float>(column - 1),
                         MergeResultItem::HEIGHT / 2);
    });
    // The holder takes ownership of the list; list_ only points to it.
    list_ = &static_cast<AsynListView&>(holder->addChild(std::move(list), 0, "listView"));
    list_->resetData(itemList_);
}
