// Pictures loaded from files reach the renderer in budgeted slices, a few per frame; what
// waits draws nothing until its frame comes, and a capture shows everything at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DrawFixtures.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

using test::rgba;

constexpr std::size_t kPictureBytes = 20 * 20 * 4;

class UploadBudgetTest : public test::DrawTest {
protected:
    // Four 20 x 20 pictures from the texture cache, side by side at y 10..30.
    void addLoadedPictures() {
        auto& cache = DrawServices::of(director()).textures();
        for (int i = 0; i < 4; ++i) {
            auto texture =
                cache.addImage(Image(20, 20, rgba(200, 40 * i, 10)), "pic" + std::to_string(i), PixelFormat::RGBA8888);
            auto& sprite = scene().addChild(Sprite::createWithTexture(texture));
            sprite.setAnchorPoint({0, 0});
            sprite.setPosition(10.f + 30.f * i, 10.f);
        }
    }
    // One frame as the screen shows it, and how many of the four pictures it drew.
    int picturesShownAfterAFrame() {
        director().step(Director::kFrameInterval);
        SurfacePtr frame = director().getRenderer().readPixels();
        auto image = Image::fromSurface(frame.get());
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            if (image && image->at(20 + 30 * i, image->height() - 20).a == 255 &&
                image->at(20 + 30 * i, image->height() - 20).r == 200)
                ++shown;
        return shown;
    }
};

TEST_F(UploadBudgetTest, LoadedPicturesArriveInSlicesAcrossFrames) {
    director().getRenderer().setUploadBudget(2 * kPictureBytes);
    addLoadedPictures();
    EXPECT_EQ(picturesShownAfterAFrame(), 2);
    EXPECT_EQ(director().getRenderer().getDeferredUploads(), 2u);
    EXPECT_EQ(picturesShownAfterAFrame(), 4);
    EXPECT_EQ(director().getRenderer().getDeferredUploads(), 0u);
    EXPECT_EQ(picturesShownAfterAFrame(), 4);  // once made, a texture stays
}

TEST_F(UploadBudgetTest, AFramesFirstPictureGoesEvenWhenItIsOverTheBudget) {
    director().getRenderer().setUploadBudget(kPictureBytes / 2);
    addLoadedPictures();
    for (int frame = 1; frame <= 4; ++frame) EXPECT_EQ(picturesShownAfterAFrame(), frame);
}

TEST_F(UploadBudgetTest, NoBudgetMakesEverythingInTheFirstFrame) {
    director().getRenderer().setUploadBudget(0);
    addLoadedPictures();
    EXPECT_EQ(picturesShownAfterAFrame(), 4);
}

TEST_F(UploadBudgetTest, CapturesShowWhatStillWaits) {
    director().getRenderer().setUploadBudget(kPictureBytes / 2);
    addLoadedPictures();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(probe(20.f + 30.f * i, 20.f), rgba(200, 40 * i, 10)) << i;
}

TEST_F(UploadBudgetTest, PicturesNotLoadedFromFilesAreNeverHeldBack) {
    director().getRenderer().setUploadBudget(kPictureBytes / 2);
    addLoadedPictures();
    auto painted = std::make_shared<Texture2D>(Image(20, 20, rgba(10, 10, 250)), "painted");
    auto& sprite = scene().addChild(Sprite::createWithTexture(painted));
    sprite.setAnchorPoint({0, 0});
    sprite.setPosition(150, 10);
    director().step(Director::kFrameInterval);
    auto image = Image::fromSurface(director().getRenderer().readPixels().get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(160, image->height() - 20), rgba(10, 10, 250));
}

}  // namespace
}  // namespace eng
