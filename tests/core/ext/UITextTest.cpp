/*
 * Checks that the UIText helpers act on the label inside an eng::Text, that the widget takes over
 * the label's new size, and that the helpers do nothing once that label is gone. The fixture's
 * text is a single line of ten characters, long enough to break in a narrow box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ext/UIText.h"
#include "engine/draw/Label.h"
#include "engine/ui/Text.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class UITextTest : public eng::test::HeadlessDirectorTest {
protected:
    eng::Text& text = scene().addChild(std::make_unique<eng::Text>(director(), "一二三四五六七八九十", "", 20));
};

TEST_F(UITextTest, EachOperationReachesTheInnerLabel) {
    struct Case {
        std::string name;
        std::function<void(eng::Text&)> apply;
        std::function<bool(const eng::Label&)> applied;
    };
    const std::vector<Case> cases = {
        {"horizontal", [](eng::Text& t) { UIText::setHorizontalAlignment(t, eng::TextHAlignment::Center); },
         [](const eng::Label& l) { return l.getHorizontalAlignment() == eng::TextHAlignment::Center; }},
        {"vertical", [](eng::Text& t) { UIText::setVerticalAlignment(t, eng::TextVAlignment::Bottom); },
         [](const eng::Label& l) { return l.getVerticalAlignment() == eng::TextVAlignment::Bottom; }},
        {"overflow", [](eng::Text& t) { UIText::setOverflow(t, eng::LabelOverflow::Shrink); },
         [](const eng::Label& l) { return l.getOverflow() == eng::LabelOverflow::Shrink; }},
        {"wrap", [](eng::Text& t) { UIText::enableWrap(t, false); },
         [](const eng::Label& l) { return !l.isWrapEnabled(); }},
        {"dimensions",
         [](eng::Text& t) {
             UIText::setDimensions(t, {90, 70});
         },
         [](const eng::Label& l) { return l.getDimensions() == eng::Size(90, 70); }},
    };
    for (const Case& c : cases) {
        const eng::Label& label = *text.getVirtualRenderer();
        // The property must not hold beforehand, otherwise a default value would pass for the
        // helper's work. The cases share one text, so each also runs on what the earlier ones left
        // behind.
        EXPECT_FALSE(c.applied(label)) << c.name;
        c.apply(text);
        EXPECT_TRUE(c.applied(label)) << c.name;
    }
}

TEST_F(UITextTest, ANarrowBoxWrapsTheTextAndTheWidgetFollows) {
    const float oneLine = text.getContentSize().height;
    // The height of 0 sets no limit: the widget keeps the width of 65 and grows taller with the
    // wrapped lines.
    UIText::setDimensions(text, {65, 0});
    EXPECT_GE(text.getVirtualRenderer()->getStringNumLines(), 2);
    EXPECT_EQ(text.getContentSize().width, 65);
    EXPECT_GT(text.getContentSize().height, oneLine);
    UIText::enableWrap(text, false);
    EXPECT_EQ(text.getVirtualRenderer()->getStringNumLines(), 1);
    EXPECT_EQ(text.getContentSize().height, oneLine);
}

TEST_F(UITextTest, NothingHappensOnceTheInnerLabelIsGone) {
    // The label is a child of the widget, so this removes it too and getVirtualRenderer returns
    // null from here on.
    text.removeAllChildren();
    // Taken after the removal, so the last check compares the effect of the five calls alone.
    const eng::Size size = text.getContentSize();
    UIText::setHorizontalAlignment(text, eng::TextHAlignment::Right);
    UIText::setVerticalAlignment(text, eng::TextVAlignment::Center);
    UIText::setOverflow(text, eng::LabelOverflow::Clamp);
    UIText::enableWrap(text, false);
    UIText::setDimensions(text, {10, 10});
    EXPECT_EQ(text.getVirtualRenderer(), nullptr);
    EXPECT_EQ(text.getContentSize(), size);
}

}  // namespace
