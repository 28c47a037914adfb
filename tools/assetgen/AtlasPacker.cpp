/*
 * Places frames on shelves in one sheet, draws that sheet and describes it as a property list.
 * pack() must run first, since it stores each position in the frame itself; compose() and plist()
 * only read those positions and take the width and height that pack() returned. Gaps of kPadding
 * pixels separate the frames from each other and from the edges.
 */
#include "assetgen/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace assetgen {

namespace {

constexpr int kPadding = 2;

int nextPow2(int v) {
    // Finds the smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
    int p = 1;
    while (p < v) {
        p *= 2;
    }
    return p;
}

// Shelf packing within a fixed width; returns the height used.
int shelve(std::vector<AtlasFrame>& frames, const std::vector<std::size_t>& order, int width) {
    int x = kPadding, y = kPadding, shelf = 0;
    for (std::size_t i : order) {
        AtlasFrame& f = frames[i];
        // A frame that does not fit opens a new shelf below the tallest frame of this one. The
        // second test keeps a frame that is already first on its shelf from leaving an empty shelf
        // behind. In width 64, frames of 30 by 20 and 30 by 10 land at (2,2) and (2,24), because
        // 34 + 30 + 2 exceeds 64; the height used is 36.
        if (x + f.image.width() + kPadding > width && x > kPadding) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        f.x = x;
        f.y = y;
        x += f.image.width() + kPadding;
        shelf = std::max(shelf, f.image.height());
    }
    return y + shelf + kPadding;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    // Each input character is looked at once, so the ampersands added here are not escaped again.
    // Quotes can stay, since the results are used only as element text.
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::pair<int, int> AtlasPacker::pack(std::vector<AtlasFrame>& frames) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, then by name, so the layout never depends on input order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (frames[a].image.height() != frames[b].image.height()) {
            return frames[a].image.height() > frames[b].image.height();
        }
        return frames[a].name < frames[b].name;
    });
    long area = 0;
    int widest = 1;
    for (const auto& f : frames) {
        area += static_cast<long>(f.image.width() + kPadding) * (f.image.height() + kPadding);
        widest = std::max(widest, f.image.width() + 2 * kPadding);
    }
    // Starts near a square of the total area, but not narrower than the widest frame with its
    // gaps. For frames of 30 by 20 and 30 by 10 the area is 1088, its root 32 and the widest 34,
    // so the width becomes 64.
    int width = nextPow2(std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)))));
    int height = nextPow2(shelve(frames, order, width));
    // A wider sheet is sometimes smaller in total; keep the smaller one.
    const int wider = width * 2;
    std::vector<AtlasFrame> trial = frames;
    const int trialHeight = nextPow2(shelve(trial, order, wider));
    // In width 128 the same two frames share one shelf and need height 32. That is 4096 pixels, as
    // many as 64 by 64, and on a tie the narrower sheet stays.
    if (static_cast<long>(wider) * trialHeight < static_cast<long>(width) * height) {
        frames = std::move(trial);
        width = wider;
        height = trialHeight;
    } else {
        shelve(frames, order, width);
    }
    return {width, height};
}

Canvas AtlasPacker::compose(const std::vector<AtlasFrame>& frames, int width, int height) {
    Canvas sheet(width, height);
    for (const auto& f : frames) {
        for (int y = 0; y < f.image.height(); ++y) {
            for (int x = 0; x < f.image.width(); ++x) {
                sheet.set(f.x + x, f.y + y, f.image.at(x, y));
            }
        }
    }
    return sheet;
}

std::string AtlasPacker::plist(const std::vector<AtlasFrame>& frames, const std::string& sheetFile, int width,
                               int height) {
    std::vector<const AtlasFrame*> sorted;
    for (const auto& f : frames) {
        sorted.push_back(&f);
    }
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const AtlasFrame* f : sorted) {
        // Frames are neither trimmed nor turned, so the source size equals the frame size and the
        // offset is zero.
        const int w = f->image.width(), h = f->image.height();
        o << "    <key>" << xmlEscape(f->name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << f->x << "," << f->y << "},{" << w << "," << h << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
          << "    </dict>\n";
    }
    o << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>realTextureFileName</key><string>" << xmlEscape(sheetFile) << "</string>\n"
      << "    <key>size</key><string>{" << width << "," << height << "}</string>\n"
      << "    <key>textureFileName</key><string>" << xmlEscape(sheetFile) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    return o.str();
}

}  // namespace assetgen
