/*
 * Runs the merge dialog: it lays out cost and gain tiles for a recipe, lets the player set how
 * many merges to make, and sends the request to ItemController. The all button and the edit box
 * both go through setAmount, which updates the box, the tiles and the choice between the live and
 * the grey button together. The tiles are owned by the layout's nodes, while costItem_ and
 * gainItem_ merely point at them. Pressing a tile opens one shared description bubble, sized anew
 * each time from the size onLoad saved.
 */
#include "lobby/views/panel/bag/MergeItemPanel.h"

#include <algorithm>
#include <limits>

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/bag/MergeCostItem.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MergeItemPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.clearMask = true;
    return options;
}

// Layout node names for one side of the recipe: with one entry, with two, and with more.
struct Holders {
    const char* one;
    const char* two;
    const char* list;
};

constexpr Holders kCostHolders{"one_item", "double_item", "cost_list"};
constexpr Holders kGainHolders{"one_merge_item", "double_merge_item", "gain_list"};

}  // namespace

MergeItemPanel::MergeItemPanel(Json args) : BasePanel("MergeItemPanel", optionsFor()), data_(std::move(args)) {}

void MergeItemPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MergeItemPanel>(args);
    });
}

eng::EditBox* MergeItemPanel::edit() const {
    return layout() ? dynamic_cast<eng::EditBox*>(layout()->getChildByName("edit_number")) : nullptr;
}

void MergeItemPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* label = root->getChildByName("prop_info")) {
        originInfoLabelPos_ = label->getPosition();
        label->setVisible(false);
    }
    if (eng::Node* bubble = root->getChildByName("info_bg")) {
        // Saved before the bubble is first shown, since showBubble changes both and starts over
        // from these values.
        originInfoBgPos_ = bubble->getPosition();
        originInfoBgSize_ = bubble->getContentSize();
        bubble->setVisible(false);
    }
    if (eng::EditBox* box = edit()) {
        box->setText("1");
        box->addEventListener([this](eng::EditBox&, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED) takeTyped();
        });
    }
    placeTiles(data_.getCostList(), true);
    placeTiles(data_.getGainList(), false);
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    BagViewUtils::onClick(root, "all_button", [this] { setAmount(getMostAmount()); });
    BagViewUtils::onClick(root, "btn_grey", [] { DisplayUtils::showToast("合成道具不足"); });
    BagViewUtils::onClick(root, "btn", [this] {
        // A tap during editing sends the last accepted amount, never the raw text.
        ItemController::getInstance().mergeItem(&data_, static_cast<double>(amount_));
    });
    updateStatus(1);
}

// One entry goes to the single holder, two to the pair and more to the grid list; with no entries
// all three stay hidden. A tile whose holder is missing is discarded and gets neither amount
// updates nor a bubble.
void MergeItemPanel::placeTiles(const Json& entries, bool cost) {
    eng::Node* root = layout();
    const Holders& holders = cost ? kCostHolders : kGainHolders;
    std::vector<MergeCostItem*>& tiles = cost ? costItem_ : gainItem_;
    eng::Node* one = root->getChildByName(holders.one);
    eng::Node* two = root->getChildByName(holders.two);
    auto* list = dynamic_cast<eng::ListView*>(root->getChildByName(holders.list));
    if (one) one->setVisible(entries.size() == 1);
    if (two) two->setVisible(entries.size() == 2);
    if (list) {
        list->setVisible(entries.size() > 2);
        list->setLayoutType(eng::Layout::Type::GRID);
        list->setRowCount(2);
        list->setBounceEnabled(true);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        auto tile = std::make_unique<MergeCostItem>(entries[i], cost);
        MergeCostItem* placed = nullptr;
        if (entries.size() == 1 && one) {
            placed = &static_cast<MergeCostItem&>(one->addChild(std::move(tile)));
        } else if (entries.size() == 2 && two) {
            // The positions lie 210 apart, which leaves 30 between two tiles 180 wide.
            tile->setPosition(i == 0 ? -125.f : 85.f, 0);
            placed = &static_cast<MergeCostItem&>(two->addChild(std::move(tile)));
        } else if (entries.size() > 2 && list) {
            ListItemExtend::extend(*tile, ListItemExtend::GRID);
            // Widens the tile to 205 but keeps its height, which is larger for a two-line name.
            tile->setContentSize({MergeCostItem::WIDTH + 25, tile->getContentSize().height});
            placed = &static_cast<MergeCostItem&>(list->pushBackCustomItem(std::move(tile)));
        }
        if (!placed) continue;
        tiles.push_back(placed);
        addBubble(*placed, cost);
    }
}

