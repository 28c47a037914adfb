/*
 * Builds RichText blocks from coloured runs, formats them, and checks both the measured layout and
 * the painted pixels. Elements, size and alignment are set first, and formatText() then runs
 * before any line count, size or texture is read. Pixel checks use tolerances and counts rather
 * than exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawFixtures.h"
#include "engine/draw/RichText.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

class RichTextTest : public test::DrawTest {
protected:
    // Columns of the painted picture holding any pixel of mostly this colour.
    static int columnsOf(const Image& img, Color3B c) {
        int count = 0;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y) {
                auto p = img.at(x, y);
                // The alpha floor drops soft glyph edges, and the margin of 40 keeps run colours
                // apart: against red 185, white's 255 is 70 away and not counted.
                if (p.a > 200 && std::abs(p.r - c.r) < 40 && std::abs(p.g - c.g) < 40 && std::abs(p.b - c.b) < 40) {
                    ++count;
                    // One match settles the column, so tall strokes count once.
                    break;
                }
            }
        return count;
    }
};

TEST_F(RichTextTest, RunsKeepTheirColoursAndWrapWithinTheWidth) {
    auto rich = RichText::create(director());
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({120, 100});
    rich->pushBackElement({0, {255, 0, 0}, 255, "消耗", "", 20});
    rich->pushBackElement({1, {0, 255, 0}, 255, " 100 ", "", 30});
    // Eight full-width characters at size 20 need about 160, so this run alone overflows the 120
    // width.
    rich->pushBackElement({2, {255, 255, 255}, 255, "金币可以合成道具", "", 20});
    rich->formatText();
    EXPECT_GE(rich->getLineCount(), 2);
    EXPECT_EQ(rich->getContentSize(), Size(120, 100));
    const Image& img = *rich->getTexture()->image();
    EXPECT_GT(columnsOf(img, {255, 0, 0}), 10);
    EXPECT_GT(columnsOf(img, {0, 255, 0}), 10);
    EXPECT_GT(columnsOf(img, {255, 255, 255}), 10);
}

TEST_F(RichTextTest, OpacityAlignmentAndAnEmptyList) {
    auto rich = RichText::create(director());
    // A solid block has fully covered pixels, so the peak alpha is the run's opacity, undiluted by
    // edge smoothing.
    rich->pushBackElement({0, {255, 255, 255}, 128, "█", "", 30});
    rich->formatText();
    const Image* img = rich->getTexture()->image();
    int maxAlpha = 0;
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x) maxAlpha = std::max<int>(maxAlpha, img->at(x, y).a);
    EXPECT_NEAR(maxAlpha, 128, 2);
    // Read while the size still follows the text; the fixed size set below would hide it.
    const float natural = rich->getContentSize().width;

    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({200, 40});
    rich->setHorizontalAlignment(TextHAlignment::Right);
    rich->formatText();
    // Fetched again because formatting may have replaced the image.
    img = rich->getTexture()->image();
    // The width means no ink found yet, which also ends the outer loop once a column is hit.
    int firstInk = img->width();
    for (int x = 0; x < img->width() && firstInk == img->width(); ++x)
        for (int y = 0; y < img->height(); ++y)
            if (img->at(x, y).a > 0) {
                firstInk = x;
                break;
            }
    // With a natural width of 30, ink may start at 169 at the earliest, one pixel being left for
    // rounding.
    EXPECT_GE(firstInk, static_cast<int>(200 - natural) - 1);

    rich->removeAllElements();
    rich->formatText();
    EXPECT_EQ(rich->getLineCount(), 0);
    // The emptied block must also get through a drawn frame; rich is null after the move.
    scene().addChild(std::move(rich));
    headless.stepFrames(1);
}

TEST_F(RichTextTest, AFixedBlockTakesItsTextsHeightAndWrapsAnewOnlyForANewWidth) {
    auto rich = RichText::create(director());
    rich->ignoreContentAdaptWithSize(false);
    // Zero height still lets the text be measured at width 120.
    rich->setContentSize({120, 0});
    rich->pushBackElement({0, {255, 255, 255}, 255, "规则：", "", 20});
    rich->pushBackElement({1, {185, 50, 23}, 255, "每局结束后按胡息结算并累计总分", "", 20});
    rich->formatText();
    const int lines = rich->getLineCount();
    const float height = rich->getTextHeight();
    ASSERT_GE(lines, 2);
    EXPECT_EQ(rich->getTexture(), nullptr) << "nothing to paint in no height";

    // Given the height it measured, the block paints its lines into it.
    rich->setContentSize({120, height});
    rich->formatText();
    ASSERT_NE(rich->getTexture(), nullptr);
    // A fractional height rounds up to whole pixels: 47.2 would give 48 rows.
    EXPECT_EQ(rich->getTexture()->image()->height(), static_cast<int>(std::ceil(height)));
    EXPECT_EQ(rich->getLineCount(), lines);
    EXPECT_GT(columnsOf(*rich->getTexture()->image(), {185, 50, 23}), 60);

    // A wider block wraps the same runs into fewer lines.
    rich->setContentSize({600, height});
    rich->formatText();
    // Eighteen characters at size 20 take about 360, well within 600.
    EXPECT_EQ(rich->getLineCount(), 1);
    EXPECT_EQ(rich->getTexture()->image()->width(), 600);
}

}  // namespace
}  // namespace eng
