/*
 * Exercises the scene graph's nodes: how points and boxes map through nested transforms, how
 * children are ordered and looked up, how colour and opacity pass down, and when lifecycle hooks
 * and removals take effect. The geometry, tree and colour tests build bare trees under a local
 * root, with no director. The lifecycle tests attach nodes to a running scene from the headless
 * fixture, since enter, exit and deferred removal depend on one. Ownership moves into the tree as
 * a unique_ptr through addChild, which returns a reference that the tests keep using while the
 * tree holds the node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

using test::HeadlessDirectorTest;

// Returns a detached node, ready to be moved into addChild. The default anchor puts the node's
// middle on `pos`; tests that want `pos` to be the lower-left corner pass a zero anchor.
std::unique_ptr<Node> sized(float w, float h, Vec2 pos = {}, Vec2 anchor = {0.5f, 0.5f}) {
    auto n = std::make_unique<Node>();
    n->setContentSize(Size{w, h});
    n->setPosition(pos);
    n->setAnchorPoint(anchor);
    return n;
}

// Compares with a tolerance because rotations go through floating point. The checks are non-fatal,
// so one failure still reports the other sides.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.getMinX(), x, 1e-3);
    EXPECT_NEAR(r.getMinY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST(NodeTransform, AnchorScaleAndRotationMapPointsLikeTheParentSees) {
    Node root;
    auto& n = root.addChild(sized(100.f, 50.f, {200.f, 100.f}));
    // Centre anchor: the local centre sits on the position.
    EXPECT_EQ(n.convertToWorldSpace(Vec2{50.f, 25.f}), (Vec2{200.f, 100.f}));
    // The lower-left corner is the position less half the size: 200 - 50 = 150 and 100 - 25 = 75.
    expectRect(n.getBoundingBox(), 150.f, 75.f, 100.f, 50.f);

    n.setScale(2.f, -1.f);  // a negative scale mirrors around the anchor
    // The corner lies (50, 25) from the anchor; scaled by (2, -1) that is (100, -25), which lands
    // on (300, 75).
    Vec2 p = n.convertToWorldSpace(Vec2{100.f, 50.f});
    EXPECT_NEAR(p.x, 300.f, 1e-3);
    EXPECT_NEAR(p.y, 75.f, 1e-3);

    n.setScale(1.f);
    n.setRotation(90.f);  // clockwise: local +x points down
    // The AR variant measures from the anchor, not the lower-left corner, so (10, 0) turns into
    // (0, -10) below the position.
    p = n.convertToWorldSpaceAR(Vec2{10.f, 0.f});
    EXPECT_NEAR(p.x, 200.f, 1e-3);
    EXPECT_NEAR(p.y, 90.f, 1e-3);
    // A quarter turn swaps the sides: 50 x 100 around (200, 100) starts at (175, 50).
    expectRect(n.getBoundingBox(), 175.f, 50.f, 50.f, 100.f);
    const Vec2 back = n.convertToNodeSpace(n.convertToWorldSpace(Vec2{7.f, 3.f}));
    EXPECT_NEAR(back.x, 7.f, 1e-3);
    EXPECT_NEAR(back.y, 3.f, 1e-3);

    // Nested: the child's transform composes with the parent's.
    n.setRotation(0.f);
    auto& c = n.addChild(sized(10.f, 10.f, {0.f, 0.f}, {0.f, 0.f}));
    // Scaling the parent after the child was attached must still reach the child. The parent now
    // spans 300 x 150 around (200, 100), so its local origin, where the child sits, is at (50,
    // 25).
    n.setScale(3.f);
    expectRect(c.getWorldBoundingBox(), 50.f, 25.f, 30.f, 30.f);
}

TEST(NodeTransform, SkewShearsAlongTheAxis) {
    Node n;
    n.setAnchorPoint(Vec2{0.f, 0.f});
    // The shear adds y * tan(45°) to x, so (0, 10) becomes (10, 10).
    n.setSkewX(45.f);
    const Vec2 p = n.getNodeToParentTransform().apply(Vec2{0.f, 10.f});
    EXPECT_NEAR(p.x, 10.f, 1e-3);
    EXPECT_NEAR(p.y, 10.f, 1e-3);
}

TEST(NodeBounds, CascadeBoxCoversVisibleDescendantsUnderTransforms) {
    Node root;
    auto& holder = root.addChild(sized(0.f, 0.f, {100.f, 100.f}));  // no size of its own
    auto& a = holder.addChild(sized(20.f, 20.f, {0.f, 0.f}, {0.f, 0.f}));
    auto& b = holder.addChild(sized(10.f, 40.f, {50.f, 0.f}, {0.f, 0.f}));
    auto& hidden = holder.addChild(sized(500.f, 500.f, {-300.f, -300.f}));
    hidden.setVisible(false);
    // The union of x 0..20 and 50..60 and of y 0..20 and 0..40, moved by the holder's position.
    // Counting the hidden child would pull the box out to -550.
    expectRect(holder.getCascadeBoundingBox(), 100.f, 100.f, 60.f, 40.f);

    holder.setScale(2.f);
    holder.setRotation(90.f);  // (x, y) -> (2y, -2x) around the position
    // The local box 60 x 40 maps to x 0..80 and y -120..0, then moves by (100, 100).
    expectRect(holder.getCascadeBoundingBox(), 100.f, -20.f, 80.f, 120.f);
    (void)a;
    (void)b;

    // In the parent's space: same size, lower-left corner converted.
    root.setPosition(10.f, 20.f);
    root.setAnchorPoint(Vec2{0.f, 0.f});
    expectRect(holder.getCascadeBoundingBoxInParent(), 100.f, -20.f, 80.f, 120.f);
    expectRect(holder.getCascadeBoundingBox(), 110.f, 0.f, 80.f, 120.f);

    // Nothing with a size: a zero rectangle at the node's world position.
    Node lone;
    lone.setPosition(5.f, 6.f);
    expectRect(lone.getCascadeBoundingBox(), 5.f, 6.f, 0.f, 0.f);
}

TEST(NodeTree, ZOrderIsStableAndLookupsFindTheEarliest) {
    Node root;
    auto add = [&](const char* name, int z) -> Node& {
        auto& n = root.addChild(std::make_unique<Node>(), z, name);
        return n;
    };
    add("a", 1);
    Node& b = add("b", 0);
    add("c", 1);
    add("b", -1);  // same name, added later, drawn first
    auto order = [&] {
        std::string s;
        for (const auto& c : root.getChildren()) s += c->getName() + std::to_string(c->getLocalZOrder()) + " ";
        return s;
    };
    EXPECT_EQ(order(), "b-1 b0 a1 c1 ");
    // Lookup goes by age, not by drawing order: the "b" at z -1 comes first in the child list, yet
    // the one added earlier is found.
    EXPECT_EQ(root.getChildByName("b"), &b);
    b.setLocalZOrder(1);  // goes behind the others of z 1
    EXPECT_EQ(order(), "b-1 a1 c1 b1 ");

    auto& deep = root.getChildByName("a")->addChild(std::make_unique<Node>(), 0, "x");
    deep.addChild(std::make_unique<Node>(), 0, "y").setTag(5);
    EXPECT_EQ(root.getChildByPath("a/x/y"), deep.getChildByTag(5));
    EXPECT_EQ(root.getChildByPath("a/missing/y"), nullptr);
    EXPECT_EQ(root.getChildByPath(""), nullptr);
    EXPECT_TRUE(root.removeChildByName("c"));
    EXPECT_FALSE(root.removeChildByName("c"));
}

TEST(NodeTree, DisplayedColourAndOpacityCascadeOnlyWhereEnabled) {
    Node root;
    root.setOpacity(128);
    root.setColor(Color3B{255, 0, 128});
    auto& child = root.addChild(std::make_unique<Node>());
    child.setOpacity(128);
    EXPECT_EQ(child.getDisplayedOpacity(), 128);
    root.setCascadeOpacityEnabled(true);
    root.setCascadeColorEnabled(true);
    // 128 * 128 / 255 is about 64.
    EXPECT_EQ(child.getDisplayedOpacity(), 64);
    EXPECT_EQ(child.getDisplayedColor(), (Color3B{255, 0, 128}));
}

// Writes each hook call to a log shared by all recorders of a test. The log is held by reference,
// so it must outlive the nodes, including hooks that run as they are removed.
class Recorder : public Node {
public:
    explicit Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

protected:
    void onEnter() override { log_.push_back("enter " + tag_); }
    void onExit() override { log_.push_back("exit " + tag_); }
    void onCleanup() override { log_.push_back("cleanup " + tag_); }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

class NodeLifecycle : public HeadlessDirectorTest {};

TEST_F(NodeLifecycle, HooksRunInTreeOrderAndDetachHandsTheNodeBack) {
    std::vector<std::string> log;
    auto parent = std::make_unique<Recorder>(log, "p");
    parent->addChild(std::make_unique<Recorder>(log, "c"));
    EXPECT_TRUE(log.empty());
    Node& p = scene().addChild(std::move(parent));
    EXPECT_TRUE(p.isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter p", "enter c"}));
    log.clear();

    std::unique_ptr<Node> back = p.detachFromParent();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isRunning());
    // Exit runs children first, so a parent is still running while its children leave; cleanup
    // then runs parent first, as entering does.
    EXPECT_EQ(log, (std::vector<std::string>{"exit c", "exit p", "cleanup p", "cleanup c"}));
    log.clear();
    scene().addChild(std::move(back));  // a pool re-attaches the same node
    EXPECT_EQ(log, (std::vector<std::string>{"enter p", "enter c"}));
    scene().removeAllChildren();  // before `log` goes
}

TEST_F(NodeLifecycle, RemovalDuringAFrameWaitsAndDestroysOnce) {
    auto& a = scene().addChild(std::make_unique<Node>());
    auto& b = scene().addChild(std::make_unique<Node>());
    // These references turn false once their node is destroyed, which lets the test check
    // destruction without touching a dangling `a` or `b`.
    NodeRef ra = a.getRef(), rb = b.getRef();
    size_t countDuringFrame = 0;
    a.scheduleOnce(
         [&](float) {
             // The callback belongs to `a` itself, so destroying the node at once would pull it
             // from under its own running code. Both nodes therefore still count as children until
             // the frame's end.
             a.removeFromParent();
             b.removeFromParent();
             a.removeFromParent();  // twice is harmless
             countDuringFrame = scene().getChildrenCount();
         },
         0.f)
        .release();
    director().update(Director::kFrameInterval);
    EXPECT_EQ(countDuringFrame, 2u);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_EQ(scene().getChildrenCount(), 0u);

    // Outside a frame removal is immediate.
    auto& c = scene().addChild(std::make_unique<Node>());
    NodeRef rc = c.getRef();
    // From here `c` dangles; only `rc` may be asked.
    c.removeFromParent();
    EXPECT_FALSE(rc);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Moves itself behind its siblings while entering and leaving.
class Reorderer : public Node {
protected:
    void onEnter() override { setLocalZOrder(getLocalZOrder() + 10); }
    void onExit() override { setLocalZOrder(getLocalZOrder() + 10); }
};

// Each hook changes the child list while the parent is walking it. Walking the live list by index
// would miss nodes: once the first child moves to the end, the second takes index 0 and the walk
// goes on at index 1. The plain node, whose z stays 0, checks that a sibling which does not move
// is reached too.
TEST_F(NodeLifecycle, ChildrenReorderingThemselvesInHooksAllEnterAndExit) {
    auto parent = std::make_unique<Node>();
    for (int i = 0; i < 4; ++i) parent->addChild(std::make_unique<Reorderer>());
    parent->addChild(std::make_unique<Node>());
    Node& p = scene().addChild(std::move(parent));
    for (const auto& c : p.getChildren()) EXPECT_TRUE(c->isRunning());
    auto back = p.detachFromParent();
    for (const auto& c : back->getChildren()) EXPECT_FALSE(c->isRunning());
}

}  // namespace
}  // namespace eng
