/*
 * Checks that ShaderManager builds its programs into the director's program cache, and that the
 * programs give the right pixels. init fills in blur and grey, and getProgram builds the others
 * when they are first asked for. The pixel test applies programs to small images in memory and
 * reads single pixels back.
 */
#include <gtest/gtest.h>

#include "core/manager/ShaderManager.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Image.h"
#include "engine/draw/TextureEffect.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using Kind = eng::TextureEffect::Kind;

class ShaderManagerTest : public eng::test::HeadlessDirectorTest {
protected:
    // Looks up the cache through the director, so a test can see what ShaderManager stored without
    // asking ShaderManager.
    eng::ProgramCache& cache() { return eng::DrawServices::of(director()).programs(); }
};

TEST_F(ShaderManagerTest, InitBuildsTheBlurAndGreyProgramsUnderTheirNames) {
    ShaderManager::init();
    ASSERT_TRUE(cache().getProgram("DIV_BLUR_SHADER"));
    EXPECT_EQ(cache().getProgram("DIV_BLUR_SHADER")->kind(), Kind::Blur);
    ASSERT_TRUE(cache().getProgram("SHADER_UI_GRAY"));
    EXPECT_EQ(cache().getProgram("SHADER_UI_GRAY")->kind(), Kind::Grey);
    EXPECT_FALSE(cache().getProgram("DIV_ROUND_BOX"));  // masks appear on first use
}

TEST_F(ShaderManagerTest, ProgramsAreBuiltOnceOnFirstUseAndOnlyTheSevenNamesExist) {
    struct Case {
        const char* name;
        Kind kind;
    } cases[] = {{ShaderManager::DIV_BLUR_SHADER, Kind::Blur},
                 {ShaderManager::DIV_CIRCLE, Kind::Circle},
                 {ShaderManager::DIV_CIRCLE_COLOR, Kind::CircleColor},
                 {ShaderManager::DIV_CIRCLE_GRAY, Kind::CircleGrey},
                 {"DIV_ROUND_BOX", Kind::RoundBox},
                 {ShaderManager::DIV_CIRCLE_ROUND_BOX_GRAY, Kind::RoundBoxGrey},
                 {"SHADER_UI_GRAY", Kind::Grey}};
    // The first call may build the program. The second call and the cache must both give the same
    // pointer, which shows that it was built once.
    for (const Case& c : cases) {
        const eng::TextureEffect* program = ShaderManager::getProgram(c.name);
        ASSERT_TRUE(program) << c.name;
        EXPECT_EQ(program->kind(), c.kind) << c.name;
        EXPECT_EQ(ShaderManager::getProgram(c.name), program) << c.name;
        EXPECT_EQ(cache().getProgram(c.name), program) << c.name;
    }
    // The entry is in the cache and has a known kind, yet getProgram refuses it: its own names
    // decide, not what the cache holds.
    cache().addProgram("OTHER", eng::TextureEffect(Kind::Grey));
    EXPECT_FALSE(ShaderManager::getProgram("OTHER"));
    EXPECT_FALSE(ShaderManager::getProgram("DIV_CIRCLE_ROUND_BOX"));  // the constant's name, not its cache name
}

TEST_F(ShaderManagerTest, MasksCutASquarePictureIntoACircleOrARoundedSquareWithOpaqueInsides) {
    // Alpha starts at 0, so an opaque pixel below gets its alpha from the mask.
    eng::Image picture(100, 100, eng::Image::Pixel{255, 0, 0, 0});  // transparent red
    eng::Image circle = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE)->apply(picture);
    eng::Image box = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX)->apply(picture);
    EXPECT_EQ(circle.at(50, 50).a, 255);
    EXPECT_EQ(circle.at(50, 50).r, 255);
    // Distances run from the picture's middle to pixel centres. Row 1 lies at 1.5 / 100, which is
    // 0.485 away, while (3, 3) is 0.465 off on both axes, about 0.66 in all.
    EXPECT_EQ(circle.at(50, 1).a, 255);    // 0.485 from the centre
    EXPECT_EQ(circle.at(3, 3).a, 0);       // a corner
    EXPECT_EQ(box.at(50, 2).a, 255);       // reaches the edges,
    EXPECT_NEAR(box.at(50, 0).a, 128, 1);  // half way through the soft band
    EXPECT_EQ(box.at(3, 50).a, 255);
    EXPECT_EQ(box.at(0, 0).a, 0);  // rounded corner
    EXPECT_EQ(box.at(10, 10).a, 255);

    // Unlike the masks, grey keeps the alpha of 128. For the colour, 0.7152 times 255 is 182.4,
    // stored as 182.
    eng::Image grey =
        ShaderManager::getProgram(ShaderManager::UI_GRAY)->apply(eng::Image(2, 2, eng::Image::Pixel{0, 255, 0, 128}));
    EXPECT_EQ(grey.at(0, 0).g, 182);  // 0.7152 of full green
    EXPECT_EQ(grey.at(0, 0).a, 128);
}

}  // namespace
