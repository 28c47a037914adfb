#include "journey/check/OverlapCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/LayerColor.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ClippingRectangleNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/RichText.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

namespace journey {

using eng::AffineTransform;
using eng::Node;
using eng::Rect;
using eng::Size;

namespace {

// Boxes closer than this (design points) touch rather than overlap: glyph boxes of
// neighbouring labels often share an edge after rounding.
constexpr float kSlack = 1.5f;
// A cover at least this opaque hides what was drawn before it.
constexpr uint8_t kCoverOpacity = 100;
// A plate at least this opaque and this large (a share of the screen) is a dialog's back: it
// hides what lies wholly under it. A smaller one (a strip, a badge) hides nothing, so text it
// is laid over shows as an overlap where that text is itself a label or button.
constexpr uint8_t kPlateOpacity = 200;
constexpr float kPlateShare = 0.08f;

OverlapCheck::MeantOverlap& meantOverlap() {
    static OverlapCheck::MeantOverlap meant;
    return meant;
}

enum class Kind { Text, Button };

struct Item {
    const Node* node;
    Kind kind;
    Rect box;                   // the shown part, in world points
    std::optional<Rect> panel;  // where a label must stay, when it has a panel
    bool hidden = false;        // wholly under a dialog's plate drawn after it
};

bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.size.width > kSlack && both.size.height > kSlack;
}

bool isEmpty(const Rect& r) {
    return r.size.width <= 0.f || r.size.height <= 0.f;
}

bool isAncestor(const Node& above, const Node& node) {
    for (const Node* p = node.getParent(); p; p = p->getParent()) {
        if (p == &above) return true;
    }
    return false;
}

std::optional<Kind> kindOf(const Node& node) {
    if (const auto* label = dynamic_cast<const eng::Label*>(&node)) {
        if (label->getString().empty()) return std::nullopt;
        return Kind::Text;
    }
    if (const auto* rich = dynamic_cast<const eng::RichText*>(&node)) {
        if (rich->getElements().empty()) return std::nullopt;
        return Kind::Text;
    }
    if (dynamic_cast<const eng::Button*>(&node)) return Kind::Button;
    return std::nullopt;
}

bool drawsPlate(const Node& node) {
    if (dynamic_cast<const eng::LayerColor*>(&node)) return true;
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) return sprite->getTexture() != nullptr;
    if (const auto* image = dynamic_cast<const eng::ImageView*>(&node)) return image->hasTexture();
    return false;
}

std::string describeNode(const Node& node) {
    std::string path;
    for (const Node* p = &node; p && p->getParent(); p = p->getParent()) {
        const std::string& name = p->getName();
        path = (name.empty() ? std::string("?") : name) + (path.empty() ? "" : "/" + path);
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(&node)) path += " \"" + label->getString() + "\"";
    return path;
}

std::string describeBox(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, " [%.0f,%.0f %.0fx%.0f]", r.getMinX(), r.getMinY(), r.size.width, r.size.height);
    return text;
}

// The tree in drawing order: what is shown, and where the last full-screen cover came.
class Walker {
public:
    explicit Walker(Size screen) : screen_(0.f, 0.f, screen.width, screen.height) {}

    void walk(const Node& node, const AffineTransform& parentToWorld, Rect clip, std::optional<Rect> panel) {
        if (!node.isVisible()) return;
        if (meantOverlap() && meantOverlap()(node)) return;
        const AffineTransform world = parentToWorld * node.getNodeToParentTransform();
        const Size size = node.getContentSize();
        const Rect box = world.apply(Rect(0.f, 0.f, size.width, size.height));
        const auto& children = node.getChildren();
        size_t i = 0;
        const Rect innerClip = clipFor(node, world, box, clip);
        const std::optional<Rect> innerPanel = panelFor(node, box, innerClip, clip, panel);
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            walk(*children[i], world, innerClip, innerPanel);
        visit(node, box, clip, panel);
        for (; i < children.size(); ++i) walk(*children[i], world, innerClip, innerPanel);
    }

    // The items drawn after the last full-screen cover.
    std::vector<Item> shown() && {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(coveredUpTo_));
        return std::move(items_);
    }

    const Rect& screen() const { return screen_; }

