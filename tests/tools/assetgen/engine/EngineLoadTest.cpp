// The generated files as the engine reads them: the common atlas through the sprite-frame
// cache, and the alert board drawn as a nine-slice sprite.
#include "assetgen/AssetGenerator.h"
#include "assetgen/ResourceTree.h"

#include "engine/core/Director.h"
#include "engine/draw/BMFontConfig.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Image.h"
#include "engine/draw/NodeCapture.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/ui/particle/ParticleConfig.h"
#include "engine/ui/skeleton/SkeletonAtlas.h"
#include "engine/ui/skeleton/SkeletonData.h"
#include "engine/ui/skeleton/SkeletonJson.h"
#include "support/engine/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// What the build rendered into its resource folder, read as the program reads it.
class GeneratedForEngine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Only the name is settled here, once for the suite; the process id keeps parallel runs
        // apart.
        scratch_ = fs::temp_directory_path() / ("assetgen-engine-" + std::to_string(::getpid()));
    }
    // Removing a folder that was never made is no error, so this also holds when no test wrote to
    // it.
    static void TearDownTestSuite() { fs::remove_all(scratch_); }

    // The test framework builds a new fixture for each test, so each one gets its own director and
    // loads the atlas into it. A fatal assertion cannot be used in a constructor; the outcome is
    // kept in ok, and the tests that need the atlas assert it first.
    GeneratedForEngine() : headless(700, 500, 700.f) {
        ok = eng::DrawServices::of(headless.director())
                 .frames()
                 .addSpriteFramesWithFile((out_ / "common/common/common.plist").string());
    }

    static inline const fs::path out_ = PHZ_RES_BUILD_DIR;
    // Fixtures the tests generate themselves go here, never into the build's folder.
    static inline fs::path scratch_;
    eng::test::HeadlessDirector headless;
    bool ok = false;
};

std::string readText(const fs::path& p) {
    // Binary mode hands the bytes over unchanged. A file that cannot be opened gives an empty
    // string and no error here, so it shows up only in what the caller makes of the text.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Allows each colour channel a difference of 2, so 100 matches 102 but not 103. Alpha is not
// compared; callers choose opaque pixels themselves.
bool near(eng::Image::Pixel a, eng::Image::Pixel b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

}  // namespace

TEST_F(GeneratedForEngine, OkButtonLoadsAsAFrameOfTheCommonAtlas) {
    ASSERT_TRUE(ok);
    auto frame = eng::DrawServices::of(headless.director()).frames().findSpriteFrame("cmn_btn_55.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect().size.width, 278);
    EXPECT_EQ(frame->rect().size.height, 86);
    EXPECT_FALSE(frame->rotated());
}

TEST_F(GeneratedForEngine, AlertBoardStretchesByItsInsetsWithUnstretchedCorners) {
    ASSERT_TRUE(ok);
    const auto sheet = eng::Image::decodeFile((out_ / "common/common/common.png").string());
    auto frame = eng::DrawServices::of(headless.director()).frames().findSpriteFrame("cmn_frame_45.png");
    ASSERT_TRUE(sheet && frame);
    // Where the picture starts within the sheet. Picture pixels are read below by adding to this
    // origin, which needs the frame to be stored upright and untrimmed.
    const int fx = static_cast<int>(frame->rect().origin.x), fy = static_cast<int>(frame->rect().origin.y);

    // The rectangle is the stretchable centre of the 268 by 268 picture: it starts 58 from the
    // left and 42 from the top and is 162 wide and 168 high.
    auto board = eng::Scale9Sprite::createWithSpriteFrameName(headless.director(), "cmn_frame_45.png",
                                                              eng::Rect(58, 42, 162, 168));
    ASSERT_NE(board, nullptr);
    auto& node = headless.scene().addChild(std::move(board));
    // With the anchor at 0, 0 the position means the board's bottom-left corner, which the pixel
    // arithmetic below relies on. From 20, 20 the board of 600 by 400 ends at 620, 420, inside the
    // 700 by 500 view.
    node.setAnchorPoint({0, 0});
    node.setPosition(20, 20);
    node.setContentSize({600, 400});
    const auto screen = eng::NodeCapture::captureScreen(headless.director());
    ASSERT_TRUE(screen);
    // Screen pixel of board pixel (x, y) counted from the board's top-left corner.
    auto shown = [&](int x, int y) { return screen->at(20 + x, screen->height() - 1 - (20 + 400 - 1 - y)); };

    // Each corner keeps the picture's pixels where the picture is opaque.
    const int right = 268 - 58 - 162, bottom = 268 - 42 - 168;
    struct Corner {
        int srcX, srcY, dstX, dstY, w, h;
    };
    // Source offsets count from the picture's far edges and target offsets from the board's. The
    // bottom-right corner, for one, is read at 220, 210 and expected at 552, 342, in its original
    // size of 48 by 58.
    const Corner corners[] = {{0, 0, 0, 0, 58, 42},
                              {268 - right, 0, 600 - right, 0, right, 42},
                              {0, 268 - bottom, 0, 400 - bottom, 58, bottom},
                              {268 - right, 268 - bottom, 600 - right, 400 - bottom, right, bottom}};
    for (const auto& c : corners) {
        int compared = 0, differing = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const auto src = sheet->at(fx + c.srcX + x, fy + c.srcY + y);
                // A translucent pixel is blended with what lies behind the board, so only opaque
                // ones can be compared directly.
                if (src.a == 255) {
                    ++compared;
                    differing += near(src, shown(c.dstX + x, c.dstY + y)) ? 0 : 1;
                }
            }
        }
        // Without this a corner that is mostly transparent would pass with nothing compared. The
        // top-left corner of 58 by 42 needs more than 1218 opaque pixels.
        EXPECT_GT(compared, c.w * c.h / 2) << c.dstX << "," << c.dstY;
        EXPECT_EQ(differing, 0) << "corner at " << c.dstX << "," << c.dstY;
    }
    // The middle of the stretched board shows the picture's middle.
    EXPECT_TRUE(near(shown(300, 200), sheet->at(fx + 134, fy + 134)));
    // The top edge is stretched, not repeated corner: at the middle of the top it is the
    // picture's top-middle column.
    for (int y = 0; y < 42; ++y) {
        // Rows in the top strip keep their height, so row y is compared with row y. Across, board
        // column 300 falls at about 58 + 242 * 162 / 494 = 137 in the picture, so the check counts
        // on the columns from 134 to there looking alike.
        const auto src = sheet->at(fx + 134, fy + y);
        if (src.a == 255) {
            EXPECT_TRUE(near(shown(300, y), src)) << y;
        }
    }
}

