/*
 * Fills a list view with tab rows and keeps track of the selected one. `start` creates one shared
 * state, adds a row and a tap recogniser for each item, clears the look of all rows and only then
 * shows the initial choice. A tap goes through the same `selectRow` and then calls the listener.
 * `hintOf` and `isSelected` read the rows' nodes, not the shared state, so they need only the
 * list.
 */
#include "club/views/components/ClubListTabComponent.h"

#include <memory>
#include <vector>

#include "club/ClubLocalize.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"

namespace {

// The rows and which one is selected, shared by the rows' tap listeners.
struct TabState {
    // In item order, so a position here is the item's index. A row that is gone leaves an empty
    // reference and the others keep their positions.
    std::vector<eng::NodeRef> rows;
    // Empty while no row is selected, so the first tap on any row then counts as a change.
    std::optional<std::size_t> selected;
};

eng::Node* layoutOf(const eng::Node* row) {
    const auto* view = dynamic_cast<const BaseNode*>(row);
    return view ? view->layout() : nullptr;
}

void showState(eng::Node& row, bool selected) {
    eng::Node* root = layoutOf(&row);
    if (!root) return;
    if (eng::Node* on = root->getChildByName("select")) on->setVisible(selected);
    if (eng::Node* off = root->getChildByName("unselect")) off->setVisible(!selected);
}

// Both states get the title, so the text stays when the selection moves.
void setTitle(eng::Node& row, const std::string& title) {
    eng::Node* root = layoutOf(&row);
    if (!root) return;
    for (const char* state : {"select", "unselect"}) {
        eng::Node* holder = root->getChildByName(state);
        if (auto* label = dynamic_cast<eng::Label*>(holder ? holder->getChildByName("label") : nullptr)) {
            label->setString(ClubLocalize::format(title));
        }
    }
}

// A row sized to its layout's whole box, the layout moved so that the box starts at the
// row's origin.
std::unique_ptr<BaseNode> makeRow(const Json& item) {
    auto row = std::make_unique<BaseNode>("ClubListTabItem", ClubListTabComponent::LAYOUT_PATH);
    row->setAnchorPoint({0, 0});
    if (eng::Node* root = row->layout()) {
        ClubLocalize::formatLabels(*root);
        const eng::Rect box = root->getCascadeBoundingBoxInParent();
        // If the layout stands at (0, 0) and its box starts at (-10, 5), it moves to (10, -5) and
        // the box starts at (0, 0). The row's size then covers the whole box, and the recogniser
        // takes that size as the tap area.
        root->setPosition(root->getPositionX() - box.origin.x, root->getPositionY() - box.origin.y);
        row->setContentSize(box.size);
    }
    // The title is set after measuring, so its length does not change the row's size.
    const Json title = item.is_object() ? item.value("title", Json("")) : Json("");
    setTitle(*row, title.is_string() ? title.get<std::string>() : title.dump());
    return row;
}

void selectRow(TabState& state, std::size_t index) {
    state.selected = index;
    for (std::size_t i = 0; i < state.rows.size(); ++i) {
        if (eng::Node* row = state.rows[i].get()) showState(*row, i == index);
    }
}

}  // namespace

ClubListTabComponent::ClubListTabComponent(eng::ListView& list, Json items, Listener listener,
                                           std::optional<Json> defaultValue)
    : list_(list), items_(std::move(items)), listener_(std::move(listener)), defaultValue_(std::move(defaultValue)) {}

void ClubListTabComponent::run(eng::ListView& list, Json items, Listener listener, std::optional<Json> defaultValue) {
    ClubListTabComponent(list, std::move(items), std::move(listener), std::move(defaultValue)).start();
}

void ClubListTabComponent::start() {
    if (!items_.is_array()) return;
    auto state = std::make_shared<TabState>();
    std::optional<std::size_t> initial;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Json& item = items_[i];
        eng::Node& row = list_.pushBackCustomItem(makeRow(item));
        state->rows.push_back(row.getRef());
        // An item without a `value` compares as null, so a null default matches it. An item that
        // is not an object matches no default.
        const bool matches = defaultValue_ ? item.is_object() && item.value("value", Json()) == *defaultValue_ : i == 0;
        // The first match wins: values 3, 5, 5 with default 5 start at index 1.
        if (matches && !initial) initial = i;
        // The tap owns copies and a share of the state, because the component made in `run` is
        // gone by then. The selection moves before the listener is called, so the listener sees
        // the new one.
        ClubAddClickNoSwallowComponent::run(row, &list_, [state, i, item, listener = listener_] {
            if (state->selected == i) return;
            selectRow(*state, i);
            if (listener) listener(item);
        });
    }
    // Needed when the default matches no row: `selectRow` is then not called, and the rows would
    // keep the visibility their layout came with.
    for (const eng::NodeRef& row : state->rows) showState(*row.get(), false);
    if (initial) selectRow(*state, *initial);
}

eng::Node* ClubListTabComponent::hintOf(const eng::ListView& list, std::size_t index) {
    eng::Node* root = layoutOf(list.getItem(index));
    return root ? root->getChildByName("hint") : nullptr;
}

bool ClubListTabComponent::isSelected(const eng::ListView& list, std::size_t index) {
    eng::Node* root = layoutOf(list.getItem(index));
    eng::Node* on = root ? root->getChildByName("select") : nullptr;
    return on && on->isVisible();
}
