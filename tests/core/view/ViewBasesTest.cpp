/*
 * Runs the view base classes on a test bed with a scene, generated layout files and a resource
 * manager. The node tests follow texture references from the constructor, which loads the layout,
 * to the moment the view goes. The list item test checks the size and gravity given to a row, and
 * the sprite test steps frames to see whether the drawing hook is called. Reference counts live in
 * the shared ResManager, so each test has to bring them back to the value it expects.
 */
#include <gtest/gtest.h>

#include "core/gui/NodeExtras.h"
#include "core/manager/ViewTestBed.h"
#include "core/view/BaseGLSprite.h"
#include "core/view/BaseNode.h"
#include "core/view/ListItemExtend.h"
#include "engine/draw/DrawServices.h"

namespace {

// Counts the hook calls, so a test can see that a hook ran and how often.
class HookNode : public BaseNode {
public:
    using BaseNode::BaseNode;
    int loads = 0, destroys = 0;

protected:
    void onLoad() override { ++loads; }
    void onDestroy() override { ++destroys; }
};

TEST(BaseNodeTest, LoadsItsLayoutInTheConstructorAndRunsItsHooksWithTheTree) {
    ViewTestBed bed;
    const std::string path = ViewTestBed::uniqueLayout("layout_row");
    // The first array lists the layout's nodes, the second the textures the view holds for as long
    // as it lives.
    bed.writeLayout(path, Json::array({Json{{"type", "Node"}, {"id", 2}, {"parent", 1}, {"name", "cell"}}}),
                    Json::array({"common/demo/bg.jpg"}));
    // The layout and its textures are already there when the constructor returns, before the node
    // joins any tree.
    auto made = std::make_unique<HookNode>("RowNode", path);
    ASSERT_NE(made->layout(), nullptr);
    EXPECT_NE(made->layout()->getChildByName("cell"), nullptr);
    EXPECT_EQ(made->textures(), (std::vector<std::string>{"common/demo/bg.jpg"}));
    EXPECT_EQ(ResManager::getInstance().getRefCount("common/demo/bg.jpg"), 1);
    // Ownership moves to the scene. The reference is valid only until the children are removed
    // below.
    HookNode& row = bed.scene().addChild(std::move(made));
    // onLoad has run exactly once by the time addChild returns.
    EXPECT_EQ(row.loads, 1);

    // A node without a layout path still gets its hook, with no layout and no textures.
    HookNode& bare = bed.scene().addChild(std::make_unique<HookNode>("Bare"));
    EXPECT_EQ(bare.layout(), nullptr);
    EXPECT_TRUE(bare.textures().empty());
    EXPECT_EQ(bare.loads, 1);
    // This destroys both nodes, so row and bare must not be used afterwards. The row gives back
    // the one reference it held.
    bed.scene().removeAllChildren();
    EXPECT_EQ(ResManager::getInstance().getRefCount("common/demo/bg.jpg"), 0);
}

// Built and thrown away without ever being on screen (a tree built ahead, a row never shown),
// a view hands its layout's textures back as one that left the screen does. The references the
// loader's sprites counted are never released; those textures go, and their counts with them,
// in the clean-up after a scene entry once nothing shows them.
TEST(BaseNodeTest, ANodeDroppedUnshownHandsItsTexturesBackAndItsSpritesGoWithTheCleanUp) {
    ViewTestBed bed;
    ResManager& res = ResManager::getInstance();
    const std::string listed = "common/demo/bg.jpg", drawn = "common/demo/frame_5.png";
    const std::string path = ViewTestBed::uniqueLayout("layout_ahead");
    // Two textures are held in two ways: the view counts the listed one, and the loader counts the
    // one the sprite draws.
    bed.writeLayout(path, Json::array({Json{{"type", "Sprite"}, {"id", 2}, {"parent", 1}, {"url", drawn}}}),
                    Json::array({listed}));
    // The second round would start with wrong counts if the first had left a reference behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto made = std::make_unique<HookNode>("AheadNode", path);
        ASSERT_NE(made->layout(), nullptr);
        EXPECT_EQ(res.getRefCount(listed), 1);
        EXPECT_EQ(res.getRefCount(drawn), 1) << "the sprite's own reference";
        // The node dies without entering the tree, so the hand-back cannot depend on leaving the
        // screen.
        made.reset();
        EXPECT_EQ(res.getRefCount(listed), 0) << "the layout's list came back";
        // Dropping the node does not release the sprite's reference. The clean-up removes the
        // texture because nothing shows it, and its count goes too.
        res.removeUnuseTextures();
        EXPECT_EQ(res.getRefCount(drawn), 0) << "nothing shows the sprite's texture any more";
        // The texture must be gone from the engine's own cache as well, not only from the counts.
        EXPECT_EQ(eng::DrawServices::of(bed.director()).textures().getTextureForKey(drawn), nullptr);
    }
}

