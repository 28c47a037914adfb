/*
 * Builds a drop-down list from Json items. The constructor localises the layout, adds a
 * touch-swallowing shade and fills the list, and `onLoad` later places the result under the node
 * that opened it. A row's tap goes through the no-swallow recogniser to the listener, while the
 * end of a touch on the shade goes to `closeIfOutside`. Both callbacks hold a node reference, so
 * they do nothing once the drop-down is gone. Where the layout lacks the frame, the list or a
 * row's state, the helpers return null and the step that needs it is skipped.
 */
#include "club/views/ClubXiaLaListNode.h"

#include <memory>
#include <string>

#include "club/ClubLocalize.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"

namespace {

// The list hands its rows back as plain nodes, so the cast recovers the view that owns the layout.
// Null or a node of another type gives null.
eng::Node* rowLayout(const eng::Node* row) {
    const auto* view = dynamic_cast<const BaseNode*>(row);
    return view ? view->layout() : nullptr;
}

eng::Node* state(const eng::Node* row, const char* name) {
    eng::Node* root = rowLayout(row);
    return root ? root->getChildByName(name) : nullptr;
}

// A missing title, or an item that is not an object, gives an empty text; a title that is not a
// string is shown as its Json text, so the number 5 reads "5". The title goes into both states, so
// it stays the same whichever one is visible.
std::unique_ptr<BaseNode> makeRow(const Json& item, bool selected, bool separator) {
    auto row = std::make_unique<BaseNode>("ClubXiaLaListItem", ClubXiaLaListNode::ITEM_LAYOUT_PATH);
    row->setAnchorPoint({0, 0});
    row->setContentSize({ClubXiaLaListNode::ROW_WIDTH, ClubXiaLaListNode::ROW_HEIGHT});
    if (eng::Node* root = row->layout()) ClubLocalize::formatLabels(*root);
    const Json title = item.is_object() ? item.value("title", Json("")) : Json("");
    const std::string text = ClubLocalize::format(title.is_string() ? title.get<std::string>() : title.dump());
    for (const char* name : {"select", "unselect"}) {
        eng::Node* holder = state(row.get(), name);
        if (!holder) continue;
        // Exactly one of the two holders shows: with `selected` false the comparison is false ==
        // true for "select", which hides it, and false == false for "unselect", which shows it.
        holder->setVisible(selected == (std::string(name) == "select"));
        if (auto* label = dynamic_cast<eng::Label*>(holder->getChildByName("label"))) label->setString(text);
    }
    // The line is a child of "unselect", so on the selected row it is hidden along with that
    // holder, whatever its own flag says.
    eng::Node* off = state(row.get(), "unselect");
    if (eng::Node* line = off ? off->getChildByName("line") : nullptr) line->setVisible(separator);
    return row;
}

// In the node's own space its box runs from (0, 0) to its content size, wherever the node stands.
// The edges count as inside.
bool contains(const eng::Node& node, eng::Vec2 world) {
    const eng::Vec2 p = node.convertToNodeSpace(world);
    const eng::Size s = node.getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

}  // namespace

// The opener is kept as a reference, empty when none is given, because it is first used in
// `onLoad` and may be gone by then.
ClubXiaLaListNode::ClubXiaLaListNode(Options options)
    : BaseNode("ClubXiaLaListNode", LAYOUT_PATH),
      listener_(std::move(options.listener)),
      relative_(options.relativeNode ? options.relativeNode->getRef() : eng::NodeRef()) {
    setAnchorPoint({0, 0});
    if (eng::Node* root = layout()) ClubLocalize::formatLabels(*root);
    if (eng::ListView* view = list()) view->setBounceEnabled(true);
    addShade();
    addRows(options.items, options.defaultIndex);
}

eng::Node* ClubXiaLaListNode::frame() const {
    return layout() ? layout()->getChildByName("bg") : nullptr;
}

eng::ListView* ClubXiaLaListNode::list() const {
    eng::Node* bg = frame();
    return dynamic_cast<eng::ListView*>(bg ? bg->getChildByName("list") : nullptr);
}

std::vector<eng::Node*> ClubXiaLaListNode::rows() const {
    eng::ListView* view = list();
    return view ? view->getItems() : std::vector<eng::Node*>{};
}

// The answer is read from the row's nodes, as no selected index is stored. An index past the end
// gives false.
bool ClubXiaLaListNode::isRowSelected(std::size_t index) const {
    const std::vector<eng::Node*> all = rows();
    eng::Node* on = index < all.size() ? state(all[index], "select") : nullptr;
    return on && on->isVisible();
}

bool ClubXiaLaListNode::isSeparatorShown(std::size_t index) const {
    const std::vector<eng::Node*> all = rows();
    eng::Node* off = index < all.size() ? state(all[index], "unselect") : nullptr;
    eng::Node* line = off ? off->getChildByName("line") : nullptr;
    return line && line->isVisible();
}

void ClubXiaLaListNode::addRows(const Json& items, int defaultIndex) {
    eng::ListView* view = list();
    if (!view || !items.is_array()) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // `defaultIndex` counts from 1, so 2 selects the row at i = 1; 0, a negative number or one
        // above the item count selects none.
        const bool selected = static_cast<int>(i) + 1 == defaultIndex;
        eng::Node& row = view->pushBackCustomItem(makeRow(items[i], selected, i + 1 < items.size()));
        // The item is captured by value because `items` belongs to the constructor's options,
        // which are gone by the time of a tap.
        ClubAddClickNoSwallowComponent::run(row, view, [self = getRef(), item = items[i]] {
            auto* dropDown = static_cast<ClubXiaLaListNode*>(self.get());
            if (!dropDown || !dropDown->listener_) return;
            // The listener may remove the drop-down and so destroy `listener_`; the local copy
            // keeps the function alive while it runs.
            const Listener listener = dropDown->listener_;
            listener(item, *dropDown);
        });
    }
}

