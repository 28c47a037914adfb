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

// Sprites drawn resized show a copy made at their size; a copy of a large picture costs
// milliseconds, so at most one beyond the budget is made a frame and the others draw nothing
// until theirs. Small copies and captures never wait.
class ResizedCopyBudgetTest : public UploadBudgetTest {
protected:
    // A painted picture (never held back itself) drawn at twice its size from the lower left.
    void addResized(Image::Pixel colour, int w, int h, float x, float y, int z) {
        auto texture = std::make_shared<Texture2D>(Image(w, h, colour), "resized");
        auto& sprite = scene().addChild(Sprite::createWithTexture(texture), z);
        sprite.setAnchorPoint({0, 0});
        sprite.setPosition(x, y);
        sprite.setScale(2.f);
    }
    // The screen after one more frame.
    Image afterAFrame() {
        director().step(Director::kFrameInterval);
        auto image = Image::fromSurface(director().getRenderer().readPixels().get());
        return image ? std::move(*image) : Image(1, 1);
    }
    static Image::Pixel at(const Image& screen, int x, int y) { return screen.at(x, screen.height() - 1 - y); }
};

TEST_F(ResizedCopyBudgetTest, LargeCopiesAreMadeOneAFrameAndSmallOnesAtOnce) {
    director().getRenderer().setUploadBudget(kPictureBytes);
    addResized(rgba(200, 0, 0), 150, 130, 0, 0, 0);  // 300 x 260 pixels
    addResized(rgba(0, 200, 0), 150, 130, 0, 0, 1);  // over it
    addResized(rgba(0, 0, 200), 15, 15, 150, 10, 2);
    const Image first = afterAFrame();
    EXPECT_EQ(at(first, 50, 50), rgba(200, 0, 0)) << "the second large copy waits";
    EXPECT_EQ(at(first, 160, 20), rgba(0, 0, 200)) << "a small copy does not";
    EXPECT_EQ(at(afterAFrame(), 50, 50), rgba(0, 200, 0));
}

TEST_F(ResizedCopyBudgetTest, CapturesShowLargeCopiesAtOnce) {
    director().getRenderer().setUploadBudget(kPictureBytes);
    addResized(rgba(200, 0, 0), 150, 130, 0, 0, 0);
    addResized(rgba(0, 200, 0), 150, 130, 0, 0, 1);
    EXPECT_EQ(probe(50.f, 50.f), rgba(0, 200, 0));
}

}  // namespace
}  // namespace eng