// The handler refers to the tile it is registered on. moves_ is shared by all tiles and restarts
// at 0 with each bubble shown.
void MergeItemPanel::addBubble(MergeCostItem& tile, bool cost) {
    NodeEx::registerScriptTouchFunc(tile, [this, &tile, cost](const std::string& phase, float, float) {
        if (phase == "began") {
            showBubble(tile, cost);
            return true;
        }
        // A finger that wanders hides the bubble after five moves; a release always does.
        if (phase == "moved" && ++moves_ < 5) return false;
        hideBubble();
        return false;
    });
}

void MergeItemPanel::showBubble(MergeCostItem& tile, bool cost) {
    eng::Node* root = layout();
    auto* label = dynamic_cast<eng::Label*>(root->getChildByName("prop_info"));
    eng::Node* bubble = root->getChildByName("info_bg");
    if (!label || !bubble) return;
    moves_ = 0;
    label->setPosition(originInfoLabelPos_);
    bubble->setPosition(originInfoBgPos_);
    bubble->setContentSize(originInfoBgSize_);
    label->setString(tile.getData().getItemDesc());
    const float height = label->getContentSize().height;
    // Takes 35.28 for the first line and 28 for each further one: a height of 175.28 is 6 lines.
    const float lines = (height - 35.28f) / 28 + 1;
    float drop = 0;
    eng::Size size = originInfoBgSize_;
    if (lines > 4) {
        // Four lines (119.28) fit the saved size. Six need 56 more, and the bottom drops by half
        // of that, 28, so the bubble grows equally up and down.
        drop = (lines - 4) * 14;
        size.height += height - 119.28f;
    }
    bubble->setContentSize(size);
    // Tiles sit in different holders, and those in a list may be scrolled, so the spot goes
    // through world space into the root's own.
    const eng::Vec2 at = root->convertToNodeSpace(tile.convertToWorldSpace({0, 0}));
    const eng::Vec2 spot{at.x + tile.getContentSize().width / 2, at.y + tile.getContentSize().height / 2 + 1};
    // The bubble opens towards the middle: right of a cost tile, left of a gain tile.
    const float left = cost ? spot.x + 20 : spot.x - size.width;
    const float bottom = spot.y + (cost ? 40.f : 30.f) - drop;
    const eng::Vec2 anchor = bubble->getAnchorPoint();
    // setPosition places the anchor point, so the anchor's share of the size is added to the
    // wanted corner: width 300 with anchor 0.5 adds 150.
    bubble->setPosition(left + anchor.x * size.width, bottom + anchor.y * size.height);
    label->setPosition(left + size.width / 2, bottom + size.height / 2);
    bubble->setVisible(true);
    label->setVisible(true);
}

void MergeItemPanel::hideBubble() {
    BagViewUtils::show(layout(), "prop_info", false);
    BagViewUtils::show(layout(), "info_bg", false);
}

// The scarcest cost decides: 10 held at 3 each allows 3, 4 held at 2 each allows 2, so the answer
// is 2. Entries without a whole id and a positive whole amount are passed over, which also avoids
// dividing by zero. With nothing to limit it, or too little for one merge, it returns 1.
int64_t MergeItemPanel::getMostAmount() const {
    ItemController& store = ItemController::getInstance();
    int64_t most = std::numeric_limits<int64_t>::max();
    for (const Json& cost : data_.getCostList()) {
        const Json& num = cost.is_object() ? cost.value("num", Json()) : Json();
        const Json& id = cost.is_object() ? cost.value("itemId", Json()) : Json();
        if (!num.is_number_integer() || num.get<int64_t>() <= 0 || !id.is_number_integer()) continue;
        most = std::min(most, store.getItemCount(id.get<int>()) / num.get<int64_t>());
    }
    return most == std::numeric_limits<int64_t>::max() || most <= 0 ? 1 : most;
}

void MergeItemPanel::takeTyped() {
    eng::EditBox* box = edit();
    if (!box) return;
    const std::optional<int64_t> typed = BagViewUtils::wholeAmount(box->getText());
    // Text that is no number, or is below 1, brings back the last amount. There is no upper cap: a
    // larger amount is accepted and left to updateStatus.
    setAmount(typed && *typed >= 1 ? *typed : amount_);
}

void MergeItemPanel::setAmount(int64_t amount) {
    amount_ = amount;
    if (eng::EditBox* box = edit()) box->setText(std::to_string(amount));
    for (MergeCostItem* tile : costItem_) tile->updateItemNumberLabel(amount);
    for (MergeCostItem* tile : gainItem_) tile->updateItemNumberLabel(amount);
    updateStatus(amount);
}

// Exactly one of the two buttons shows, so a tap with too few items meets the grey one's toast
// instead of mergeItem.
void MergeItemPanel::updateStatus(int64_t amount) {
    const bool enough = ItemController::getInstance().checkMergeEnough(&data_, amount);
    BagViewUtils::show(layout(), "btn", enough);
    BagViewUtils::show(layout(), "btn_grey", !enough);
}
