/*
 * Keeps a tree of owned nodes and gives them a lifecycle, transforms, actions, timers and a
 * drawing order. A child is inserted sorted by z-order and entered if its parent runs; entering
 * registers its actions and timers with the director, and exiting undoes that from the leaves up.
 * Local transforms are cached behind a dirty flag and multiplied up the parent chain on demand.
 * Drawing relies on the same sorted list, so insertions and z changes must keep the sort.
 */
#include "engine/core/Node.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Action.h"
#include "engine/core/ActionList.h"
#include "engine/core/Director.h"
#include "engine/core/TimerList.h"

namespace eng {

Node::Node() = default;

Node::~Node() {
    // A running node is normally taken out through exit(); this covers a tree torn down
    // without it, so that no registry keeps a pointer to freed memory.
    if (director_ != nullptr) {
        director_->getActionManager().remove(*this);
        director_->getScheduler().remove(*this);
    }
    if (refSlot_) refSlot_->node = nullptr;
    children_.clear();
}

NodeRef Node::getRef() {
    if (!refSlot_) refSlot_ = std::make_shared<NodeRef::Slot>(NodeRef::Slot{this});
    return NodeRef(refSlot_);
}

// --- tree ---

void Node::addChildNode(std::unique_ptr<Node> child, int localZOrder) {
    // The child must have no parent yet. A build with NDEBUG drops this check, so callers have to
    // hold to it themselves.
    assert(child && child->parent_ == nullptr && child.get() != this);
    Node& c = *child;
    c.parent_ = this;
    c.localZ_ = localZOrder;
    // arrival_ breaks ties between equal z-orders and is renewed by setLocalZOrder(); addedSeq_
    // keeps this first value, so lookups by name or tag don't change when siblings are reordered.
    c.arrival_ = ++nextArrival_;
    c.addedSeq_ = c.arrival_;
    c.removalPending_ = false;
    c.markTransformDirty();
    insertSorted(std::move(child));
    if (running_) c.enter(*director_);
}

void Node::insertSorted(std::unique_ptr<Node> child) {
    auto later = [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
        return a->localZ_ < b->localZ_ || (a->localZ_ == b->localZ_ && a->arrival_ < b->arrival_);
    };
    // upper_bound keeps the order of arrival: with (z 0, arrival 1) and (z 5, arrival 2) in the
    // list, a new (z 0, arrival 3) lands between them.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, later);
    children_.insert(pos, std::move(child));
}

size_t Node::indexOf(const Node& child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return i;
    }
    return children_.size();
}

// Removes at once, whatever the director's lock says, and hands ownership to the caller, or null
// if this is not the parent. parent_ stays set through exit and cleanup, so hooks can still reach
// it.
std::unique_ptr<Node> Node::detachChild(Node& child) {
    const size_t i = indexOf(child);
    if (i == children_.size()) return nullptr;
    if (child.running_) child.exit();
    child.cleanup();
    // Find it again: exit and cleanup hooks may have reordered the children.
    const size_t j = indexOf(child);
    std::unique_ptr<Node> out = std::move(children_[j]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(j));
    out->parent_ = nullptr;
    out->removalPending_ = false;
    return out;
}

std::unique_ptr<Node> Node::detachFromParent() {
    return parent_ != nullptr ? parent_->detachChild(*this) : nullptr;
}

void Node::removeChild(Node& child) {
    if (child.parent_ != this) return;
    // While the director is locked the child stays in children_ and is only handed over for later
    // removal, so callers can't assume it is gone on return.
    if (director_ != nullptr && director_->isLocked()) {
        director_->deferRemoval(child);
        return;
    }
    detachChild(child);
}

bool Node::removeChildByName(std::string_view name) {
    Node* c = getChildByName(name);
    if (c == nullptr) return false;
    removeChild(*c);
    return true;
}

