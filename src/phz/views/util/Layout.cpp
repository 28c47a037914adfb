/*
 * Lines nodes up along one axis by walking a cursor from item to item. layoutByNode collects a
 * node's children and hands them to layoutByItems with the node as reference, and Axis lets the
 * same arithmetic serve rows and columns.
 */
#include "phz/views/util/Layout.h"

#include "core/Global.h"
#include "engine/core/Node.h"

namespace phz {
namespace {

struct Axis {
    bool vertical;
    float extent(const eng::Node& n) const { return vertical ? n.getContentSize().height : n.getContentSize().width; }
    float anchor(const eng::Node& n) const { return vertical ? n.getAnchorPoint().y : n.getAnchorPoint().x; }
    float scale(const eng::Node& n) const { return vertical ? n.getScaleY() : n.getScaleX(); }
    void place(eng::Node& n, float at) const { vertical ? n.setPositionY(at) : n.setPositionX(at); }
};

}  // namespace

void Layout::layoutByNode(eng::Node* node, int dir) {
    if (!node) {
        printLog("Layout", "items is null >>");
        return;
    }
    std::vector<eng::Node*> items;
    for (const auto& child : node->getChildren()) items.push_back(child.get());
    layoutByItems(&items, dir, node);
}

void Layout::layoutByItems(const std::vector<eng::Node*>* items, int dir, const eng::Node* ref) {
    if (!items) {
        printLog("Layout", "items is null >>");
        return;
    }
    // A direction other than VERTICAL is laid out as a row.
    const Axis axis{dir == VERTICAL};
    float start = 0;
    float d = 1;
    if (ref) {
        start = axis.extent(*ref) * axis.anchor(*ref);
        // A centred anchor of exactly 0.5 still grows towards larger coordinates.
        d = axis.anchor(*ref) <= 0.5f ? 1.f : -1.f;
    }
    float cursor = 0;
    bool first = true;
    for (eng::Node* item : *items) {
        if (!item) continue;
        // The scaled size is what shows on screen; the plain size would leave gaps between
        // shrunken items.
        const float e = axis.extent(*item) * axis.scale(*item);
        const float a = axis.anchor(*item);
        // The near edge of each item meets the far edge of the one before, whatever its anchor.
        float at = cursor + (d > 0 ? d * e * a : d * e * (1 - a));
        // The start offset goes in once, as the cursor carries it on to later items. Growing
        // forward from 0, two items 40 wide with centred anchors land at 20 and 60.
        if (first) at += start;
        first = false;
        axis.place(*item, at);
        cursor = at + d * e * (1 - a);
    }
}

}  // namespace phz
