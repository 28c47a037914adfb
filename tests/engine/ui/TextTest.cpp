/*
 * Checks that a text widget and the label inside it stay in step as the string, font, colour and
 * size change. Widget setters are called and the results read back from both sides, with label()
 * asking for the label anew each time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw/Label.h"
#include "engine/ui/Text.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

class TextTest : public test::HeadlessDirectorTest {
protected:
    // The base class is built before this member, so the scene already exists. The scene owns the
    // widget.
    Text& text = scene().addChild(std::make_unique<Text>(director(), "分数 100", "", 24));
    // Must not be called once the label is gone, since the pointer is then null.
    Label& label() { return *text.getVirtualRenderer(); }
    Vec2 labelCentre() { return label().getPosition(); }
};

TEST_F(TextTest, SizeFollowsTheLabelWhichStaysCentred) {
    ASSERT_NE(text.getVirtualRenderer(), nullptr);
    EXPECT_EQ(label().getParent(), &text);
    EXPECT_EQ(label().getString(), "分数 100");
    EXPECT_EQ(label().getFontSize(), 24);
    // A copy, so it still holds the old size after the string grows.
    const Size before = text.getContentSize();
    EXPECT_EQ(before, label().getContentSize());

    text.setString("分数 100000");
    EXPECT_GT(text.getContentSize().width, before.width);
    EXPECT_EQ(text.getContentSize(), label().getContentSize());
    text.setFontSize(40);
    EXPECT_EQ(label().getFontSize(), 40);
    EXPECT_EQ(text.getContentSize(), label().getContentSize());
    EXPECT_EQ(labelCentre(), Vec2(text.getContentSize().width / 2, text.getContentSize().height / 2));
}

// Once set, the size no longer follows the string. The label's centre is half of 150 by 60.
TEST_F(TextTest, AGivenSizeIsKeptAndTheLabelCentredInIt) {
    text.setContentSize({150, 60});
    text.setString("长一点的分数 100000");
    EXPECT_EQ(text.getContentSize(), Size(150, 60));
    EXPECT_EQ(labelCentre(), Vec2(75, 30));
}

TEST_F(TextTest, ANewFontKeepsTextColourAndLayout) {
    text.setTextColor({10, 20, 30, 255});
    // Alignment and width are set on the label itself, past the widget, and must still survive the
    // font change.
    text.getVirtualRenderer()->setHorizontalAlignment(TextHAlignment::Right);
    text.getVirtualRenderer()->setDimensions(120, 0);
    // No label reference is kept across this call, so the checks hold even if the widget puts in
    // another label.
    text.setFontName("font/other.ttf");
    EXPECT_EQ(text.getFontName(), "font/other.ttf");
    EXPECT_EQ(label().getKind(), Label::Kind::TTF);
    EXPECT_EQ(label().getString(), "分数 100");
    EXPECT_EQ(label().getFontSize(), 24);
    EXPECT_EQ(label().getTextColor(), Color4B(10, 20, 30, 255));
    EXPECT_EQ(label().getHorizontalAlignment(), TextHAlignment::Right);
    EXPECT_EQ(label().getDimensions().width, 120);
    EXPECT_EQ(text.getContentSize().width, 120);
}

// The widget must notice that its child is gone and return null, not a stale pointer. Setters then
// store their values and leave the size as it was.
TEST_F(TextTest, WithoutItsLabelTheWidgetOnlyRemembers) {
    text.removeAllChildren();
    ASSERT_EQ(text.getVirtualRenderer(), nullptr);
    const Size size = text.getContentSize();
    text.setString("新");
    text.setFontSize(30);
    text.setTextColor({1, 2, 3, 255});
    text.updateLabelLayout();
    EXPECT_EQ(text.getString(), "新");
    EXPECT_EQ(text.getFontSize(), 30);
    EXPECT_EQ(text.getTextColor(), Color4B(1, 2, 3, 255));
    EXPECT_EQ(text.getContentSize(), size);
    // A frame must also pass without the label.
    headless.stepFrames(1);
}

}  // namespace
}  // namespace eng
