/*
 * Feeds text to the parsers for sprite sheet lists and bitmap font descriptions and checks what
 * they read and what they turn down. They take the text itself, so no file or director is needed.
 * A refusal is a result that tests false, which is why the tests assert on it before reading any
 * field. The last test sends damaged and random text through the same calls, where getting to the
 * end is the whole check.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/draw/AtlasPlist.h"
#include "engine/draw/BMFontConfig.h"
#include "engine/draw/PlistValue.h"

namespace eng {
namespace {

// The frames go in as they are, so they must be complete key and dict pairs. The format number
// follows them in the text.
std::string plistWith(const std::string& frames, int format) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

TEST(AtlasPlist, ReadsEveryFormatOfFrameRecords) {
    struct Case {
        int format;
        std::string frame;
    };
    // One and the same frame is written in the three spellings, so a single set of checks serves
    // them all. In the string form {{4,6},{10,20}} is x 4, y 6, width 10, height 20.
    const Case cases[] = {
        {0,
         "<key>a.png</key><dict><key>x</key><real>4</real><key>y</key><real>6</real><key>width</key><real>10"
         "</real><key>height</key><real>20</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-2"
         "</real><key>originalWidth</key><real>14</real><key>originalHeight</key><real>26</real></dict>"},
        {2,
         "<key>a.png</key><dict><key>frame</key><string>{{4,6},{10,20}}</string><key>offset</key>"
         "<string>{1,-2}</string><key>rotated</key><true/><key>sourceSize</key><string>{14,26}</string></dict>"},
        {3,
         "<key>a.png</key><dict><key>textureRect</key><string>{{4,6},{10,20}}</string><key>spriteOffset</key>"
         "<string>{1,-2}</string><key>textureRotated</key><true/><key>spriteSourceSize</key>"
         "<string>{14,26}</string></dict>"},
    };
    for (const auto& c : cases) {
        auto atlas = AtlasPlist::parse(plistWith(c.frame, c.format));
        ASSERT_TRUE(atlas) << "format " << c.format;
        // The count is asserted because the next line takes the first frame.
        ASSERT_EQ(atlas->frames().size(), 1u);
        const auto& f = atlas->frames()[0];
        EXPECT_EQ(f.name, "a.png");
        EXPECT_EQ(f.x, 4);
        EXPECT_EQ(f.y, 6);
        // Width and height come out as written, not swapped, for the rotated records too.
        EXPECT_EQ(f.width, 10);
        EXPECT_EQ(f.height, 20);
        EXPECT_EQ(f.offsetX, 1);
        EXPECT_EQ(f.offsetY, -2);
        EXPECT_EQ(f.sourceWidth, 14);
        EXPECT_EQ(f.sourceHeight, 26);
        // The format 0 record has no key for rotation, so it must read as not rotated.
        EXPECT_EQ(f.rotated, c.format != 0);
        EXPECT_EQ(atlas->textureFileName(), "sheet.png");
    }
}

TEST(AtlasPlist, RefusesTextWithoutFrames) {
    // Three ways to have no frames: no XML, no such key, and a key without a value.
    EXPECT_FALSE(AtlasPlist::parse("not xml at all"));
    EXPECT_FALSE(AtlasPlist::parse("<plist><dict><key>x</key><string>1</string></dict></plist>"));
    EXPECT_FALSE(AtlasPlist::parse("<plist><dict><key>frames</key></dict></plist>"));
}

TEST(PlistValue, DeepNestingIsRefusedNotRecursedInto) {
    std::string deep;
    // A parser that calls itself for each level would use stack for all 5000 arrays.
    for (int i = 0; i < 5000; ++i) deep += "<array>";
    EXPECT_FALSE(PlistValue::parse("<plist>" + deep + "</plist>"));
}

TEST(BMFontConfig, ReadsGlyphsPagesAndKerning) {
    auto config = BMFontConfig::parse(
        "info face=\"num\" size=24\ncommon lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"num_0.png\"\nchars count=2\n"
        "char id=48 x=1 y=2 width=10 height=20 xoffset=1 yoffset=3 xadvance=12 page=0 chnl=0\n"
        "char id=49 x=12 y=2 width=8 height=20 xoffset=0 yoffset=3 xadvance=9 page=0 chnl=0\n"
        "kerning first=48 second=49 amount=-2\n");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->lineHeight(), 30);
    EXPECT_EQ(config->fontSize(), 24);
    EXPECT_EQ(config->pages().at(0), "num_0.png");
    ASSERT_TRUE(config->glyph(U'1'));
    EXPECT_EQ(config->glyph(U'1')->xAdvance, 9);
    // The pair is ordered: "0" followed by "1" moves 2 closer.
    EXPECT_EQ(config->kerning(U'0', U'1'), -2);
    EXPECT_EQ(config->glyph(U'2'), nullptr);
}

TEST(BMFontConfig, PageNamesLeavingTheFontFolderAreDropped) {
    auto config = BMFontConfig::parse("common lineHeight=10\npage id=0 file=\"../../etc/x.png\"\n");
    // Its one page name is dropped, and the text then yields no config at all.
    EXPECT_FALSE(config);
}

TEST(Parsers, RandomBytesNeverCrash) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    const std::string seeds[] = {
        plistWith("<key>a</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>", 2),
        "common lineHeight=10\npage id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=4\n"};
    for (int round = 0; round < 400; ++round) {
        std::string text = seeds[round % 2];
        // Every third round is pure noise of 0 to 299 bytes; the others overwrite up to 8 bytes of
        // a valid text, which gets deeper into the parsers. Round 4, for example, damages the
        // plist.
        if (round % 3 == 0) {
            text.assign(static_cast<std::size_t>(rng() % 300), '\0');
            for (char& c : text) c = static_cast<char>(rng());
        } else {
            // The seeds are never empty, so the remainder is always defined.
            for (int k = 0; k < 8; ++k) text[rng() % text.size()] = static_cast<char>(rng());
        }
        (void)AtlasPlist::parse(text);
        (void)BMFontConfig::parse(text);
    }
    SUCCEED();
}

}  // namespace
}  // namespace eng