bool Node::removeChildByTag(int tag) {
    Node* c = getChildByTag(tag);
    if (c == nullptr) return false;
    removeChild(*c);
    return true;
}

void Node::removeAllChildren() {
    // Works from a copy of the pointers because removeChild() may erase from children_, which
    // would upset a direct loop.
    std::vector<Node*> all;
    all.reserve(children_.size());
    for (auto& c : children_) all.push_back(c.get());
    for (Node* c : all) removeChild(*c);
}

void Node::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(*this);
}

Node* Node::getChildByName(std::string_view name) const {
    Node* best = nullptr;
    for (const auto& c : children_) {
        // The list is in z-order, so the lowest addedSeq_ decides among duplicates: the child
        // added first wins, wherever it is drawn.
        if (c->name_ == name && (best == nullptr || c->addedSeq_ < best->addedSeq_)) best = c.get();
    }
    return best;
}

Node* Node::getChildByTag(int tag) const {
    Node* best = nullptr;
    for (const auto& c : children_) {
        if (c->tag_ == tag && (best == nullptr || c->addedSeq_ < best->addedSeq_)) best = c.get();
    }
    return best;
}

Node* Node::getChildByPath(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/a//b" finds the same node as "a/b". A path with no names
        // leaves cur at this node, and the result is null.
        if (!part.empty()) cur = cur->getChildByName(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Node*>(cur);
}

// --- geometry ---

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    size_ = s;
    markTransformDirty();
}

void Node::setScale(float s) {
    setScale(s, s);
}

void Node::setScaleX(float sx) {
    setScale(sx, scaleY_);
}

void Node::setScaleY(float sy) {
    setScale(scaleX_, sy);
}

void Node::setRotationSkewX(float degrees) {
    rotationX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    rotationY_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (parent_ == nullptr) {
        localZ_ = z;
        return;
    }
    Node* p = parent_;
    const size_t i = p->indexOf(*this);
    // Taken out first, as insertSorted() needs a sorted list with no emptied pointer in it. The
    // fresh arrival number puts the node after siblings of the same z, even when z did not change.
    std::unique_ptr<Node> self = std::move(p->children_[i]);
    p->children_.erase(p->children_.begin() + static_cast<std::ptrdiff_t>(i));
    localZ_ = z;
    arrival_ = ++p->nextArrival_;
    p->insertSorted(std::move(self));
}

bool Node::isVisibleInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    if (parent_ == nullptr || !parent_->cascadeOpacity_) return opacity_;
    // Integer math, rounded down: 128 under a parent displayed at 128 gives 128 * 128 / 255 = 64.
    // A parent that does not cascade cuts off its own ancestors as well.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (parent_ == nullptr || !parent_->cascadeColor_) return color_;
    const Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

// --- transforms ---

namespace {

// A node that turns or skews. Apart from the plain case, so that the frame's many plain nodes
// do not pay for this one's set-up.
[[gnu::noinline]] AffineTransform turnedTransform(Vec2 position, Vec2 ap, float scaleX, float scaleY, float rotationX,
                                                  float rotationY, float skewX, float skewY) {
    constexpr float kRad = std::numbers::pi_v<float> / 180.f;
    // A rotated node mostly turns both axes alike: the sines are worked out only when needed,
    // and once for both axes then (moving nodes are made again every frame).
    float cosX = 1.f, sinX = 0.f, cosY = 1.f, sinY = 0.f;
    if (rotationY != 0.f) {
        // Negated, so that positive degrees turn clockwise where y points up: 90 on both axes at
        // scale 1 gives about a = 0, b = -1, c = 1, d = 0, and (1, 0) goes to (0, -1).
        const float ry = -rotationY * kRad;
        cosY = std::cos(ry);
        sinY = std::sin(ry);
    }
    if (rotationX == rotationY) {
        cosX = cosY;
        sinX = sinY;
    } else if (rotationX != 0.f) {
        const float rx = -rotationX * kRad;
        cosX = std::cos(rx);
        sinX = std::sin(rx);
    }
    // Rotation and scale; a differing x and y rotation skews, as node rotations do.
    AffineTransform t{cosY * scaleX, sinY * scaleX, -sinX * scaleY, cosX * scaleY, position.x, position.y};
    if (skewX != 0.f || skewY != 0.f) {
        const AffineTransform skew{1.f, std::tan(skewY * kRad), std::tan(skewX * kRad), 1.f, 0.f, 0.f};
        // On the right, so a point is skewed first, then scaled and turned; the position is not
        // affected.
        t = t * skew;
    }
    // Then the anchor moved to the origin (t * translation(-anchor), written out).
    if (!ap.isZero()) {
        t.tx = t.a * -ap.x + t.c * -ap.y + t.tx;
        t.ty = t.b * -ap.x + t.d * -ap.y + t.ty;
    }
    return t;
}

}  // namespace

