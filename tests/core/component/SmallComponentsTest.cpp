/*
 * Checks four small scene components: text made of styled runs, the settings of a blur sprite, a
 * bounded pool of detached nodes and a layout that places its children. The tests share a fixture
 * with a director and scene but no state of their own. Each sets up a component, changes it and
 * reads the result back at once, without running a frame.
 */
#include <gtest/gtest.h>

#include "core/component/BlurSprite.h"
#include "core/component/NodePool.h"
#include "core/component/RichText.h"
#include "core/component/UILayout.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using SmallComponentsTest = eng::test::HeadlessDirectorTest;

TEST_F(SmallComponentsTest, RichTextRunsTakeTheWidgetDefaultsAndTheirOwnAlpha) {
    RichText text(director(), {300, 100}, 24, {10, 20, 30}, "");
    // The first run brings its own colour, alpha and size; the second has just text and must take
    // the size 24 and colour given to the constructor, with full opacity.
    text.setStringByTable(
        Json::array({{{"str", "红"}, {"color", {{"r", 255}, {"g", 0}, {"b", 0}, {"a", 128}}}, {"fontSize", 30}},
                     {{"str", "默认"}}}));
    ASSERT_EQ(text.getElements().size(), 2u);
    EXPECT_EQ(text.getElements()[0].opacity, 128);
    EXPECT_EQ(text.getElements()[0].fontSize, 30);
    const auto& plain = text.getElements()[1];
    EXPECT_EQ(plain.color, (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(plain.fontSize, 24);
    EXPECT_EQ(plain.opacity, 255);
    EXPECT_EQ(plain.tag, 1);
    EXPECT_EQ(text.getContentSize(), (eng::Size{300, 100})) << "the size stays fixed";

    text.setStringByTable(Json::array());
    EXPECT_TRUE(text.getElements().empty());
    text.setString("一行");
    text.setString("一行");
    EXPECT_EQ(text.getElements().size(), 1u);
    // Setting a text replaces the runs, and numbering starts over with them: after the two runs of
    // the earlier table the counter would be higher if it went on.
    EXPECT_EQ(text.getTagCounter(), 1);
}

TEST_F(SmallComponentsTest, BlurSpriteTakesOnlyPositiveSettings) {
    BlurSprite sprite;
    // Zero and negative values are dropped, so the defaults of 8 and 1 remain.
    for (float r : {0.f, -2.f}) sprite.setRadius(r);
    sprite.setSampleNum(0);
    EXPECT_EQ(sprite.getRadius(), 8);
    EXPECT_EQ(sprite.getSampleNum(), 1);
    sprite.setRadius(3);
    sprite.setBlurMode(BlurSprite::VEC_BLUR);
    EXPECT_EQ(sprite.getRadius(), 3);
    EXPECT_EQ(sprite.getBlurMode(), BlurSprite::VEC_BLUR);
}

TEST_F(SmallComponentsTest, NodePoolKeepsAtMostItsLimit) {
    NodePool pool(30);
    std::vector<eng::NodeRef> refs;
    // The references do not own the nodes. They read as empty once a node is destroyed, which is
    // how the dropped 31st is recognised.
    for (int i = 0; i < 31; ++i) refs.push_back(scene().addChild(std::make_unique<eng::Node>()).getRef());
    for (auto& ref : refs) pool.put(ref.get());
    EXPECT_EQ(pool.getSize(), 30u);
    EXPECT_EQ(scene().getChildrenCount(), 0u) << "kept nodes are detached, the 31st is removed";
    EXPECT_FALSE(refs.back()) << "the node past the limit is dropped";
    std::unique_ptr<eng::Node> last = pool.get();
    // The pool hands back the node kept last, index 29, and passes its ownership to the caller.
    EXPECT_EQ(last.get(), refs[29].get());
    // Putting null is accepted, and taking from an emptied pool gives null, so a caller of get has
    // to be ready to create a node itself.
    pool.put(static_cast<eng::Node*>(nullptr));
    pool.clear();
    EXPECT_EQ(pool.get(), nullptr);
}

TEST_F(SmallComponentsTest, UILayoutArrangesItsChildrenInItsDirections) {
    // Positions start at the corner the directions name: from the top, y is 100 - 20 = 80; from
    // the right, x is 200 - 40 = 160 and then 120. In the grid both children fit side by side in
    // the width of 200, so they share a row.
    struct Case {
        int kind, vertical, horizontal;
        eng::Vec2 first, second;  // lower-left corners of two 40 x 20 children in a 200 x 100 box
    } cases[] = {
        {UILayout::HORIZONTAL, 0, UILayout::LEFT_TO_RIGHT, {0, 80}, {40, 80}},
        {UILayout::HORIZONTAL, 0, UILayout::RIGHT_TO_LEFT, {160, 80}, {120, 80}},
        {UILayout::VERTICAL, UILayout::TOP_TO_BOTTOM, 0, {0, 80}, {0, 60}},
        {UILayout::VERTICAL, UILayout::BOTTOM_TO_TOP, 0, {0, 0}, {0, 20}},
        {UILayout::GRID, UILayout::BOTTOM_TO_TOP, UILayout::RIGHT_TO_LEFT, {160, 0}, {120, 0}},
    };
    for (const Case& c : cases) {
        UILayout layout(c.kind);
        layout.setContentSize({200, 100});
        eng::Node* children[2];
        for (auto*& child : children) {
            auto node = std::make_unique<eng::Node>();
            node->setContentSize({40, 20});
            child = &layout.addChild(std::move(node));
        }
        // The directions are set after the children are in, and no frame runs before the boxes are
        // read, so the change has to reach the positions without one.
        layout.setVerticalDirection(c.vertical);
        layout.setHorizontalDirection(c.horizontal);
        EXPECT_EQ(children[0]->getBoundingBox().origin, c.first) << c.kind << c.vertical << c.horizontal;
        EXPECT_EQ(children[1]->getBoundingBox().origin, c.second) << c.kind << c.vertical << c.horizontal;
    }
}

}  // namespace