TEST(ListItemExtendTest, ContentSizeFromTheBoxAndGravityByArrangement) {
    ViewTestBed bed;
    struct Case {
        int arrangement;
        eng::LinearGravity gravity;
    };
    // The gravity centres a row across the direction of the list: a vertical list centres
    // horizontally and a horizontal one vertically. A grid asks for none.
    for (const Case c : {Case{ListItemExtend::VERTICAL, eng::LinearGravity::CENTER_HORIZONTAL},
                         Case{ListItemExtend::HORIZONTAL, eng::LinearGravity::CENTER_VERTICAL},
                         Case{ListItemExtend::GRID, eng::LinearGravity::NONE}}) {
        eng::Node row;
        row.setAnchorPoint({0, 0});
        auto& child = row.addChild(std::make_unique<eng::Node>());
        child.setAnchorPoint({0, 0});
        child.setContentSize({120, 40});
        // The child is moved 10 to the right, so the expected width of 120 is that of the box, not
        // of its right edge at 130.
        child.setPosition(10, 0);
        // The child has to be in place first, since the size is measured at this call.
        ListItemExtend::extend(row, c.arrangement);
        // The row itself has no size yet: its box is its child's.
        EXPECT_EQ(row.getContentSize(), (eng::Size{120, 40})) << c.arrangement;
        // The gravity is kept in the extras attached to the node. Without them the next line would
        // follow a null pointer, so the test stops here.
        ASSERT_NE(NodeExtras::find(row), nullptr);
        EXPECT_EQ(NodeExtras::find(row)->layoutParameter->gravity, c.gravity) << c.arrangement;
    }
}

// Replaces the drawing hook with a counter. It draws nothing, so the count shows only whether the
// base class decided to call it.
class CountingGLSprite : public BaseGLSprite {
public:
    using BaseGLSprite::BaseGLSprite;
    int draws = 0;

protected:
    void drawWithProgram(eng::Renderer&, const eng::AffineTransform&) override { ++draws; }
};

TEST(BaseGLSpriteTest, TheHookRunsOnlyWithAProgramTheCacheHolds) {
    ViewTestBed bed;
    // Both sprites use the same loaded texture, which leaves the program name as the only
    // difference between them.
    ResManager::getInstance().loadTextures({"common/common/cmn_btn_17.png"});
    auto& known = bed.scene().addChild(
        std::make_unique<CountingGLSprite>("common/common/cmn_btn_17.png", eng::ProgramCache::kBuiltInGrey));
    auto& unknown =
        bed.scene().addChild(std::make_unique<CountingGLSprite>("common/common/cmn_btn_17.png", "NO_SUCH_PROGRAM"));
    known.setPosition(100, 100);
    unknown.setPosition(300, 100);
    // The hook is called while a frame is rendered, so nothing is counted before this.
    bed.headless().stepFrames(2);
    EXPECT_TRUE(known.hasProgram());
    // Only whether it ran matters, not how many times it is drawn in two frames.
    EXPECT_GT(known.draws, 0);
    // An unknown program name is no error. The sprite stays in the scene, and its hook is skipped.
    EXPECT_FALSE(unknown.hasProgram());
    EXPECT_EQ(unknown.draws, 0);
}

}  // namespace
