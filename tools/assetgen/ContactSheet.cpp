/*
 * Sorts the images by name and places them row by row on a grid of at most ten columns, each cell
 * holding a thumbnail square with a caption band beneath. Every cell is painted as checkerboard
 * first, then image, then name, so transparent pixels let the checkerboard through.
 */
#include "assetgen/ContactSheet.h"

#include "assetgen/TextRenderer.h"

#include <algorithm>

namespace assetgen {

namespace {

constexpr int kThumb = 160;
constexpr int kCaption = 28;
constexpr int kGap = 8;
constexpr int kColumns = 10;

void checker(Canvas& c, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            c.set(x0 + x, y0 + y, dark ? Color{200, 200, 204, 255} : Color{236, 236, 240, 255});
        }
    }
}

}  // namespace

Canvas ContactSheet::compose(TextRenderer& text, std::vector<std::pair<std::string, Canvas>> images) {
    std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int n = static_cast<int>(images.size());
    // At least one column keeps the division and the remainder below defined for an empty list,
    // which yields a bare sheet of 176 by 8.
    const int cols = std::max(1, std::min(kColumns, n));
    const int rows = (n + cols - 1) / cols;
    const int cellW = kThumb + kGap, cellH = kThumb + kCaption + kGap;
    Canvas sheet(cols * cellW + kGap, std::max(1, rows * cellH + kGap), {48, 52, 60, 255});
    TextStyle caption;
    caption.size = 11;
    caption.color = {240, 240, 240, 255};
    for (int i = 0; i < n; ++i) {
        const auto& [name, img] = images[i];
        const int x = kGap + (i % cols) * cellW, y = kGap + (i / cols) * cellH;
        checker(sheet, x, y, kThumb, kThumb);
        if (img.width() > 0 && img.height() > 0) {
            // The cap of 1 keeps small images at their own size; a 320 by 80 image gets 0.5 and
            // becomes 160 by 40, set 60 pixels down.
            const float s = std::min(
                1.0f, std::min(static_cast<float>(kThumb) / img.width(), static_cast<float>(kThumb) / img.height()));
            // Truncation could reach zero for very thin images: 1000 by 2 scales to a height of
            // 0.32, raised here to 1.
            const int tw = std::max(1, static_cast<int>(img.width() * s));
            const int th = std::max(1, static_cast<int>(img.height() * s));
            sheet.draw(s < 1 ? img.scaled(tw, th) : img, x + (kThumb - tw) / 2, y + (kThumb - th) / 2);
        }
        text.drawCentered(sheet, name, x + kThumb / 2.0f, y + kThumb + kCaption / 2.0f, caption,
                          static_cast<float>(kThumb));
    }
    return sheet;
}

}  // namespace assetgen