TEST_F(GeneratedForEngine, SkeletonsAndParticlesReadWithoutProblems) {
    // Each base path stands for three files that must fit together: the skeleton's .json, its
    // .atlas and the .png page.
    for (const auto& [base, animation] :
         {std::pair{"common/effect/loading", "animation"}, std::pair{"common/demo/zpdtbj", "zpdtbjDX"}}) {
        eng::SkeletonData data;
        std::vector<std::string> problems;
        ASSERT_TRUE(eng::SkeletonJson::read(readText(out_ / (std::string(base) + ".json")), data, problems)) << base;
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        const auto* anim = data.findAnimation(animation);
        ASSERT_NE(anim, nullptr) << base;
        EXPECT_GT(anim->duration, 0) << base;
        EXPECT_FALSE(anim->bones.empty()) << base;

        eng::SkeletonAtlas atlas;
        ASSERT_TRUE(atlas.parse(readText(out_ / (std::string(base) + ".atlas")))) << base;
        const auto page = eng::Image::decodeFile((out_ / (std::string(base) + ".png")).string());
        ASSERT_TRUE(page);
        // Guards the index below, and a second page would have no image in this check.
        ASSERT_EQ(atlas.pages().size(), 1u);
        EXPECT_EQ(atlas.pages()[0].width, page->width());
        for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
            // A slot names its picture by attachment, and the atlas must have a region of that
            // very name within the page's bounds.
            const auto* region = atlas.findRegion(data.slots[slot].attachment);
            ASSERT_NE(region, nullptr) << data.slots[slot].attachment;
            EXPECT_LE(region->x + region->width, page->width());
            EXPECT_LE(region->y + region->height, page->height());
        }
    }
    const auto particles = eng::ParticleConfig::parse(readText(out_ / "common/demo/card_tail.plist"));
    ASSERT_TRUE(particles) << particles.error();
    EXPECT_EQ(particles->textureFileName, "card_tail.png");
    EXPECT_GT(particles->effectiveEmissionRate(), 0);
}

TEST_F(GeneratedForEngine, BitmapFontOfALayoutReadsWithItsGlyphs) {
    // This test runs the generator itself, on the cards fixture, and writes to the scratch folder
    // that is removed after the suite.
    const fs::path out = scratch_ / "cards";
    assetgen::GenerateOptions options;
    options.outDir = out.string();
    assetgen::AssetGenerator::run(
        assetgen::ResourceTree::load(std::string(PHZ_SOURCE_DIR) + "/tests/tools/assetgen/fixtures/cards"), options);
    const auto font = eng::BMFontConfig::parse(readText(out / "game/font/score.fnt"));
    ASSERT_TRUE(font);
    ASSERT_EQ(font->pages().size(), 1u);
    // The font names its page relative to its own folder, so the path is joined to game/font.
    const auto page = eng::Image::decodeFile((out / "game/font" / font->pages().begin()->second).string());
    ASSERT_TRUE(page);
    // Two Chinese characters and two digits, looked up by code point. Each needs a positive
    // advance, or the next glyph would be drawn over it, and a box inside the page.
    for (char32_t cp : {U'胡', U'息', U'1', U'2'}) {
        const auto* g = font->glyph(cp);
        ASSERT_NE(g, nullptr) << static_cast<int>(cp);
        EXPECT_GT(g->xAdvance, 0);
        EXPECT_LE(g->x + g->width, page->width());
        EXPECT_LE(g->y + g->height, page->height());
    }
    EXPECT_GT(font->lineHeight(), 0);
}