private:
    static Rect clipFor(const Node& node, const AffineTransform& world, const Rect& box, const Rect& clip) {
        if (const auto* scroll = dynamic_cast<const eng::ScrollView*>(&node); scroll && scroll->isClippingEnabled())
            return clip.intersection(box);
        if (const auto* rect = dynamic_cast<const eng::ClippingRectangleNode*>(&node);
            rect && rect->isClippingEnabled())
            return clip.intersection(world.apply(rect->getClippingRegion()));
        // A stencil shows its children only where it draws: what rolls out of a strip's mask
        // is not seen.
        if (const auto* masked = dynamic_cast<const eng::ClippingNode*>(&node);
            masked && masked->getStencil() && !masked->isInverted()) {
            const Node& stencil = *masked->getStencil();
            const Size size = stencil.getContentSize();
            return clip.intersection(
                (world * stencil.getNodeToParentTransform()).apply(Rect(0.f, 0.f, size.width, size.height)));
        }
        return clip;
    }

    // A clipping area is the panel of what it holds (a label it cuts is scrolled, not
    // misplaced); a nine-slice plate is the panel of the labels on it.
    static std::optional<Rect> panelFor(const Node& node, const Rect& box, const Rect& innerClip, const Rect& clip,
                                        const std::optional<Rect>& panel) {
        if (innerClip != clip) return innerClip;
        if (dynamic_cast<const eng::Scale9Sprite*>(&node)) return box;
        return panel;
    }

    void visit(const Node& node, const Rect& box, const Rect& clip, const std::optional<Rect>& panel) {
        if (node.getDisplayedOpacity() == 0) return;
        if (drawsPlate(node) && node.getDisplayedOpacity() >= kCoverOpacity && inside(screen_, box)) {
            coveredUpTo_ = items_.size();
            return;
        }
        if (drawsPlate(node) && node.getDisplayedOpacity() >= kPlateOpacity &&
            box.size.width * box.size.height >= kPlateShare * screen_.size.width * screen_.size.height) {
            hideUnder(clip.intersection(box));
        }
        const std::optional<Kind> kind = kindOf(node);
        if (!kind) return;
        // A button over the whole screen catches taps outside a dialog; it shows nothing.
        if (*kind == Kind::Button && inside(screen_, box)) return;
        // What a clipping area cuts away, or what lies wholly off the screen, is not shown.
        const Rect shownBox = clip.intersection(box);
        if (isEmpty(shownBox) || !overlaps(shownBox, screen_)) return;
        items_.push_back({&node, *kind, shownBox, panel});
    }

    void hideUnder(const Rect& plate) {
        for (size_t i = coveredUpTo_; i < items_.size(); ++i) {
            if (inside(items_[i].box, plate)) items_[i].hidden = true;
        }
    }

    Rect screen_;
    std::vector<Item> items_;
    size_t coveredUpTo_ = 0;
};

// A caption or a smaller button laid wholly on a button drawn before it belongs to that button;
// what straddles a button's edge, or text over text, does not.
bool onButtonFace(const Item& below, const Item& above) {
    return below.kind == Kind::Button && inside(above.box, below.box);
}

// Each item's name path, written once however many faults it is in.
class Names {
public:
    explicit Names(const std::vector<Item>& items) : items_(items), names_(items.size()) {}
    const std::string& of(size_t i) {
        if (names_[i].empty()) names_[i] = describeNode(*items_[i].node) + describeBox(items_[i].box);
        return names_[i];
    }

private:
    const std::vector<Item>& items_;
    std::vector<std::string> names_;
};

void findOverlaps(const std::vector<Item>& items, Names& names, std::vector<std::string>& faults) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].hidden) continue;
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& a = items[i];
            const Item& b = items[j];
            if (b.hidden || !overlaps(a.box, b.box) || onButtonFace(a, b)) continue;
            if (isAncestor(*a.node, *b.node) || isAncestor(*b.node, *a.node)) continue;
            faults.push_back("overlap: " + names.of(i) + " and " + names.of(j));
        }
    }
}

void findStrays(const std::vector<Item>& items, Names& names, const Rect& screen, std::vector<std::string>& faults) {
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind != Kind::Text || item.hidden) continue;
        if (!inside(item.box, screen)) {
            faults.push_back("off the screen: " + names.of(i));
        } else if (item.panel && !inside(item.box, *item.panel)) {
            faults.push_back("out of its panel: " + names.of(i) + " in" + describeBox(*item.panel));
        }
    }
}

}  // namespace

void OverlapCheck::installMeantOverlap(MeantOverlap meant) {
    meantOverlap() = std::move(meant);
}

std::vector<std::string> OverlapCheck::run(const Node& root, Size screen) {
    Walker walker(screen);
    const Rect everywhere(-1e6f, -1e6f, 2e6f, 2e6f);
    walker.walk(root, AffineTransform{}, everywhere, std::nullopt);
    const Rect shownScreen = walker.screen();
    const std::vector<Item> items = std::move(walker).shown();
    std::vector<std::string> faults;
    Names names(items);
    findOverlaps(items, names, faults);
    findStrays(items, names, shownScreen, faults);
    return faults;
}

std::string OverlapCheck::describe(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

}  // namespace journey
