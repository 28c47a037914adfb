/*
 * Derives a side inset and two growth amounts from the display's size, then moves and resizes
 * nodes by them. The adapter methods read these stored values without computing them, so init or
 * initForPlatform has to come first, and nodes placed before a late iOS answer are not moved by
 * it. Stretched side backgrounds go through three steps: grow, resolve the alignment data down the
 * subtree, then pin the corner. The alignment pass itself uses only parent and display sizes.
 */
#include "club/views/ClubLayout.h"

#include <algorithm>
#include <stdexcept>

#include "core/Json.h"
#include "core/gui/NodeExtras.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "sdk/NativeBridge.h"
#include "sdk/general/NativeUtils.h"

namespace {

constexpr float kTitleInset = 7;
constexpr float kRightInset = 20;
constexpr float kButtonSpacing = 100;

// An absent edge differs from an edge of 0: a top of 0 pins a node to its parent's top, a missing
// top leaves it where it is.
std::optional<float> number(const Json& widget, const char* key) {
    const auto it = widget.find(key);
    if (it == widget.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

bool flag(const Json& widget, const char* key) {
    const auto it = widget.find(key);
    return it != widget.end() && it->is_boolean() && it->get<bool>();
}

// Moves the node so that its cascade box's left (or right) edge reaches x, keeping the
// node's offset from the box.
void moveCascadeLeftTo(eng::Node& node, float x) {
    // A node at x 50 whose box starts at 20, sent to 100, lands at 50 + 100 - 20 = 130, and its
    // box then starts at 100.
    const eng::Rect box = node.getCascadeBoundingBoxInParent();
    node.setPositionX(node.getPositionX() + x - box.origin.x);
}

}  // namespace

void ClubLayout::init(std::optional<float> offsetX) {
    offsetX_ = offsetX.value_or(display().safe_left);
    // A display 1624 wide with an inset of 44 gives 1624 - 1334 - 88 = 202. A slightly wide one
    // can go negative (1400 gives -22), which enlargeBackground treats as no growth.
    increment_ = display().width > DESIGN_WIDTH ? display().width - DESIGN_WIDTH - 2 * offsetX_ : 0;
    incrementHeight_ = display().height > DESIGN_HEIGHT ? display().height - DESIGN_HEIGHT : 0;
}

void ClubLayout::initForPlatform() {
    if (!NativeBridge::getInstance().isIOS()) {
        init();
        return;
    }
    offsetX_ = display().safe_left;
    increment_ = incrementHeight_ = 0;
    NativeParams params;
    params.callback = [](const Json& retValue, const Json&) {
        // Only a JSON true selects the 44-point inset; an answer of another shape falls back to
        // the safe left edge.
        const bool special = retValue.is_object() && retValue.value("isSpecial", Json(false)) == Json(true);
        ClubLayout& layout = ClubLayout::getInstance();
        if (special) {
            layout.init(SPECIAL_SCREEN_OFFSET_X);
        } else {
            layout.init();
        }
    };
    NativeUtils::isSpecialScreen(std::move(params));
}

float ClubLayout::rightEdgeX() const {
    return display().width - offsetX_ - kRightInset;
}

// Measures the node's own box, not the cascade box, so children that stick out do not shift the
// placement.
void ClubLayout::placeOwnBox(eng::Node& node, float x, float y) {
    const eng::Rect box = node.getBoundingBox();
    node.setPosition(node.getPositionX() + x - box.origin.x, node.getPositionY() + y - box.origin.y);
}

void ClubLayout::adapterWithLevel1(eng::Node& root) const {
    if (eng::Node* bg = root.getChildByName("bg")) fillBackground(*bg);
    if (eng::Node* lbg = root.getChildByName("lbg")) adapterLBG(*lbg);
    if (eng::Node* rbg = root.getChildByName("rbg")) adapterRBG(*rbg);
    if (eng::Node* title = root.getChildByName("title")) adapterTopLeft(*title);
    eng::Node* buttons[3];
    int count = 0;
    // The order of names is the order from the right edge inwards. A missing button leaves no gap:
    // without btnHelp, btnRefresh takes the second place. The array above holds three, so a longer
    // list needs a larger array.
    for (const char* name : {"btnBack", "btnHelp", "btnRefresh"}) {
        if (eng::Node* b = root.getChildByName(name)) buttons[count++] = b;
    }
    adapterTopRightButtons(buttons, count);
}

void ClubLayout::placeLevel1Root(eng::Node& root, float topBarDrop) const {
    root.setPosition(display().c_left, display().c_bottom);
    root.setContentSize({display().width, display().height});
    if (eng::Node* bg = root.getChildByName("bg")) bg->setPosition(display().width / 2, display().height / 2);
    adapterWithLevel1(root);
    // Only y changes here, so the x positions the adapter has just set survive.
    for (const char* name : {"title", "btnBack", "btnHelp", "btnRefresh"}) {
        if (eng::Node* node = root.getChildByName(name)) node->setPositionY(display().height - topBarDrop);
    }
}

void ClubLayout::adapterTopLeft(eng::Node& node) const {
    moveCascadeLeftTo(node, display().left + offsetX_ + kTitleInset);
}

void ClubLayout::adapterTopRight(eng::Node& node) const {
    const eng::Rect box = node.getCascadeBoundingBoxInParent();
    moveCascadeLeftTo(node, rightEdgeX() - box.size.width);
}

void ClubLayout::adapterTopRightButtons(eng::Node* const* buttons, int count) const {
    if (count == 0) return;
    // The first button's right edge sets x0; the others stand 100 points apart leftwards.
    const eng::Rect first = buttons[0]->getCascadeBoundingBoxInParent();
    // Only the first button's width counts; the spacing runs between left edges. With the right
    // edge at 1560 and a first button 60 wide, the left edges fall at 1500, 1400 and 1300.
    const float x0 = rightEdgeX() - first.size.width;
    for (int i = 0; i < count; ++i) moveCascadeLeftTo(*buttons[i], x0 - static_cast<float>(i) * kButtonSpacing);
}

void ClubLayout::enlargeBackground(eng::Node& node) const {
    if (increment_ <= 0) return;
    const eng::Size s = node.getContentSize();
    // The growth is added to the current size, so a second call grows the node again: 1334 becomes
    // 1536 with an increment of 202, then 1738. The height variant below behaves the same way.
    node.setContentSize({s.width + increment_, s.height});
}

void ClubLayout::enlargeBackgroundHeight(eng::Node& node) const {
    if (incrementHeight_ <= 0) return;
    const eng::Size s = node.getContentSize();
    node.setContentSize({s.width, s.height + incrementHeight_});
}

void ClubLayout::enlargeBackgroundAll(eng::Node& node) const {
    enlargeBackground(node);
    enlargeBackgroundHeight(node);
}

void ClubLayout::adapterLBG(eng::Node& node) const {
    // The stretch comes first so that children align against the grown size, and the placement
    // last because the node's own alignment data may move it.
    enlargeBackgroundHeight(node);
    applyCCCWidget(node, node.getParent());
    placeOwnBox(node, display().left + offsetX_, display().bottom);
}

void ClubLayout::adapterRBG(eng::Node& node) const {
    enlargeBackgroundAll(node);
    applyCCCWidget(node, node.getParent());
    placeOwnBox(node, display().left + offsetX_ + RBG_OFFSET_X, display().bottom);
}

void ClubLayout::fillBackground(eng::Node& node) {
    const eng::Size s = node.getContentSize();
    // An empty size would make the division below meaningless, so such a node keeps its scale.
    if (s.width <= 0 || s.height <= 0) return;
    // The larger ratio covers both directions and lets the other overflow: 1334 by 750 on a
    // display of 1624 by 750 scales by about 1.217 and stands about 913 high.
    node.setScale(std::max(display().width / s.width, display().height / s.height));
}

void ClubLayout::fitChildren(eng::Node& node, eng::Size size) {
    node.setContentSize(size);
    // The node's own alignment data is left out, since it could override the size just given.
    for (const auto& child : node.getChildren()) applyCCCWidget(*child, &node);
}

void ClubLayout::applyCCCWidget(eng::Node& node, const eng::Node* parent) {
    const NodeExtras* extras = NodeExtras::find(node);
    const Json* widget =
        extras && extras->ccc.is_object() && extras->ccc.contains("widget") ? &extras->ccc["widget"] : nullptr;
    if (widget && widget->is_object()) {
        const eng::Size ref = parent ? parent->getContentSize() : eng::Size{display().width, display().height};
        const auto top = number(*widget, "top");
        const auto bottom = number(*widget, "bottom");
        const auto left = number(*widget, "left");
        const auto right = number(*widget, "right");
        eng::Size size = node.getContentSize();
        bool resized = false;
        if (top && bottom) {
            // Two opposite edges fix the size: a parent 750 high with top 50 and bottom 100 gives
            // 600. Margins larger than the parent give 0, never a negative size.
            size.height = std::max(ref.height - *top - *bottom, 0.f);
            resized = true;
        }
        if (left && right) {
            size.width = std::max(ref.width - *left - *right, 0.f);
            resized = true;
        }
        if (resized) node.setContentSize(size);
        // The offset of the node's position from its visible box, so any anchor moves by its edges.
        const eng::Rect box = node.getCascadeBoundingBoxInParent();
        eng::Vec2 pos = node.getPosition();
        // A box without extent has no edge to measure from, so the offset on that axis becomes 0
        // and the position itself is aligned.
        if (box.size.width == 0) pos.x = box.origin.x;
        if (box.size.height == 0) pos.y = box.origin.y;
        const eng::Vec2 d{pos.x - box.origin.x, pos.y - box.origin.y};
        // Centring wins over the edges, and left wins over right. For a node 200 wide with a
        // centred anchor (offset 100) in a parent 1000 wide, a right of 30 gives x = 1000 - 30 -
        // 200 + 100 = 870, so its right edge stands at 970.
        if (flag(*widget, "hCenterAlign")) {
            pos.x = (ref.width - size.width) / 2 + d.x + number(*widget, "horizontalCenter").value_or(0);
        } else if (left) {
            pos.x = *left + d.x;
        } else if (right) {
            pos.x = ref.width - *right - size.width + d.x;
        }
        if (flag(*widget, "vCenterAlign")) {
            pos.y = (ref.height - size.height) / 2 + d.y + number(*widget, "verticalCenter").value_or(0);
        } else if (top) {
            pos.y = ref.height - *top - size.height + d.y;
        } else if (bottom) {
            pos.y = *bottom + d.y;
        }
        node.setPosition(pos);
    }
    // Runs for nodes without alignment data too, as their descendants may have some. It comes
    // after the resize because children measure against this node's final size.
    for (const auto& child : node.getChildren()) applyCCCWidget(*child, &node);
}
