/*
 * Builds a gold bitmap font from a set of characters: a text description plus one page picture.
 * fits() estimates from the glyph count and size alone whether one page is enough, so it needs no
 * renderer. write() then renders each character in white with a dark edge, gilds it, packs the
 * pictures into an atlas and writes both files. Both take their characters and size from the same
 * two helpers, so the estimate and the real run work on the same set.
 */
#include "assetgen/BitmapFontWriter.h"

#include "engine/text/Utf8.h"

#include "assetgen/AtlasPacker.h"
#include "assetgen/FileWriter.h"
#include "assetgen/TextRenderer.h"

#include <filesystem>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

constexpr int kDefaultSize = 32;
constexpr int kOutline = 2;
const char* const kAlwaysIncluded = "0123456789+-.,:/%xX ";

// Gold from top to bottom over the glyph's line; the edge colour stays.
void gild(Canvas& glyph) {
    const Color top{255, 240, 150, 255}, bottom{232, 150, 30, 255};
    for (int y = 0; y < glyph.height(); ++y) {
        // The divisor is at least 1, so a picture one row high doesn't divide by zero. With more
        // rows the last one gets exactly the bottom colour.
        const Color tint = top.mix(bottom, static_cast<float>(y) / std::max(1, glyph.height() - 1));
        for (int x = 0; x < glyph.width(); ++x) {
            Color p = glyph.at(x, y);
            // Glyphs arrive white with a dark brown edge, so only near-white pixels are
            // recoloured. A pixel blended with the edge keeps its colour once one channel is 200
            // or less.
            if (p.r > 200 && p.g > 200 && p.b > 200) {
                glyph.set(x, y, tint.withAlpha(p.a));
            }
        }
    }
}

std::set<char32_t> glyphsOf(const BitmapFontNeed& need) {
    std::set<char32_t> chars = need.chars;
    for (char32_t cp : eng::utf8::decode(kAlwaysIncluded)) {
        chars.insert(cp);
    }
    return chars;
}

int sizeOf(const BitmapFontNeed& need) {
    return need.size > 0 ? need.size : kDefaultSize;
}

}  // namespace

bool BitmapFontWriter::fits(const BitmapFontNeed& need) {
    // At the default size of 32 a cell is 32 + 4 + 2 = 38 pixels wide, so each glyph counts as
    // 1444 pixels. This compares areas only, which is why write() checks the packed sides again.
    const long long cell = sizeOf(need) + 2LL * kOutline + 2;
    const long long page = static_cast<long long>(kMaxPictureSide) * kMaxPictureSide;
    return static_cast<long long>(glyphsOf(need).size()) * cell * cell <= page;
}

std::vector<std::string> BitmapFontWriter::write(TextRenderer& text, const std::string& outDir,
                                                 const std::string& fntPath, const BitmapFontNeed& need,
                                                 Canvas* pageOut) {
    const std::set<char32_t> chars = glyphsOf(need);
    const int size = sizeOf(need);
    TextStyle ts;
    ts.size = size;
    ts.color = {255, 255, 255, 255};
    ts.outline = kOutline;
    ts.outlineColor = {90, 40, 10, 255};
    ts.bold = true;

    std::vector<AtlasFrame> frames;
    std::map<std::string, GlyphMetrics> metrics;
    for (char32_t cp : chars) {
        if (cp == '\n' || cp == '\r' || !text.hasGlyph(cp, size)) {
            continue;
        }
        GlyphMetrics m;
        Canvas g = text.renderGlyph(cp, ts, &m);
        // A glyph without a picture gets neither a frame nor a char line. The count written below
        // is frames.size(), so it still matches the lines.
        if (g.width() == 0) {
            continue;
        }
        gild(g);
        // The decimal code point is the frame name, the key into metrics and the char id in the
        // file, so '0' becomes "48".
        const std::string name = std::to_string(static_cast<std::uint32_t>(cp));
        metrics[name] = m;
        frames.push_back({name, std::move(g), 0, 0});
    }
    const auto [w, h] = AtlasPacker::pack(frames);
    if (w > kMaxPictureSide || h > kMaxPictureSide) {
        return {};
    }
    const Canvas page = AtlasPacker::compose(frames, w, h);
    const fs::path fnt = fs::path(fntPath);
    const std::string pageName = fnt.stem().string() + ".png";

    std::ostringstream o;
    // The edge adds kOutline above and below the text, so the line height grows by twice that and
    // the baseline moves down by it once.
    o << "info face=\"" << fs::path(text.fontPath()).stem().string() << "\" size=" << size
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
      << "common lineHeight=" << text.lineHeight(size) + kOutline * 2 << " base=" << text.ascent(size) + kOutline
      << " scaleW=" << w << " scaleH=" << h << " pages=1 packed=0\n"
      << "page id=0 file=\"" << pageName << "\"\n"
      << "chars count=" << frames.size() << "\n";
    for (const auto& f : frames) {
        const GlyphMetrics& m = metrics[f.name];
        o << "char id=" << f.name << " x=" << f.x << " y=" << f.y << " width=" << f.image.width()
          << " height=" << f.image.height() << " xoffset=0 yoffset=0 xadvance=" << m.advance + kOutline
          << " page=0 chnl=15\n";
    }
    const std::string fntFile = (fs::path(outDir) / fnt).string();
    // The description names the page without a folder, so the picture has to go into the same
    // folder as the ".fnt".
    const std::string pngFile = (fs::path(outDir) / fnt.parent_path() / pageName).string();
    if (!FileWriter::writeText(fntFile, o.str()) || !FileWriter::writePng(pngFile, page)) {
        return {};
    }
    if (pageOut != nullptr) {
        *pageOut = page;
    }
    return {fntFile, pngFile};
}

}  // namespace assetgen
