/*
 * Checks that pasting copies source pixels as they are, alpha included, and leaves the target
 * alone wherever the source does not reach.
 */
#include "engine/draw/Image.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A 3 x 2 picture whose pixels tell where they came from, transparent ones included.
Image marked() {
    // Column 1 is clear but still carries a colour, so a paste that blended or skipped clear
    // pixels would be caught.
    Image img(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.set(x, y,
                    {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 7,
                     static_cast<std::uint8_t>(x == 1 ? 0 : 200)});
    return img;
}

TEST(ImagePaste, ReplacesThePixelsUnderItAndCutsAtTheEdges) {
    struct Case {
        const char* name;
        int dx, dy;
    };
    // At (-1, -1) target (0, 0) takes source (1, 1); at (3, 3) the last target pixel alone is
    // covered, by source (0, 0).
    const Case cases[] = {{"inside", 1, 1}, {"past the left and top", -1, -1}, {"past the right and bottom", 3, 3}};
    const Image source = marked();
    const Image::Pixel under{1, 2, 3, 255};
    for (const auto& c : cases) {
        Image target(4, 4, under);
        target.paste(source, c.dx, c.dy);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const int sx = x - c.dx, sy = y - c.dy;
                const bool covered = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
                EXPECT_EQ(target.at(x, y), covered ? source.at(sx, sy) : under) << c.name << " at " << x << "," << y;
            }
    }
    Image target(4, 4, under);
    target.paste(source, 10, -10);  // wholly outside
    EXPECT_EQ(target.at(0, 0), under);
}

}  // namespace
}  // namespace eng
