#include <gtest/gtest.h>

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

TEST_F(UIImageViewTest, GreyStateReachesTheView) {
    UIImageView::setGrayState(view, true);
    EXPECT_TRUE(view.isGray());
    UIImageView::setGrayState(view, false);
    EXPECT_FALSE(view.isGray());
}

}  // namespace
