/*
 * Shows a list of texts in a box placed from the caller's arguments and reports the one picked.
 * The constructor turns the JSON into plain members, onLoad sizes the box, builds the list view
 * and starts the opening animation, and fillList adds a row per text. Each row keeps a pointer
 * back to the panel and calls choose, which passes the text on and closes the panel. The callback
 * has to be set before a pick for the text to reach anyone.
 */
#include "lobby/views/panel/bag/ItemDropDownListPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/actions/EaseAction.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/ItemDropDownListItem.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ItemDropDownListPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.clearMask = true;
    options.shadowClose = true;
    return options;
}

// Positions and sizes are floats on the engine side.
float floatOf(const Json& args, const char* key, float fallback) {
    return static_cast<float>(Record::number(args, key, fallback));
}

// Entries that are not strings are skipped, so ["a", 5, "b"] gives two rows.
std::vector<std::string> textsOf(const Json& args) {
    std::vector<std::string> texts;
    for (const Json& entry : Record::list(args, "list")) {
        if (entry.is_string()) texts.push_back(entry.get<std::string>());
    }
    return texts;
}

}  // namespace

ItemDropDownListPanel::ItemDropDownListPanel(const Json& args)
    : BasePanel("ItemDropDownListPanel", optionsFor()),
      pos_{floatOf(args, "x", 0), floatOf(args, "y", 0)},
      contentSize_{floatOf(args, "w", 0), floatOf(args, "h", 255)},
      itemList_(textsOf(args)) {
    isShadowClose = true;
    _hidePanelAni = true;  // it has an opening of its own
}

void ItemDropDownListPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<ItemDropDownListPanel>(args);
    });
}

void ItemDropDownListPanel::onLoad() {
    eng::Node* root = layout();
    eng::Node* bg = root ? root->getChildByName("bg") : nullptr;
    if (!bg) return;
    bg->setContentSize(contentSize_);
    const eng::Vec2 place{pos_.x + 36, pos_.y - 32};
    if (eng::Node* holder = bg->getChildByName("list")) {
        holder->setContentSize(contentSize_);
        auto list = std::make_unique<eng::ListView>();
        list->setDirection(eng::ScrollView::Direction::VERTICAL);
        list->setContentSize(contentSize_);
        list->setAnchorPoint({0, 0});
        list->setBounceEnabled(false);
        list->setGravity(eng::ListView::Gravity::CENTER_HORIZONTAL);
        // The holder owns the list view; list_ only points at it and must be set before fillList,
        // which adds the rows through it.
        list_ = &static_cast<eng::ListView&>(holder->addChild(std::move(list), 0, "listView"));
        fillList();
    }
    // For an anchor at (100, 300) the box starts at (146, 278) with scale 0 and settles at (136,
    // 268).
    bg->setPosition({place.x + 10, place.y + 10});
    bg->setScale(0);
    bg->runAction(eng::Sequence::create(
        std::make_unique<eng::MoveTo>(0.17f, place),
        std::make_unique<eng::EaseAction>(std::make_unique<eng::ScaleTo>(0.5f, 1.f), eng::Ease::ElasticOut, 0.98f)));
}

void ItemDropDownListPanel::fillList() {
    for (size_t i = 0; i < itemList_.size(); ++i) {
        auto row = std::make_unique<ItemDropDownListItem>(*this, itemList_[i]);
        row->updateData(itemList_[i], static_cast<int>(i) + 1);
        list_->pushBackCustomItem(std::move(row));
    }
}

// `text` may refer to the row's own string, and the row goes with the panel, so the callback runs
// before destroy. With no callback set the panel just closes.
void ItemDropDownListPanel::choose(const std::string& text) {
    if (callback_) callback_(text);
    destroy();
}
