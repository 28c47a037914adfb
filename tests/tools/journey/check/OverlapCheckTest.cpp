/*
 * Builds small screens on a headless director and checks which overlap, overflow and off-screen
 * faults OverlapCheck reports for them. Each table row fills the fixture's scene through its
 * helpers, and one parameterised test then expects either no fault or exactly one with a given
 * beginning. A separate test installs a predicate that exempts a node and checks that faults
 * elsewhere are still found. That predicate is state shared by the whole process, so the fixture
 * clears it after each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerColor.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ClippingRectangleNode.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/Button.h"
#include "journey/check/OverlapCheck.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng::test {
namespace {

using journey::OverlapCheck;

class OverlapCheckTest : public HeadlessDirectorTest {
public:
    // The predicate a test installs may hold a reference to a node of that test's scene; left in
    // place, it would be called in the next test with the node gone.
    ~OverlapCheckTest() override { OverlapCheck::installMeantOverlap({}); }

    // `at` is in the parent's own coordinates. The parent owns the label, and the returned
    // reference lets a row change it further, as the hidden case does. `name` matters because the
    // expected faults quote it.
    Label& label(Node& parent, const std::string& text, Vec2 at, const std::string& name = "label") {
        auto made = Label::createWithSystemFont(director(), text, "", 24);
        made->setName(name);
        made->setPosition(at);
        return parent.addChild(std::move(made));
    }
    Button& button(Node& parent, Vec2 at, Size size) {
        auto made = std::make_unique<Button>();
        made->setName("button");
        made->setContentSize(size);
        made->setPosition(at);
        return parent.addChild(std::move(made));
    }
    // A nine-slice plate of a white picture.
    Scale9Sprite& plate(Node& parent, Vec2 at, Size size, uint8_t opacity) {
        auto texture = std::make_shared<Texture2D>(Image(8, 8, Image::Pixel{255, 255, 255, 255}), "plate");
        auto made = std::make_unique<Scale9Sprite>(SpriteFrame::create(texture));
        made->setName("plate");
        made->setContentSize(size);
        made->setPosition(at);
        made->setOpacity(opacity);
        return parent.addChild(std::move(made));
    }
    // Checks the scene as it stands at the call, so a test can change the scene and ask again.
    std::vector<std::string> faults() { return OverlapCheck::run(scene(), director().getDesignSize()); }
};

// `what` also becomes the test's name, so two rows must not differ only in punctuation.
struct Case {
    const char* what;
    std::function<void(OverlapCheckTest&, Node&)> build;
    const char* fault;  // the start of the one fault expected, or nullptr for a clean screen
};

class OverlapCases : public OverlapCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(OverlapCases, FindsWhatAPlayerSeesAsBroken) {
    GetParam().build(*this, scene());
    const auto found = faults();
    if (!GetParam().fault) {
        EXPECT_TRUE(found.empty()) << OverlapCheck::describe(found);
        return;
    }
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(found.size(), 1u) << OverlapCheck::describe(found);
    EXPECT_EQ(found[0].rfind(GetParam().fault, 0), 0u) << found[0];
}

// Within a row the order of adding counts: what is added later lies over what came before.
const Case kCases[] = {
    {"side by side",
     [](auto& t, Node& s) {
         t.label(s, "金币", {300, 300});
         t.label(s, "复制", {420, 300});
     },
     nullptr},
    {"label on label",
     [](auto& t, Node& s) {
         t.label(s, "12345678", {300, 300}, "id");
         t.label(s, "复制", {310, 305}, "copy");
     },
     "overlap: id \"12345678\""},
    {"label across a button's edge",
     [](auto& t, Node& s) {
         t.button(s, {300, 300}, {120, 50});
         // The button spans x 240 to 360; four characters of size 24 centred at 340 reach to about
         // 388, past its right edge.
         t.label(s, "实名认证", {340, 300});
     },
     "overlap: button"},
    {"a button's own title",
     [](auto& t, Node& s) {
         t.label(t.button(s, {300, 300}, {160, 60}), "确定", {80, 30});
     },
     nullptr},
    {"a caption laid on a button beneath it",
     [](auto& t, Node& s) {
         t.button(s, {300, 300}, {160, 60});
         t.label(s, "确定", {300, 300});
     },
     nullptr},
    {"a label running out of its plate",
     [](auto& t, Node& s) {
         t.label(t.plate(s, {300, 300}, {60, 60}, 255), "确定确定确定", {30, 30});
     },
     "out of its panel: plate/label"},
    {"under a dialog's plate",
     [](auto& t, Node& s) {
         t.label(s, "12345678", {300, 300});
         t.label(s, "复制", {310, 305});
         t.plate(s, {300, 300}, {400, 300}, 255);
     },
     nullptr},
    {"under a thin strip",
     [](auto& t, Node& s) {
         t.label(s, "12345678", {300, 300}, "id");
         // The marquee sits at the strip's centre, which is (300, 300) on the screen, right on the
         // id. Though opaque, a strip 40 high is not taken to hide what is under it, unlike the
         // 400 by 300 plate above.
         t.label(t.plate(s, {300, 300}, {1000, 40}, 255), "欢迎来到跑胡子", {500, 20}, "marquee");
     },
     "overlap: id"},
    {"partly off the screen",
     [](auto& t, Node& s) {
         t.label(s, "1/1局", {1330, 300});
     },
     "off the screen: label"},
    {"wholly off the screen",
     [](auto& t, Node& s) {
         t.label(s, "1/1局", {2000, 300});
     },
     nullptr},
    {"hidden",
     [](auto& t, Node& s) {
         t.label(s, "12345678", {300, 300});
         t.label(s, "复制", {310, 305}).setVisible(false);
     },
     nullptr},
    {"under a dialog's dim mask",
     [](auto& t, Node& s) {
         t.label(s, "12345678", {300, 300});
         t.label(s, "复制", {310, 305});
         // The mask is see-through at opacity 150, yet the two overlapping labels beneath it are
         // expected to go unreported.
         s.addChild(std::make_unique<LayerColor>(Color4B{0, 0, 0, 255}, 1334.f, 750.f)).setOpacity(150);
         t.label(s, "领取", {600, 300});
     },
     nullptr},
    {"under a clear mask",
     [](auto& t, Node& s) {
         s.addChild(std::make_unique<LayerColor>(Color4B{0, 0, 0, 255}, 1334.f, 750.f)).setOpacity(0);
         t.label(s, "12345678", {300, 300}, "id");
         t.label(s, "复制", {310, 305});
     },
     "overlap: id"},
    {"cut away by a clipping area",
     [](auto& t, Node& s) {
         auto& clip = s.addChild(std::make_unique<ClippingRectangleNode>(Rect(0, 0, 200, 750)));
         t.label(clip, "滚动的广播文字", {150, 300});
         t.label(s, "12345678", {320, 300});
     },
     nullptr},
    {"rolled out of a strip's mask",
     [](auto& t, Node& s) {
         auto& strip = s.addChild(std::make_unique<ClippingNode>());
         auto stencil = std::make_unique<LayerColor>(Color4B{255, 255, 255, 255}, 600.f, 36.f);
         stencil->setPosition(300, 282);
         strip.setStencil(std::move(stencil));
         // The stencil shows y 282 to 318; a label centred at 340 lies wholly above that, so it
         // cannot clash with the one drawn at the same spot.
         t.label(strip, "欢迎来到跑胡子", {500, 340}, "rolled");
         t.label(s, "复制", {500, 340});
     },
     nullptr},
};

// Test names may hold only letters, digits and underscores: "a button's own title" becomes
// "a_button_s_own_title".
INSTANTIATE_TEST_SUITE_P(Screens, OverlapCases, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST_F(OverlapCheckTest, ANodeMarkedAsMeantToOverlapIsLeftOutWithItsSubtree) {
    auto& icon = button(scene(), {300, 300}, {80, 80});
    auto& badge = label(scene(), "99", {330, 330}, "badge");
    // Shows that the badge is a fault on its own, so the empty result below is the predicate's
    // doing.
    ASSERT_EQ(faults().size(), 1u);
    OverlapCheck::installMeantOverlap([&badge](const Node& node) { return &node == &badge; });
    EXPECT_TRUE(faults().empty()) << OverlapCheck::describe(faults());
    label(icon, "领取", {40, 40});
    // About 96 wide, it covers the icon's title and runs past both sides of the 80-wide icon;
    // neither is exempt, so faults return with the predicate still installed.
    label(scene(), "领取领取", {300, 300}, "other");
    EXPECT_EQ(faults().size(), 2u) << OverlapCheck::describe(faults());
}

}  // namespace
}  // namespace eng::test
