/*
 * Checks the table's small view helpers against real engine nodes on a headless director: laying
 * nodes out in a row or column, pooling them for reuse, and telling a wide screen from a normal
 * one. The layout tests build their nodes with one shared helper and compare the resulting
 * coordinates exactly, on the laid-out axis and on the other. The pool and screen tests work at
 * the edge of a limit, where a wrong comparison would show.
 */
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "phz/views/util/Layout.h"
#include "phz/views/util/NodePool.h"
#include "phz/views/util/ScreenFit.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using TableHelpersTest = eng::test::HeadlessDirectorTest;
using phz::Layout;

// Three items of the given width, anchor and scale under a fresh reference node.
struct Row {
    Row(float width, eng::Vec2 anchor, float scale = 1.f) {
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_unique<eng::Node>();
            item->setContentSize({width, 40});
            item->setAnchorPoint(anchor);
            item->setScale(scale);
            // An odd starting point that no expected layout contains: a coordinate still at -7
            // afterwards was not written by the layout.
            item->setPosition({-7, -7});
            // The reference node owns the items; the vector keeps plain pointers that are valid as
            // long as the row lives.
            items.push_back(&ref.addChild(std::move(item)));
        }
    }
    std::vector<float> xs() const {
        std::vector<float> out;
        for (const eng::Node* n : items) out.push_back(n->getPosition().x);
        return out;
    }
    std::vector<float> ys() const {
        std::vector<float> out;
        for (const eng::Node* n : items) out.push_back(n->getPosition().y);
        return out;
    }
    eng::Node ref;
    std::vector<eng::Node*> items;
};

TEST_F(TableHelpersTest, ARowStartsAtTheReferenceAnchorAndGrowsAwayFromItsSide) {
    struct Case {
        const char* what;
        bool withRef;
        eng::Vec2 refAnchor;
        float itemAnchor, scale;
        std::vector<float> xs;
    };
    // Items are 100 wide, so centre-anchored ones sit at 50, 150 and 250. Against the right edge
    // of the 400-wide reference the row runs backwards: 400 - 50 = 350, then 250 and 150. At half
    // scale an item takes up 50, which gives 25, 75 and 125.
    const Case cases[] = {
        {"no reference", false, {}, 0.5f, 1.f, {50, 150, 250}},
        {"reference anchored left", true, {0, 0.5f}, 0.5f, 1.f, {50, 150, 250}},
        {"reference anchored right", true, {1, 0.5f}, 0.5f, 1.f, {350, 250, 150}},
        {"half-scale items", false, {}, 0.5f, 0.5f, {25, 75, 125}},
        {"items anchored left touch edge to edge", false, {}, 0.f, 1.f, {0, 100, 200}},
    };
    for (const Case& c : cases) {
        Row row(100, {c.itemAnchor, 0.5f}, c.scale);
        row.ref.setContentSize({400, 60});
        row.ref.setAnchorPoint(c.refAnchor);
        Layout::layoutByItems(&row.items, Layout::HORIZONTAL, c.withRef ? &row.ref : nullptr);
        EXPECT_EQ(row.xs(), c.xs) << c.what;
        EXPECT_EQ(row.ys(), (std::vector<float>{-7, -7, -7})) << c.what << ": the other axis is left alone";
    }
}

TEST_F(TableHelpersTest, AColumnUsesHeightsAndLeavesXAlone) {
    Row row(100, {0.5f, 0.5f});
    row.ref.setContentSize({400, 60});
    row.ref.setAnchorPoint({0.5f, 0.f});
    Layout::layoutByNode(&row.ref, Layout::VERTICAL);
    // The step is now the item height of 40, counted from the reference's bottom edge: 20, 60,
    // 100.
    EXPECT_EQ(row.ys(), (std::vector<float>{20, 60, 100}));
    EXPECT_EQ(row.xs(), (std::vector<float>{-7, -7, -7}));
    Layout::layoutByItems(nullptr, Layout::VERTICAL);  // logged, nothing to do
    std::vector<eng::Node*> none;
    // An empty list with a valid reference has to be accepted as well.
    Layout::layoutByItems(&none, Layout::VERTICAL, &row.ref);
}

TEST_F(TableHelpersTest, APoolRefusesPastItsLimitAndLeavesTheRefusedNodeInPlace) {
    phz::NodePool pool(30);
    std::vector<eng::NodeRef> refs;
    // One node more than the limit, so that exactly the last put is refused.
    for (int i = 0; i < 31; ++i) refs.push_back(scene().addChild(std::make_unique<eng::Node>()).getRef());
    for (auto& ref : refs) pool.put(ref.get());
    EXPECT_EQ(pool.getSize(), 30u);
    ASSERT_TRUE(refs.back()) << "the refused node lives on";
    EXPECT_EQ(refs.back().get()->getParent(), &scene()) << "and stays where it was";
    // The 30 accepted nodes have left the scene; the refused one is its only child.
    EXPECT_EQ(scene().getChildrenCount(), 1u);
    pool.put(nullptr);
    // Index 29 is the last node accepted, as index 30 was refused.
    EXPECT_EQ(pool.get().get(), refs[29].get()) << "the newest comes back first";
    pool.clear();
    EXPECT_EQ(pool.getSize(), 0u);
    EXPECT_EQ(pool.get(), nullptr);

    phz::NodePool unlimited;  // made without a limit: takes nothing
    unlimited.put(refs.back().get());
    EXPECT_EQ(unlimited.getSize(), 0u);
    EXPECT_EQ(refs.back().get()->getParent(), &scene());
}

TEST_F(TableHelpersTest, WideMeansMoreThanOnePointNinetyFiveToOne) {
    struct Case {
        // 1950 by 1000 is exactly 1.95 and still counts as normal; one unit more tips it over.
        // 1624 by 750 is about 2.17.
        float w, h;
        bool wide;
    } cases[] = {{1950, 1000, false}, {1951, 1000, true}, {1334, 750, false}, {1624, 750, true}};
    for (const Case& c : cases) {
        director().setDesignWidth(c.w);
        director().setFrameSize(static_cast<int>(c.w), static_cast<int>(c.h));
        EXPECT_EQ(phz::ScreenFit::isWidescreen(), c.wide) << c.w << "x" << c.h;
        EXPECT_EQ(phz::ScreenFit::getScale(), c.wide ? 0.8f : 1.f);
    }
}

}  // namespace
