// Fitting club screens to the display: the increments, the backgrounds, the title, the
// top-right buttons and the alignment data of the layout loader.
#include "club/views/ClubLayout.h"

#include <gtest/gtest.h>

#include "core/Json.h"
#include "core/gui/NodeExtras.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// Sets the global display metrics to chosen sizes, initialises the ClubLayout singleton with an
// inset and compares the increments and node edges with worked numbers. The tests that read the
// singleton set the display first and then call init, so they do not depend on what an earlier
// test left. The alignment test needs neither step's result: it works from the parent's size
// alone.
class ClubLayoutTest : public ::testing::Test {
protected:
    // Keeps a copy of the metrics for the destructor to put back, as they are shared with tests
    // outside this fixture.
    ClubLayoutTest() : saved_(display()) {}
    ~ClubLayoutTest() override { display() = saved_; }
    static void displayOf(float w, float h) {
        display().width = w;
        display().height = h;
        display().left = 0;
        display().bottom = 0;
    }
    static eng::Node& child(eng::Node& parent, const char* name, eng::Size size, eng::Vec2 anchor, eng::Vec2 pos) {
        eng::Node& n = parent.addChild(std::make_unique<eng::Node>(), 0, name);
        n.setContentSize(size);
        n.setAnchorPoint(anchor);
        n.setPosition(pos);
        return n;
    }
    // The visible right edge in the parent's coordinates, which holds for every anchor, unlike the
    // node's position.
    static float right(const eng::Node& n) {
        const eng::Rect b = n.getCascadeBoundingBoxInParent();
        return b.origin.x + b.size.width;
    }
    eng::test::HeadlessDirector headless_{1624, 750, 1624.f};
    ScreenMetrics saved_;
};

TEST_F(ClubLayoutTest, IncrementsFollowTheDisplay) {
    struct Case {
        float w, h;
        std::optional<float> inset;
        float increment, incrementHeight;
    };
    // The design size is 1334 by 750 and the inset counts on both sides: 1624 - 1334 - 2 * 44 =
    // 202 across, and 1000 - 750 = 250 in height.
    for (const Case& c : {Case{1334, 750, 0.f, 0, 0}, Case{1624, 750, 44.f, 202, 0}, Case{1334, 1000, 0.f, 0, 250}}) {
        displayOf(c.w, c.h);
        ClubLayout::getInstance().init(c.inset);
        EXPECT_EQ(ClubLayout::getInstance().increment(), c.increment) << c.w << "x" << c.h;
        EXPECT_EQ(ClubLayout::getInstance().incrementHeight(), c.incrementHeight) << c.w << "x" << c.h;
    }
}

TEST_F(ClubLayoutTest, ALevelOnePanelOnANotchedDisplay) {
    displayOf(1624, 750);
    ClubLayout& layout = ClubLayout::getInstance();
    layout.init(ClubLayout::SPECIAL_SCREEN_OFFSET_X);
    eng::Node root;
    root.setContentSize({1624, 750});
    eng::Node& rbg = child(root, "rbg", {1060, 650}, {0, 0}, {300, 40});
    eng::Node& title = child(root, "title", {200, 60}, {0.5f, 0.5f}, {400, 700});
    eng::Node& back = child(root, "btnBack", {80, 80}, {0.5f, 0.5f}, {1200, 700});
    eng::Node& refresh = child(root, "btnRefresh", {80, 80}, {0.5f, 0.5f}, {1000, 700});
    layout.adapterWithLevel1(root);

    EXPECT_EQ(rbg.getContentSize().width, 1262) << "grown by 202";
    // The panel was put at (300, 40), and the layout gives it a new place.
    EXPECT_EQ(rbg.getBoundingBox().origin, (eng::Vec2{44 + 230, 0}));
    EXPECT_EQ(title.getCascadeBoundingBoxInParent().origin.x, 44 + 7);
    EXPECT_EQ(right(back), 1624 - 44 - 20) << "the right edge keeps the inset clear";
    // The right edges come to 1560 and 1460, which leaves 20 between buttons that are 80 wide.
    EXPECT_EQ(right(refresh), 1624 - 44 - 20 - 100) << "the next present button stands 100 left";
}

TEST_F(ClubLayoutTest, AlignmentDataAgainstTheParent) {
    displayOf(1334, 750);
    eng::Node parent;
    parent.setContentSize({500, 300});
    eng::Node& stretched = child(parent, "s", {10, 10}, {0, 0}, {0, 0});
    NodeExtras::of(stretched).ccc = Json{{"widget", {{"left", 10}, {"right", 20}, {"top", 0}, {"bottom", 100}}}};
    eng::Node& pinned = child(parent, "p", {100, 40}, {0.5f, 0.5f}, {0, 0});
    NodeExtras::of(pinned).ccc = Json{{"widget", {{"right", 10}, {"vCenterAlign", true}, {"verticalCenter", 5}}}};
    ClubLayout::applyCCCWidget(parent);

    // With opposite edges given, the size follows from the parent: 500 - 10 - 20 = 470 and 300 - 0
    // - 100 = 200, whatever the node's own 10 by 10.
    EXPECT_EQ(stretched.getContentSize(), (eng::Size{470, 200}));
    EXPECT_EQ(stretched.getPosition(), (eng::Vec2{10, 100}));
    EXPECT_EQ(right(pinned), 490) << "an anchored node moves by its visible edge";
    // Centred, the 40 high node starts at (300 - 40) / 2 = 130, and verticalCenter lifts it by 5.
    EXPECT_EQ(pinned.getCascadeBoundingBoxInParent().origin.y, 130 + 5);
}

}  // namespace
