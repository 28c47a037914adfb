// Pictures go out as PNG files: whatever the encoder's settings, the file must decode to
// exactly the pixels that were captured, alpha and colour under clear pixels included.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "DrawFixtures.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/NodeCapture.h"

namespace eng {
namespace {

using test::rgba;

// Sizes are compared first, since the loop reads the second picture at the coordinates of the
// first. A failed size check leaves only this helper, not the test that called it.
void expectSamePixels(const Image& want, const Image& got, const std::string& what) {
    ASSERT_EQ(got.width(), want.width()) << what;
    ASSERT_EQ(got.height(), want.height()) << what;
    // Every differing pixel is counted but only the first three are named, so a wrong 1280 x 720
    // picture does not print 921600 messages.
    int wrong = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (!(got.at(x, y) == want.at(x, y)) && ++wrong <= 3)
                ADD_FAILURE() << what << " differs at " << x << "," << y;
    EXPECT_EQ(wrong, 0) << what;
}

Image noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One 32-bit draw fills all four channels, lowest byte first: 0x04030201 gives red 1,
            // green 2, blue 3, alpha 4.
            const auto v = random();
            out.set(x, y, rgba(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff, (v >> 24) & 0xff));
        }
    return out;
}

// Flat rows repeated, with a step every few rows: what the row filter works on most.
Image panels(int w, int h) {
    Image out(w, h);
    // Rows 0 to 6 have red 40 and rows 7 to 13 have 49, while alpha runs 255, 254, 253 and starts
    // over.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, rgba(40 + y / 7 * 9, 120, x < w / 2 ? 200 : 30, 255 - y % 3));
    return out;
}

class PngEncoderTest : public test::DrawTest {};

TEST_F(PngEncoderTest, FilesDecodeToTheSamePixels) {
    // Fully clear pixels that still carry a colour: an encoder that cleans them to black would
    // fail here.
    Image clear(5, 4, rgba(250, 1, 77, 0));
    clear.set(2, 1, rgba(0, 0, 0, 1));
    // Single pixels, rows and columns lack the neighbours a row filter predicts from, and the odd
    // widths rule out reliance on round sizes.
    const struct {
        const char* name;
        Image image;
    } cases[] = {
        {"one pixel", Image(1, 1, rgba(1, 2, 3, 4))}, {"one column", noise(1, 300, 1)},
        {"one odd row", noise(1023, 1, 2)},           {"noise", noise(257, 131, 3)},
        {"colour under clear pixels", clear},         {"panels", panels(1280, 720)},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        ASSERT_TRUE(c.image.savePng(path)) << c.name;
        const auto back = Image::decodeFile(path);
        ASSERT_TRUE(back) << c.name;
        expectSamePixels(c.image, *back, c.name);
    }
}

TEST_F(PngEncoderTest, ACapturedFrameRoundTripsThroughItsFile) {
    scene().addChild(std::make_unique<LayerColor>(Color4B{10, 200, 30, 255}, 200.f, 120.f));
    // Being half clear, the veil puts blended colours into the frame.
    auto& veil = scene().addChild(std::make_unique<LayerColor>(Color4B{250, 20, 90, 100}, 70.f, 50.f));
    veil.setPosition(40.f, 30.f);
    // The frame is taken once into memory and once into the file; the scene does not change in
    // between, so both must match.
    const auto frame = NodeCapture::captureScreen(director());
    ASSERT_TRUE(frame);
    const std::string path = dir.file("frame.png");
    ASSERT_TRUE(NodeCapture::saveScreen(director(), path));
    const auto back = Image::decodeFile(path);
    ASSERT_TRUE(back);
    expectSamePixels(*frame, *back, "frame");
}

TEST_F(PngEncoderTest, AnEmptyPictureIsRefusedAndWritesNothing) {
    const std::string path = dir.file("empty.png");
    EXPECT_FALSE(Image().savePng(path));
    // Nothing may be left behind, not even a file of no length.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace eng
