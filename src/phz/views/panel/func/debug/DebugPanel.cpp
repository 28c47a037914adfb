/*
 * Turns error texts into rows of a list view inside the panel's layout. Texts first go into a
 * pending queue, and addRows moves the queue into the list in one go, once loading has finished
 * and the list is found. onLoad sets the loaded flag before it draws, so texts queued earlier
 * appear then.
 */
#include "phz/views/panel/func/debug/DebugPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = DebugPanel::LAYOUT;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

eng::ListView* listOf(eng::Node* root) {
    return root ? dynamic_cast<eng::ListView*>(root->getChildByPath("bg/errorbox")) : nullptr;
}

// A row: the wrapped text, black, growing in height, inside a list item of its size.
std::unique_ptr<eng::Node> row(const std::string& text) {
    auto label = eng::Label::createWithSystemFont(*eng::Director::getInstance(), text, "", DebugPanel::FONT_SIZE);
    // The width is fixed and the height of 0 leaves the vertical size open, so a long text wraps
    // at 870 and grows downwards.
    label->setDimensions(DebugPanel::ROW_WIDTH, 0);
    label->enableWrap(true);
    label->setOverflow(eng::LabelOverflow::ResizeHeight);
    label->setTextColor({0, 0, 0, 255});
    label->setAnchorPoint({0, 0});
    auto item = std::make_unique<eng::Widget>();
    // Must follow the wrap settings above, because the item takes over the label's size as it
    // stands here.
    item->setContentSize(label->getContentSize());
    item->addChild(std::move(label));
    return item;
}

}  // namespace

DebugPanel::DebugPanel() : BasePanel("DebugPanel", options()) {}

void DebugPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<DebugPanel>(); });
}

void DebugPanel::onLoad() {
    eng::Node* root = layout();
    if (eng::Node* close = root ? root->getChildByPath("bg/btn_close") : nullptr)
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    loaded_ = true;
    addRows();
}

void DebugPanel::updateList(const std::vector<std::string>& texts) {
    pending_.insert(pending_.end(), texts.begin(), texts.end());
    if (loaded_) addRows();
}

void DebugPanel::showList(const std::vector<std::string>& texts) {
    // Drops queued texts as well as drawn rows; otherwise texts still waiting would show up ahead
    // of the new list.
    pending_.clear();
    if (eng::ListView* list = listOf(layout())) list->removeAllItems();
    updateList(texts);
}

std::size_t DebugPanel::rowCount() const {
    eng::ListView* list = listOf(layout());
    return list ? list->getItems().size() : 0;
}

void DebugPanel::addRows() {
    eng::ListView* list = listOf(layout());
    // Without a list the queue is kept, so a later call can still draw it.
    if (!list) return;
    for (const std::string& text : pending_) list->pushBackCustomItem(row(text));
    pending_.clear();
    list->doLayout();
}