void ClubXiaLaListNode::addShade() {
    // Under the frame, so the rows and the list see a touch before the shade swallows it.
    auto shade =
        std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, SHADE_ALPHA}, display().width, display().height);
    eng::LayerColor& added = addChild(std::move(shade), -1, "shade");
    eng::TouchListener l;
    l.swallowTouches = true;
    // Accepting every touch is what brings its end to `onTouchEnded`. Where the touch began is not
    // tested, only where it ends.
    l.onTouchBegan = [](const eng::Touch&) { return true; };
    l.onTouchEnded = [self = getRef()](const eng::Touch& t) {
        if (auto* dropDown = static_cast<ClubXiaLaListNode*>(self.get())) dropDown->closeIfOutside(t.getLocation());
    };
    (void)eng::Director::getInstance()->getTouchDispatcher().addListener(added, std::move(l));
}

// Without a frame nothing counts as inside, so the drop-down goes. Removal can destroy this
// object, so it must stay the last step.
void ClubXiaLaListNode::closeIfOutside(eng::Vec2 world) {
    eng::Node* bg = frame();
    if (bg && contains(*bg, world)) return;
    removeFromParent();
}

void ClubXiaLaListNode::onLoad() {
    // The screen's origin, then the frame's top centre under the opener's bottom centre.
    if (eng::Node* parent = getParent()) setPosition(parent->convertToNodeSpace({display().left, display().bottom}));
    // With no opener left, the frame stays where the layout put it.
    eng::Node* opener = relative_.get();
    eng::Node* bg = frame();
    if (!opener || !bg || !bg->getParent()) return;
    // For an opener 200 wide the hook is its local point (100, 0), taken to world space and then
    // into the space of the frame's parent, which `setPosition` expects. The drop-down must
    // already be in place, because that last conversion depends on its position.
    const eng::Vec2 hook = opener->convertToWorldSpace({opener->getContentSize().width / 2, 0});
    bg->setPosition(bg->getParent()->convertToNodeSpace(hook));
}