// Rebuilt only when marked dirty. The reference is to the node's own cache, which the next rebuild
// overwrites: copy it to keep it.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return toParent_;
    transformDirty_ = false;
    const Vec2 ap = getAnchorPointInPoints();
    // With position 100, scale 2 and an anchor 10 points in, tx = 100 - 2 * 10 = 80, and the
    // anchor point lands back on 100.
    if (rotationX_ == 0.f && rotationY_ == 0.f && skewX_ == 0.f && skewY_ == 0.f) {
        // Most nodes only move and scale: the numbers the turned case gives with no turn
        // (the anchor's shift is the same sum, less its zero terms).
        toParent_ = {scaleX_, 0.f, 0.f, scaleY_, position_.x - scaleX_ * ap.x, position_.y - scaleY_ * ap.y};
    } else {
        toParent_ = turnedTransform(position_, ap, scaleX_, scaleY_, rotationX_, rotationY_, skewX_, skewY_);
    }
    return toParent_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent goes on the left, so a point passes through the nearest transform first. The
    // product is not cached, so a moved ancestor shows at once.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.f, 0.f, size_.width, size_.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect(0.f, 0.f, size_.width, size_.height));
}

// `any` tells whether box holds something yet: the first box replaces the default one instead of
// being joined to it. A hidden child drops out with its subtree, but the starting node's own flag
// is not tested.
void Node::cascadeBox(Rect& box, bool& any) const {
    if (const Rect local = ownBox(); local.size.width > 0.f || local.size.height > 0.f) {
        const Rect own = getNodeToWorldTransform().apply(local);
        box = any ? box.unionWithRect(own) : own;
        any = true;
    }
    for (const auto& c : children_) {
        if (c->visible_) c->cascadeBox(box, any);
    }
}

Rect Node::getCascadeBoundingBox() const {
    Rect box;
    bool any = false;
    cascadeBox(box, any);
    if (!any) return Rect(convertToWorldSpace(Vec2{}), Size{});
    return box;
}

Rect Node::getCascadeBoundingBoxInParent() const {
    const Rect world = getCascadeBoundingBox();
    if (parent_ == nullptr) return world;
    return Rect(parent_->convertToNodeSpace(world.origin), world.size);
}

// --- lifecycle ---

void Node::enter(Director& director) {
    // Both are set before the hook, so actions and timers started in onEnter() register at once;
    // those added earlier are registered by the two checks below.
    director_ = &director;
    running_ = true;
    if (actions_ && !actions_->empty()) director.getActionManager().add(*this);
    if (timers_ && !timers_->empty()) director.getScheduler().add(*this);
    onEnter();
    // Hooks may add, remove or reorder children: repeat the pass until every child runs.
    for (bool again = true; again && running_;) {
        again = false;
        // running_ is tested each time because a hook may take this node out, which ends both
        // loops. Children already running are skipped, so a repeated pass does not enter them
        // twice.
        for (size_t i = 0; i < children_.size() && running_; ++i) {
            if (children_[i]->running_) continue;
            children_[i]->enter(director);
            again = true;
        }
    }
}

