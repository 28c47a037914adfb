/*
 * Checks how text is broken into lines, measured, painted and placed, from the wrapping function
 * alone up to the pixels of a captured frame. The wrapping tests hand in their own measuring
 * function, so they need no font; the others build labels on the fixture's director and read
 * sizes, textures or whole frames back. Painting is watched through a counter shared by all
 * labels, so a test compares it with a value taken beforehand and never with a fixed number.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <functional>

#include "DrawFixtures.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Label.h"
#include "engine/draw/RichText.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/Texture2D.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

using test::rgba;

// Every character 10 pixels wide, so breaks are easy to predict.
int fixedWidth(std::string_view s) {
    // The count is of characters, not bytes: "一二三" is nine bytes long but measures 30.
    return static_cast<int>(utf8::length(s)) * 10;
}

// Leaves out the measured widths, so that expected results can be written as plain lists of
// strings.
std::vector<std::string> texts(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

TEST(TextLayout, LatinBreaksBetweenWordsAndCjkBetweenCharacters) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // At 10 pixels a character "hello big" takes 90 of 100 and the whole text 150, so the break
    // falls at the second space, which belongs to neither line. A width of 0 sets no limit. "牌局
    // ok" fills its 50 exactly, so a line may be as wide as the box. Empty text still gives one
    // empty line, and spaces inside a line are kept.
    const Case cases[] = {
        {"hello big world", 100, {"hello big", "world"}},
        {"hello big world", 0, {"hello big world"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},  // a word wider than the box
        {"一二三四五六七", 30, {"一二三", "四五六", "七"}},
        {"牌局 ok 开始了", 50, {"牌局 ok", "开始了"}},
        {"line\nnext", 100, {"line", "next"}},
        {"", 100, {""}},
        {"  备注 12  ", 100, {"备注 12"}},  // spaces at the ends of a line that fits are dropped
        {"  备注 12  ", 40, {"备注", "12"}},
        {"a  b\n  ", 100, {"a  b", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(TextLayout::wrap(c.text, c.width, fixedWidth)), c.lines) << c.text;
}

TEST(TextLayout, LinesCarryMalformedBytesAsReplacementCharacters) {
    // The literal is in two pieces because a hex escape takes every hex digit after it: written in
    // one, the "b" would become part of \xAF.
    const std::string bad =
        "a\xC0\xAF"   // an overlong "/"
        "b\xE4\xB8";  // a cut-off character
    // Both bytes of the overlong form are replaced one by one, while the two bytes of the cut-off
    // character share one replacement: six bytes in, five characters out.
    const std::vector<std::string> shown = {"a\uFFFD\uFFFDb\uFFFD"};
    EXPECT_EQ(texts(TextLayout::wrap(bad, 0, fixedWidth)), shown);
    // The text measures 50, so a limit of 1000 must give the same line as no limit.
    EXPECT_EQ(texts(TextLayout::wrap(bad, 1000, fixedWidth)), shown);
}

class LabelTest : public test::DrawTest {};

TEST_F(LabelTest, WrappedLabelBreaksAtTheBoxWidth) {
    auto label = Label::createWithTTF(director(), "一二三四五六七八九十", "font/font.ttf", 20, {65, 0});
    EXPECT_GE(label->getStringNumLines(), 2);
    // The size is the box's own width, not that of the widest line, which may be narrower.
    EXPECT_EQ(label->getContentSize().width, 65);
    auto unwrapped = Label::createWithTTF(director(), "一二三四五六七八九十", "font/font.ttf", 20);
    EXPECT_EQ(unwrapped->getStringNumLines(), 1);
    EXPECT_GT(unwrapped->getContentSize().width, 150);
    // The box is still 65 wide here; with wrapping off it no longer breaks the text, and the line
    // count follows at once, without a frame in between.
    label->enableWrap(false);
    EXPECT_EQ(label->getStringNumLines(), 1);
}

TEST_F(LabelTest, ShrinkFitsTheBoxAndGrowHeightFollowsTheText) {
    const std::string text = "The quick brown fox jumps over the lazy dog 快速的狐狸";
    auto label = Label::createWithTTF(director(), text, "", 30, {120, 40});
    // At size 30 the text needs more than 120 x 40, so the label has to pick a smaller size, while
    // its content size stays that of the box.
    label->setOverflow(LabelOverflow::Shrink);
    EXPECT_LT(label->getRenderedFontSize(), 30);
    EXPECT_EQ(label->getContentSize(), Size(120, 40));
    // The text at the chosen size fits: measured independently by wrapping again.
    TTF_Font* font = DrawServices::of(director()).fonts().font("", label->getRenderedFontSize());
    // The string view need not end in a zero byte, which TTF_SizeUTF8 relies on, hence the copy
    // into a string.
    auto measure = [&](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return w;
    };
    auto lines = TextLayout::wrap(text, 120, measure);
    for (const auto& l : lines) EXPECT_LE(l.width, 120);
    // Height is counted as one line skip per line: with a skip of 13, three lines would take 39
    // and fit, four would take 52 and not.
    EXPECT_LE(static_cast<int>(lines.size()) * TTF_FontLineSkip(font), 40);

    // Changing the mode on the same label must undo the shrinking: the asked size 30 comes back,
    // and now the height gives way while the width stays at 120.
    label->setOverflow(LabelOverflow::ResizeHeight);
    EXPECT_EQ(label->getRenderedFontSize(), 30);
    EXPECT_GT(label->getContentSize().height, 40);
    EXPECT_EQ(label->getContentSize().width, 120);
}

TEST_F(LabelTest, TextIsPaintedOnceUntilItChanges) {
    auto& label = scene().addChild(Label::createWithSystemFont(director(), "分数 100", "", 24));
    label.setPosition(100, 60);
    // The first frame paints the new label, so the count is taken after it; otherwise that
    // painting would show up as a difference below.
    headless.stepFrames(1);
    const auto before = Label::rasterizationCount();
    headless.stepFrames(3);
    // A move only changes where the picture is drawn, and setting the same string again is not a
    // change of text.
    label.setPosition(90, 60);
    label.setString("分数 100");
    label.setTextColor({255, 255, 255, 255});
    headless.stepFrames(1);
    EXPECT_EQ(Label::rasterizationCount(), before);  // nothing changed the text or its style
    // Text set several times within a frame is painted once, when drawn; its size is right
    // before that.
    label.setString("分数 2");
    // Reading the size measures the new text but must not paint it, as the unchanged count further
    // down shows.
    const float shortWidth = label.getContentSize().width;
    label.setString("分数 200000");
    EXPECT_GT(label.getContentSize().width, shortWidth);
    label.setString("分数 200");
    EXPECT_EQ(Label::rasterizationCount(), before);
    headless.stepFrames(1);
    EXPECT_EQ(Label::rasterizationCount(), before + 1);
    // The frame has already painted this text, so asking for the texture hands out that picture
    // and the count stays.
    ASSERT_TRUE(label.getTexture());
    EXPECT_EQ(Label::rasterizationCount(), before + 1);
    // A picture asked for before the frame is painted then, and the frame paints nothing more.
    label.setString("分数 300");
    EXPECT_TRUE(label.getTexture());
    EXPECT_EQ(Label::rasterizationCount(), before + 2);
    headless.stepFrames(1);
    EXPECT_EQ(Label::rasterizationCount(), before + 2);
}

TEST_F(LabelTest, ColourAlignmentAndOutlineShowInThePixels) {
    auto& label = scene().addChild(
        Label::createWithTTF(director(), "█", "", 40, {180, 100}, TextHAlignment::Right, TextVAlignment::Bottom));
    label.setAnchorPoint({0, 0});
    label.setPosition(10, 10);
    label.setTextColor({255, 0, 0, 255});
    // The glyph sits at the lower right of the box.
    auto img = label.getTexture()->image();
    ASSERT_TRUE(img);
    // Takes fractions of the picture's size, so the probe does not depend on how many pixels the
    // label paints for its box.
    auto alphaAt = [&](float fx, float fy) { return img->at(int(fx * img->width()), int(fy * img->height())).a; };
    EXPECT_EQ(alphaAt(0.1f, 0.1f), 0);
    int opaque = 0;
    // Rows count from the top, so this walks the last 40 columns of a row near the bottom edge and
    // adds one for each nearly solid pixel.
    for (int x = img->width() - 40; x < img->width(); ++x) opaque += img->at(x, img->height() - 15).a > 200;
    EXPECT_GT(opaque, 5);
    // The picture fetched above was painted without an outline; the loop asks the label for its
    // texture again to see the new style.
    label.enableOutline({0, 0, 255, 255}, 3);
    bool blue = false, red = false;
    for (int y = 0; y < label.getTexture()->image()->height(); ++y)
        for (int x = 0; x < label.getTexture()->image()->width(); ++x) {
            auto p = label.getTexture()->image()->at(x, y);
            // Only solid pixels with one strong and one weak channel count, which leaves out the
            // blended edge between fill and outline. Both colours must appear: the outline may not
            // replace the fill.
            blue |= p.a == 255 && p.b > 200 && p.r < 50;
            red |= p.a == 255 && p.r > 200 && p.b < 50;
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(red);
}

TEST_F(LabelTest, AScaledLabelCoversTheScaledArea) {
    auto& label = scene().addChild(Label::createWithTTF(director(), "██", "", 20));
    label.setTextColor({255, 0, 0, 255});
    label.setPosition(100, 60);
    // Each call captures a new frame, so it sees the scale set just before it.
    auto redPixels = [&] {
        auto frame = NodeCapture::captureScreen(director());
        int n = 0;
        for (int y = 0; y < frame->height(); ++y)
            for (int x = 0; x < frame->width(); ++x) n += frame->at(x, y).r > 128;
        return n;
    };
    const int plain = redPixels();
    label.setScale(2);
    const int doubled = redPixels();
    EXPECT_GT(plain, 100);
    // Twice the scale doubles width and height, so the area is four times as large. Edges allow
    // for 0.5: with 400 red pixels at first, 1400 to 1800 pass.
    EXPECT_NEAR(static_cast<double>(doubled) / plain, 4.0, 0.5);
}

// Labels and rich text drawn scaled, or in a node colour, are painted at the pixels they cover in
// that colour: the ink covers the scaled area, solid strokes keep their full colour, and a faded
// node shows as faded, as when the renderer tinted and resized their pictures.
TEST_F(LabelTest, ScaledOrTintedTextShowsItsNodeColourOverTheScaledArea) {
    struct Look {
        float scale;
        Color3B color;
        std::uint8_t opacity;
        int red;  // the red of a solid stroke on the black frame
    };
    // The row with scale 1 must stay first: it sets plainInk, which starts at 0 for each kind and
    // is the divisor for every row. An opacity of 128 over black leaves a red of 128.
    const Look looks[] = {{1.f, {255, 0, 0}, 255, 255},
                          {1.5f, {255, 0, 0}, 255, 255},
                          {2.f, {255, 0, 0}, 128, 128},
                          {1.5f, {255, 255, 255}, 255, 255}};
    // These are functions and not finished nodes because the scene is emptied for every look, so
    // each look needs a node of its own.
    std::vector<std::function<std::unique_ptr<Node>()>> makers = {
        [&] { return Label::createWithTTF(director(), "██", "", 20); },
        [&] {
            auto rich = RichText::create(director());
            // The element is white and opaque, so any tint or fading in the frame comes from the
            // node.
            rich->pushBackElement({0, {255, 255, 255}, 255, "██", "", 20});
            return std::unique_ptr<Node>(std::move(rich));
        }};
    for (std::size_t kind = 0; kind < makers.size(); ++kind) {
        int plainInk = 0;
        for (const Look& look : looks) {
            scene().removeAllChildren();
            Node& text = scene().addChild(makers[kind]());
            text.setPosition(100, 60);
            text.setScale(look.scale);
            text.setColor(look.color);
            text.setOpacity(look.opacity);
            auto frame = NodeCapture::captureScreen(director());
            int ink = 0, red = 0;
            bool otherChannels = false;
            for (int y = 0; y < frame->height(); ++y)
                for (int x = 0; x < frame->width(); ++x) {
                    const auto p = frame->at(x, y);
                    // The threshold is half the expected red, 127 for a solid look and 64 for the
                    // faded one, so fading does not make the ink count smaller.
                    ink += p.r > look.red / 2;
                    red = std::max<int>(red, p.r);
                    // Green and blue are checked only for the red looks; the white one has them by
                    // right.
                    otherChannels |= look.color.g == 0 && (p.g > 2 || p.b > 2);
                }
            SCOPED_TRACE(testing::Message() << "kind " << kind << " scale " << look.scale);
            if (look.scale == 1.f) plainInk = ink;
            EXPECT_GT(ink, 100);
            // Ink grows with the square of the scale, within a fifth: 1.5 expects 2.25 give or
            // take 0.45.
            EXPECT_NEAR(static_cast<double>(ink) / plainInk, look.scale * look.scale, 0.2 * look.scale * look.scale);
            EXPECT_NEAR(red, look.red, 2);
            EXPECT_FALSE(otherChannels);
        }
    }
}

TEST_F(LabelTest, BitmapFontsAndCharacterMapsDrawTheirGlyphs) {
    // A page with two 8 x 10 glyphs: "0" red, "1" green.
    Image page(16, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x) page.set(x, y, x < 8 ? rgba(255, 0, 0) : rgba(0, 255, 0));
    page.savePng(dir.file("digits.png"));
    dir.write("digits.fnt",
              "info face=\"d\" size=10\ncommon lineHeight=10 base=8 pages=1\npage id=0 file=\"digits.png\"\n"
              "char id=48 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
              "char id=49 x=8 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n");
    auto bm = Label::createWithBMFont(director(), dir.file("digits.fnt"), "101");
    EXPECT_EQ(bm->getContentSize(), Size(24, 10));
    // Column 4 lies in the first cell, a green "1", and column 12 in the second, a red "0".
    EXPECT_EQ(bm->getTexture()->image()->at(4, 5), rgba(0, 255, 0));
    EXPECT_EQ(bm->getTexture()->image()->at(12, 5), rgba(255, 0, 0));

    // The last argument is the character of the first cell, so the two cells of the page stand for
    // "0" and "1".
    auto map = Label::createWithCharMap(director(), dir.file("digits.png"), 8, 10, U'0');
    map->setString("0x1");  // no cell for "x"
    // The "x" takes no room either: two cells make 16, and column 12 already belongs to the "1".
    EXPECT_EQ(map->getContentSize(), Size(16, 10));
    EXPECT_EQ(map->getTexture()->image()->at(12, 5), rgba(0, 255, 0));
}

TEST_F(LabelTest, MissingFontsAndPagesFallBackQuietly) {
    dir.write("nopage.fnt",
              "common lineHeight=10\npage id=0 file=\"gone.png\"\nchar id=65 x=0 y=0 width=4 height=4 xadvance=5\n");
    auto missingPage = Label::createWithBMFont(director(), dir.file("nopage.fnt"), "AAA");
    ASSERT_TRUE(missingPage->getTexture());  // glyphs of a missing page draw nothing
    const Image& blank = *missingPage->getTexture()->image();
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x) EXPECT_EQ(blank.at(x, y).a, 0);
    // Without a font description there is still a label, only with no size, so callers get an
    // object they can add to a scene.
    auto missingFnt = Label::createWithBMFont(director(), dir.file("none.fnt"), "AAA");
    EXPECT_EQ(missingFnt->getContentSize(), Size());
    dir.write("broken.ttf", "not a font");
    auto ttf = Label::createWithTTF(director(), "abc", dir.file("broken.ttf"), 20);
    EXPECT_GT(ttf->getContentSize().width, 0);  // the bundled font stands in
    scene().addChild(std::move(missingPage));
    scene().addChild(std::move(missingFnt));
    // Drawing must cope with both labels, the blank one and the one without a size.
    headless.stepFrames(1);
}

}  // namespace
}  // namespace eng
