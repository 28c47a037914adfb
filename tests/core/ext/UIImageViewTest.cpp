/*
 * Drives the UIImageView helpers on an eng::ImageView in a headless scene and checks the view
 * itself or the pixels of a captured frame. The three atlas frames are 4, 6 and 8 wide, so the
 * width tells which frame is showing. The tests move time by headless.advance and read the width
 * halfway through a 0.1 second frame, where rounding cannot tip it over a boundary.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>

#include "core/ext/UIImageView.h"
#include "engine/draw/DrawServices.h"
#include "engine/ui/ImageView.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class UIImageViewTest : public eng::test::HeadlessDirectorTest {
protected:
    void SetUp() override {
        files.writeAtlas("anim/a", {{"f1.png", {4, 4}}, {"f2.png", {6, 6}}, {"f3.png", {8, 8}}});
        files.writeImage("pic.png", 3, 5);
        ASSERT_TRUE(eng::DrawServices::of(director()).frames().addSpriteFramesWithFile("anim/a.plist"));
    }
    float width() const { return view.getContentSize().width; }

    res_test::ResTestFiles files{director()};
    eng::ImageView& view = scene().addChild(std::make_unique<eng::ImageView>());
    ImageViewAnimation animation{{"f1.png", "f2.png", "f3.png"}, eng::TextureResType::PLIST, 0.1f, 1};
};

TEST_F(UIImageViewTest, SetSpriteFrameTakesAFrameByKindOrAFile) {
    UIImageView::setSpriteFrame(view, "f2.png", 1);
    EXPECT_EQ(view.getContentSize(), eng::Size(6, 6));
    UIImageView::setSpriteFrame(view, "pic.png");
    EXPECT_EQ(view.getContentSize(), eng::Size(3, 5));
}

TEST_F(UIImageViewTest, PlayOnceWaitsHiddenShowsEachFrameAndCompletes) {
    int completed = 0;
    ImageViewOnceOptions options;
    options.showDelay = 0.2f;
    options.onComplete = [&] { ++completed; };
    // The view stays hidden until 0.2, then f1 shows to 0.3, f2 to 0.4 and f3 to 0.5. Completion
    // comes after the last frame has had its full time, so it is still 0 at 0.45 and 1 at 0.55.
    UIImageView::playAnimationOnce(view, animation, options);
    headless.advance(0.1);
    EXPECT_FALSE(view.isVisible());
    headless.advance(0.15);  // 0.25
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(width(), 4);
    headless.advance(0.1);  // 0.35
    EXPECT_EQ(width(), 6);
    headless.advance(0.1);  // 0.45
    EXPECT_EQ(width(), 8);
    EXPECT_EQ(completed, 0);
    headless.advance(0.1);
    EXPECT_EQ(completed, 1);
    headless.advance(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(UIImageViewTest, PlayForeverLoopsUntilStopped) {
    eng::ActionHandle handle = UIImageView::playAnimationForever(view, animation);
    headless.advance(0.35);  // early in the second loop
    EXPECT_EQ(width(), 4);
    headless.advance(0.1);
    EXPECT_EQ(width(), 6);
    handle.stop();
    headless.advance(0.3);
    EXPECT_EQ(width(), 6);
}

TEST_F(UIImageViewTest, GreyStateDrawsTheImageGreyAndNeedsAnImage) {
    view.setPosition({100, 100});
    view.setContentSize({40, 40});
    // The centre of the view in the frame (one pixel per point, y down).
    auto centre = [&] {
        eng::SurfacePtr frame = director().captureFrame();
        EXPECT_TRUE(frame);
        // Row 650 of the 750 is y 100 counted from the bottom; pitch is the byte length of a row,
        // which may exceed width times 4.
        const auto* row = static_cast<const uint8_t*>(frame->pixels) + (750 - 100) * frame->pitch;
        const uint8_t* p = row + 100 * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    UIImageView::setGrayState(view, true);
    EXPECT_FALSE(view.isGray()) << "a view without an image stays as it is";

    UIImageView::setSpriteFrame(view, "pic.png");
    // Setting the picture resized the view to 3 by 5, so it is enlarged again before sampling.
    view.setContentSize({40, 40});
    const std::array<int, 3> colour{200, 120, 40};  // the test picture
    EXPECT_EQ(centre(), colour);
    UIImageView::setGrayState(view, true);
    const std::array<int, 3> grey = centre();
    // 0.2126 * 200 + 0.7152 * 120 + 0.0722 * 40 is about 131.
    EXPECT_NEAR(grey[0], 131, 2);  // luma of the picture's colour
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    UIImageView::setGrayState(view, false);
    EXPECT_EQ(centre(), colour);
}

}  // namespace
