/*
 * Walks a node tree from the top down and, wherever a node carries a "widget" object, resizes and
 * moves it against its container. Sizes are settled before positions, because the position
 * formulas use the new size.
 */
#include "layout/LayoutUtils.h"

#include <algorithm>

#include "core/Json.h"
#include "core/gui/NodeExtras.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"

namespace {

// A null value counts as absent, the same as a missing key.
const Json* field(const Json& w, const char* key) {
    auto it = w.find(key);
    return it == w.end() || it->is_null() ? nullptr : &*it;
}
// An edge whose value isn't a number is still present for field() but measures 0, so the node sits
// right at that edge.
float num(const Json& w, const char* key) {
    const Json* v = field(w, key);
    return v && v->is_number() ? v->get<float>() : 0.f;
}
bool on(const Json& w, const char* key) {
    const Json* v = field(w, key);
    return v && ((v->is_boolean() && v->get<bool>()) || (v->is_number() && v->get<double>() != 0));
}

void alignOne(eng::Node& node, const Json& w, const eng::Node* parent) {
    const eng::Size c = parent ? parent->getContentSize() : eng::Size{display().width, display().height};
    eng::Size s = node.getContentSize();
    bool resized = false;
    // Opposite edges together stretch the node: in a container 720 high, top 20 and bottom 30 give
    // 670. Margins larger than the container stop at 0.
    if (field(w, "top") && field(w, "bottom")) {
        s.height = std::max(0.f, c.height - num(w, "top") - num(w, "bottom"));
        resized = true;
    }
    if (field(w, "left") && field(w, "right")) {
        s.width = std::max(0.f, c.width - num(w, "left") - num(w, "right"));
        resized = true;
    }
    if (resized) node.setContentSize(s);

    // Measured after the resize, so the offset below fits the new size.
    const eng::Rect box = node.getCascadeBoundingBoxInParent();
    eng::Vec2 p = node.getPosition();
    // An empty box has no usable corner, so its offset on that axis becomes 0.
    if (box.size.width == 0) p.x = box.origin.x;
    if (box.size.height == 0) p.y = box.origin.y;
    // Distance from the box's lower left corner to the node's position; it turns a wanted corner
    // into a position.
    const eng::Vec2 o{p.x - box.origin.x, p.y - box.origin.y};

    eng::Vec2 pos = node.getPosition();
    // Centring wins over left, and left over right. In a container 1000 wide, a node of width 200
    // with offset 100 and horizontalCenter 10 lands at 400 + 100 + 10 = 510.
    if (on(w, "hCenterAlign")) {
        pos.x = (c.width - s.width) * 0.5f + o.x + num(w, "horizontalCenter");
    } else if (field(w, "left")) {
        pos.x = num(w, "left") + o.x;
    } else if (field(w, "right")) {
        pos.x = c.width - num(w, "right") - s.width + o.x;
    }
    if (on(w, "vCenterAlign")) {
        pos.y = (c.height - s.height) * 0.5f + o.y + num(w, "verticalCenter");
    } else if (field(w, "top")) {
        // Y grows upwards, so the top margin and the height are taken off the container's height.
        pos.y = c.height - num(w, "top") - s.height + o.y;
    } else if (field(w, "bottom")) {
        pos.y = num(w, "bottom") + o.y;
    }
    node.setPosition(pos);
}

}  // namespace

void LayoutUtils::applyCCCWidget(eng::Node& node, const eng::Node* parent) {
    if (const NodeExtras* extras = NodeExtras::find(node); extras && extras->ccc.is_object()) {
        if (auto w = extras->ccc.find("widget"); w != extras->ccc.end() && w->is_object()) alignOne(node, *w, parent);
    }
    // Children come after their parent, because they measure against its already stretched size.
    for (const auto& child : node.getChildren()) applyCCCWidget(*child, &node);
}
