/*
 * Draws one choice of the drop list and passes its tap to the owner. Every change of selection
 * goes through `refresh`, which derives the row's whole look from `selected_` and the entry.
 */
#include "lobby/views/panel/roomRecord/SelectGameItem.h"

#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/views/common/LobbyPicture.h"

namespace {

const eng::Color3B kHighlight{187, 54, 21};
const eng::Color3B kPlain{255, 255, 255};

}  // namespace

SelectGameItem::SelectGameItem(Json entry, Callback callback)
    : BaseNode("SelectGameItem", LAYOUT_PATH), data_(std::move(entry)), callback_(std::move(callback)) {
    setContentSize({WIDTH, HEIGHT});
}

void SelectGameItem::onLoad() {
    if (eng::Node* item = layout() ? layout()->getChildByName("item") : nullptr) {
        NodeEx::addNodeClick(*item, [this] {
            // The row highlights itself before the callback runs, so the owner receives it already
            // selected.
            select(true);
            if (callback_) tryCall(callback_, *this);
        });
    }
    // A selection made before loading is kept in `selected_` and drawn here at the latest.
    refresh();
}

void SelectGameItem::select(bool selected) {
    selected_ = selected;
    refresh();
}

void SelectGameItem::refresh() {
    eng::Node* item = layout() ? layout()->getChildByName("item") : nullptr;
    if (!item) return;
    // Background and separator line exclude each other: a selected row shows the first, a plain
    // row the second.
    if (eng::Node* back = item->getChildByName("back")) back->setVisible(selected_);
    if (eng::Node* line = item->getChildByName("line")) line->setVisible(!selected_);
    if (auto* txt = dynamic_cast<eng::Label*>(item->getChildByName("txt"))) {
        txt->setString(data_.is_object() ? data_.value("name", "") : "");
        LobbyPicture::paint(*txt, selected_ ? kHighlight : kPlain);
    }
}
