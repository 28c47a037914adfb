#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ActionHandle.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/Color3B.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Rect.h"
#include "engine/core/TimerHandle.h"

namespace eng {

class Action;
class ActionList;
class Director;
class Renderer;
class TimerList;

// The element of the scene tree. A parent owns its children; addChild takes ownership and
// gives back a plain reference that stays valid while the child is in the tree; detaching
// hands ownership back without destroying (node pools). Removing a node always ends its
// actions and timers. Removal requested while the director runs a frame or a dispatch is
// deferred to one point of the frame (after the updates, before drawing); outside a frame it
// happens at once. Touch listeners belong to the node and stay with it while it is detached
// (they only receive touches while it runs). Destroying a node from inside its own
// callback (for instance dropping what detachFromParent gave back) is an error: use
// removeFromParent, which waits for the frame's removal point. Main thread only.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree ---
    template <class T>
    T& addChild(std::unique_ptr<T> child, int localZOrder = 0) {
        static_assert(std::is_base_of_v<Node, T>);
        T& ref = *child;
        addChildNode(std::move(child), localZOrder);
        return ref;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int localZOrder, std::string name) {
        child->setName(std::move(name));
        return addChild(std::move(child), localZOrder);
    }
    // Takes the child out of this node (exit and cleanup run) and hands it back;
    // nullptr when it is not a child of this node.
    std::unique_ptr<Node> detachChild(Node& child);
    std::unique_ptr<Node> detachFromParent();
    void removeChild(Node& child);
    bool removeChildByName(std::string_view name);
    bool removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();

    Node* getParent() const { return parent_; }
    // In drawing order: ascending local z-order, equal z-orders in order of insertion.
    const std::vector<std::unique_ptr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // First child with that name; among equal names the earliest added wins.
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // Descendant by a "/"-separated name path, one level per name ("a/b/c").
    Node* getChildByPath(std::string_view path) const;
    NodeRef getRef();

    // --- identity ---
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(std::any data) { userData_ = std::move(data); }
    const std::any& getUserData() const { return userData_; }
    std::any& getUserData() { return userData_; }
    void setCameraMask(uint16_t mask) { cameraMask_ = mask; }
    uint16_t getCameraMask() const { return cameraMask_; }

    // --- geometry (points, y up) ---
    // Inline, as the other plain setters: actions call them for every moving node every frame.
    void setPosition(Vec2 p) {
        position_ = p;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Normalised: (0,0) lower-left, (1,1) upper-right. Default centre.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return size_; }
    void setScale(float s);
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        markTransformDirty();
    }
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScale() const { return scaleX_; }
    // Degrees, clockwise.
    void setRotation(float degrees) {
        rotationX_ = rotationY_ = degrees;
        markTransformDirty();
    }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    float getRotation() const { return rotationX_; }
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // --- z-order ---
    // Changing the z-order moves the node behind the siblings of its new z-order.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }

    // --- look ---
    // Hiding a node cancels the touches it claimed.
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInHierarchy() const;
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    // Cascading on a node makes its children's displayed value the product with its own.
    void setCascadeOpacityEnabled(bool e) { cascadeOpacity_ = e; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool e) { cascadeColor_ = e; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- transforms and boxes ---
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    // Own box (content size) in the parent's space.
    Rect getBoundingBox() const;
    // Own box in world space.
    Rect getWorldBoundingBox() const;
    // World box of this node's own box (when it has a size) merged with those of its visible descendants;
    // a zero rectangle at the node's world position when none has a size.
    Rect getCascadeBoundingBox() const;
    // The cascade box with its lower-left corner converted into the parent's space (same size);
    // the world box when there is no parent.
    Rect getCascadeBoundingBoxInParent() const;

    // --- lifecycle ---
    bool isRunning() const { return running_; }
    // The director of the running tree; nullptr while the node is not running (but see visitFor).
    Director* getDirector() const { return director_; }

    // --- actions (run only while the node runs; end when it is removed) ---
    ActionHandle runAction(std::unique_ptr<Action> action);
    void stopAction(const ActionHandle& handle);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers (tick only while the node runs; end when it is removed) ---
    // Fires on the first frame at or after each due time; the first due time is `delay`
    // after the call (delay < 0 means one interval); `repeat` is the number of firings
    // (kRepeatForever for no end). The callback gets the time since the previous firing.
    // The timer lives as long as the handle given back (release() it to let it run on).
    [[nodiscard]] TimerHandle schedule(std::function<void(float)> fn, float interval, unsigned repeat = kRepeatForever,
                                       float delay = -1.f);
    [[nodiscard]] TimerHandle scheduleOnce(std::function<void(float)> fn, float delay);
    // Every frame, with the frame's dt.
    [[nodiscard]] TimerHandle scheduleUpdate(std::function<void(float)> fn);
    void unscheduleAll();

    // --- drawing ---
    // Visits the subtree: children below z 0, this node, then the others. Skips hidden nodes.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Visits a node kept out of the tree (a picture its owner draws itself) as a node of
    // `director`'s tree, so that it draws with that director's caches and pixel scale. It runs
    // nothing meanwhile: no actions, timers or touches. A running node visits as usual.
    void visitFor(Director* director, Renderer& renderer, const AffineTransform& parentToWorld);

protected:
    // Draws this node only; `nodeToWorld` is its full transform.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}
    // What the cascade box (and with it every touch test) takes as this node's own box, in its
    // own space: the content box, unless the node draws somewhere else (a skeleton's pose).
    virtual Rect ownBox() const { return Rect(0.f, 0.f, size_.width, size_.height); }
    // Hooks run by the engine after its own work: nobody calls a base version.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld, bool belowZero);

private:
    friend class Director;
    friend class ActionManager;
    friend class Scheduler;
    friend class RunningNodeList;

    void addChildNode(std::unique_ptr<Node> child, int localZOrder);
    void insertSorted(std::unique_ptr<Node> child);
    size_t indexOf(const Node& child) const;
    void enter(Director& director);
    void exit();
    void cleanup();
    void markTransformDirty() { transformDirty_ = true; }
    void cascadeBox(Rect& box, bool& any) const;
    ActionList& actions();
    TimerList& timers();

    // What every frame reads of every node comes first, so that a visit and an action step
    // touch a couple of cache lines of it, not all of them: the children, the z-order, the
    // look's switch, the transform with what it is made from, and the actions.
    std::vector<std::unique_ptr<Node>> children_;
    int localZ_ = 0;
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    mutable AffineTransform toParent_;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotationX_ = 0.f, rotationY_ = 0.f;
    float skewX_ = 0.f, skewY_ = 0.f;
    std::shared_ptr<ActionList> actions_;

    Node* parent_ = nullptr;
    Director* director_ = nullptr;
    std::shared_ptr<NodeRef::Slot> refSlot_;

    std::string name_;
    int tag_ = -1;
    std::any userData_;
    uint16_t cameraMask_ = 1;

    uint64_t arrival_ = 0;   // order among equal z-orders; renewed by setLocalZOrder
    uint64_t addedSeq_ = 0;  // order of insertion, for look-ups by name
    uint64_t nextArrival_ = 0;

    bool running_ = false;
    bool removalPending_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;

    std::shared_ptr<TimerList> timers_;
    int actionSlot_ = -1;  // index in the action manager's list while registered
    int timerSlot_ = -1;   // index in the scheduler's list while registered
};

}  // namespace eng