// Goes from the bottom up: the children are out before onExit() runs here, and that hook still
// sees a running node. The action and timer lists are kept, so enter() can register them again.
void Node::exit() {
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < children_.size(); ++i) {
            if (!children_[i]->running_) continue;
            children_[i]->exit();
            again = true;
        }
    }
    onExit();
    running_ = false;
    if (director_ != nullptr) {
        director_->getActionManager().remove(*this);
        director_->getScheduler().remove(*this);
        director_->getTouchDispatcher().update();
    }
    // Cleared last: the calls above need it, and the destructor takes a non-null value to mean
    // that registries may still hold this node.
    director_ = nullptr;
}

// Empties the lists that exit() only unregistered, through the whole subtree, so old actions and
// timers don't go on if the node is added again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    onCleanup();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

// --- actions ---

ActionList& Node::actions() {
    if (!actions_) actions_ = std::make_shared<ActionList>(*this);
    return *actions_;
}

TimerList& Node::timers() {
    if (!timers_) timers_ = std::make_shared<TimerList>();
    return *timers_;
}

ActionHandle Node::runAction(std::unique_ptr<Action> action) {
    assert(action);
    const uint64_t id = actions().add(std::move(action));
    // A node that is not running only stores the action; enter() registers it later.
    if (running_) director_->getActionManager().add(*this);
    return ActionHandle(actions_, id);
}

void Node::stopAction(const ActionHandle& handle) {
    // A handle from another node or from a freed list does not match, so its id cannot stop an
    // unrelated action here.
    if (actions_ && handle.list_.lock() == actions_) actions_->stop(handle.id_);
}

void Node::stopActionByTag(int tag) {
    if (actions_) actions_->stopByTag(tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->clear();
}

Action* Node::getActionByTag(int tag) const {
    return actions_ ? actions_->findByTag(tag) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return actions_ ? actions_->size() : 0;
}

// --- timers ---

TimerHandle Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay) {
    const uint64_t id = timers().add(std::move(fn), interval, repeat, delay);
    if (running_) director_->getScheduler().add(*this);
    return TimerHandle(timers_, id);
}

TimerHandle Node::scheduleOnce(std::function<void(float)> fn, float delay) {
    return schedule(std::move(fn), 0.f, 1, delay);
}

TimerHandle Node::scheduleUpdate(std::function<void(float)> fn) {
    return schedule(std::move(fn), 0.f, kRepeatForever, 0.f);
}

void Node::unscheduleAll() {
    if (timers_) timers_->clear();
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform world = parentToWorld * getNodeToParentTransform();
    // One pass over the children, sorted by z-order: those below zero, this node, the rest.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::visitFor(Director* director, Renderer& renderer, const AffineTransform& parentToWorld) {
    if (running_ || director_ == director) {
        visit(renderer, parentToWorld);
        return;
    }
    // Lent for this visit only: a node out of the tree may outlive the director.
    struct Lent {
        Node& node;
        ~Lent() { node.director_ = nullptr; }
    } lent{*this};
    // Set once the guard exists, so the pointer is cleared even if drawing throws. running_ stays
    // as it was.
    director_ = director;
    visit(renderer, parentToWorld);
}

// Visits one part of the children, so a caller can draw between two calls: with z-orders -1, 0 and
// 2, true visits the first and false the other two.
void Node::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld, bool belowZero) {
    // Children are sorted by z-order: those below zero come first.
    size_t i = 0;
    if (!belowZero) {
        while (i < children_.size() && children_[i]->localZ_ < 0) ++i;
    }
    for (; i < children_.size(); ++i) {
        if (belowZero && children_[i]->localZ_ >= 0) break;
        children_[i]->visit(renderer, nodeToWorld);
    }
}

}  // namespace eng
