/*
 * Leads the player through received rewards one page at a time. The constructor sorts the amounts
 * and lays out the pages, onLoad() creates the scroll list before it draws the first page, and a
 * confirm or use tap calls drawPage() again until the summary is up. drawPage() puts the chosen
 * amounts in shown_, which refreshCells() turns into cells. A lone reward has no pages, so its
 * first tap closes the dialog.
 */
#include "common/views/panel/getReward/CommonGetRewardPanel.h"

#include <algorithm>

#include "common/config/ResConfig.h"
#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "common/views/panel/getReward/CommonRewardItem.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ScrollView.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_common_get_reward";
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.singleton = true;
    return options;
}

}  // namespace

CommonGetRewardPanel::CommonGetRewardPanel(const Json& args)
    : BasePanel("CommonGetRewardPanel", optionsFor()),
      rewards_(ItemController::getInstance().sortItemList(Record::list(args, "rewards"))),
      configs_(Record::list(args, "itemConfList")) {
    // Three rewards give four pages: one per amount, then the whole list. A single amount is
    // wrapped in an array so that every page has the same shape. pointer_ counts from 1 and names
    // the next page to draw. An empty list gives one empty summary page.
    if (rewards_.size() != 1) {
        for (const Json& amount : rewards_) pages_.push_back(Json::array({amount}));
        pages_.push_back(rewards_);
        pointer_ = 1;
    }
}

void CommonGetRewardPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& record) -> std::unique_ptr<BasePanel> {
        return std::make_unique<CommonGetRewardPanel>(record);
    });
}

void CommonGetRewardPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* holder = root->getChildByName("list")) {
        auto list = std::make_unique<eng::ScrollView>();
        list->setContentSize({LIST_WIDTH, LIST_HEIGHT});
        list->setDirection(eng::ScrollView::Direction::VERTICAL);
        list->setBounceEnabled(false);
        list_ = &static_cast<eng::ScrollView&>(holder->addChild(std::move(list), 0, "listView"));
    }
    // Both rows have a button named btn_ok, so the row is looked up first. A missing row or button
    // is skipped.
    auto bind = [root](const char* row, const char* button, std::function<void()> fn) {
        eng::Node* holder = root->getChildByName(row);
        eng::Node* node = holder ? holder->getChildByName(button) : nullptr;
        if (node) NodeEx::addNodeClick(*node, std::move(fn));
    };
    bind("one_button", "btn_ok", [this] { destroy(); });
    bind("three_buttons", "btn_ok", [this] { onConfirm(); });
    bind("three_buttons", "btn_use", [this] { onUse(); });
    drawPage();
}

bool CommonGetRewardPanel::isTimedAttire(const Json& amount) const {
    std::unique_ptr<ItemData> item = ItemController::getInstance().getItemDataByInfo(amount);
    return item->isAttried() && !AttiredController::getInstance().checkIsForever(item->getAttiredId());
}

void CommonGetRewardPanel::drawPage() {
    attiredPage_ = false;
    if (pages_.empty()) {
        shown_ = rewards_;
        showButtons(ItemController::getInstance().getItemDataByInfo(rewards_[0])->isAttried());
    } else if (pointer_ < pages_.size()) {
        const Json& page = pages_[pointer_ - 1];
        // The first amount that is not a timed attire ends the single pages, so timed attires get
        // theirs only while they lead the sorted list. With four pages and pointer_ at 2, pointer_
        // jumps to 4 and the repeated call takes the summary branch, so the recursion is one level
        // deep.
        if (!isTimedAttire(page[0])) {
            pointer_ = pages_.size();
            drawPage();
            return;
        }
        shown_ = page;
        showButtons(true);
        ++pointer_;
        attiredPage_ = true;
    } else {
        shown_ = rewards_;
        showButtons(false);
    }
    refreshCells();
}

void CommonGetRewardPanel::showButtons(bool twoButtons) {
    eng::Node* root = layout();
    if (eng::Node* two = root->getChildByName("three_buttons")) two->setVisible(twoButtons);
    if (eng::Node* one = root->getChildByName("one_button")) one->setVisible(!twoButtons);
}

void CommonGetRewardPanel::refreshCells() {
    if (!list_) return;
    eng::Node& inner = list_->getInnerContainer();
    inner.removeAllChildren();
    const size_t n = shown_.size();
    // Rounds up: six cells need (6 + 3) / 4 = 2 rows, 460 high, while a single row keeps the
    // list's own 300.
    const size_t rows = (n + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    const float height = std::max(LIST_HEIGHT, CELL_HEIGHT * static_cast<float>(rows));
    list_->setInnerContainerSize({LIST_WIDTH, height});
    // Centres a short row: two cells leave (900 - 400) / 2 = 250 on each side, four or more leave
    // 50.
    const float margin = (LIST_WIDTH - CELL_WIDTH * static_cast<float>(std::min<size_t>(n, CELLS_PER_ROW))) / 2;
    for (size_t i = 0; i < n; ++i) {
        auto cell = std::make_unique<CommonRewardItem>();
        cell->updateData(ItemController::getInstance().getItemDataByInfo(shown_[i]));
        const float column = static_cast<float>(i % CELLS_PER_ROW);
        const float row = static_cast<float>(i / CELLS_PER_ROW);
        // The first row hangs from the top edge. In a container 460 high, cell 5 (column 1, row 1)
        // lands at x 350, y 115.
        cell->setPosition(
            {margin + CELL_WIDTH / 2 + CELL_WIDTH * column, height - CELL_HEIGHT / 2 - CELL_HEIGHT * row});
        inner.addChild(std::move(cell), 0, "cell" + std::to_string(i));
    }
}

void CommonGetRewardPanel::onConfirm() {
    if (rewards_.size() == 1) {
        destroy();
        return;
    }
    drawPage();
}

void CommonGetRewardPanel::onUse() {
    // An offer page shows one amount, so the first entry is the attire to wear. The page moves on
    // even when the item cannot be used.
    if (!shown_.empty()) {
        std::unique_ptr<ItemData> item = ItemController::getInstance().getItemDataByInfo(shown_[0]);
        if (item->isCanUse()) ItemController::getInstance().useItem(item.get(), {{"isUseAttired", true}});
    }
    onConfirm();
}
