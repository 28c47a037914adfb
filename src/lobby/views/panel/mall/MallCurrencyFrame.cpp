/*
 * Lays out one MallCurrencyCmp per item id inside a child node named row, which the constructor
 * creates and the first load fills. An empty id list leaves the row bare.
 */
#include "lobby/views/panel/mall/MallCurrencyFrame.h"

#include <memory>

#include "lobby/views/panel/mall/MallCurrencyCmp.h"

MallCurrencyFrame::MallCurrencyFrame(eng::Size size, std::vector<int> itemIds, bool showAdd)
    : BaseNode("MallCurrencyFrame"), itemIds_(std::move(itemIds)), showAdd_(showAdd) {
    setAnchorPoint({0, 0});
    setContentSize(size);
    auto row = std::make_unique<eng::Widget>();
    row->setAnchorPoint({0, 0});
    row->setContentSize(size);
    row->setPosition(0, ROW_LIFT);
    addChild(std::move(row), 0, "row");
}

void MallCurrencyFrame::onLoad() {
    if (built_) return;
    built_ = true;
    initItems();
}

void MallCurrencyFrame::initItems() {
    eng::Node* row = getChildByName("row");
    if (!row || itemIds_.empty()) return;
    float right = row->getContentSize().width;
    for (int id : itemIds_) {
        auto cell = std::make_unique<MallCurrencyCmp>(id, showAdd_);
        // The margin is taken off before each cell: in a row 640 wide the first cell goes to x
        // 430, the second to 220.
        right -= CELL_MARGIN + MallCurrencyCmp::WIDTH;
        cell->setPosition(right, 0);
        row->addChild(std::move(cell), 0, "cell" + std::to_string(id));
    }
}
