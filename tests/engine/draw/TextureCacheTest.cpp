/*
 * Checks how picture files become shared textures and sprite frames, using PNG and plist files
 * written to a temporary folder. The counting and memory tests build a cache of their own, while
 * those about background loads, frame names or file lookup go through the services of the
 * fixture's director. Failed loads are expected to give empty pointers, and a sprite made from one
 * has zero size.
 */
#include <gtest/gtest.h>

#include "DrawFixtures.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace eng {
namespace {

using test::rgba;

class TextureCacheTest : public test::DrawTest {
protected:
    // Returns the full path of the picture it wrote, which the tests use both as the file to load
    // and as the cache key.
    std::string png(const std::string& name, int w, int h, Image::Pixel fill = rgba(255, 0, 0)) {
        Image(w, h, fill).savePng(dir.file(name));
        return dir.file(name);
    }
};

TEST_F(TextureCacheTest, CountsUsersAndRemovesOnlyUnusedTextures) {
    TextureCache cache;
    std::string a = png("a.png", 4, 4), b = png("b.png", 2, 2);
    auto kept = cache.addImage(a);
    ASSERT_TRUE(kept);
    EXPECT_EQ(cache.addImage(a), kept);  // cached, not decoded again
    cache.addImage(b);
    // Only holders outside the cache count. `kept` is the one user of a, although a was added
    // twice; the pointer returned for b was dropped at once, which leaves zero.
    EXPECT_EQ(cache.useCount(a), 1);
    EXPECT_EQ(cache.useCount(b), 0);
    auto removed = cache.removeUnusedTextures();
    EXPECT_EQ(removed, std::vector<std::string>{b});
    EXPECT_TRUE(cache.getTextureForKey(a));
    EXPECT_FALSE(cache.getTextureForKey(b));
    // A sprite frame keeps its texture in use.
    auto frame = SpriteFrame::create(kept);
    kept.reset();
    EXPECT_TRUE(cache.removeUnusedTextures().empty());
    frame.reset();
    EXPECT_EQ(cache.removeUnusedTextures().size(), 1u);
}

TEST_F(TextureCacheTest, AccountsMemoryByTheDeclaredFormat) {
    TextureCache cache;
    std::string a = png("a.png", 100, 50), b = png("b.png", 100, 50), c = png("c.png", 100, 50);
    cache.addImage(a, PixelFormat::RGBA8888);
    cache.addImage(b, PixelFormat::RGB888);
    cache.addImage(c, PixelFormat::RGBA4444);
    // The three pictures are identical, so only the format passed in can tell them apart: 5000
    // pixels at 4, 3 and 2 bytes make 45000 bytes.
    EXPECT_EQ(cache.totalMemoryBytes(), 100u * 50 * (4 + 3 + 2));
    EXPECT_EQ(pixelFormatFromName("RGBA5551"), PixelFormat::RGBA5551);
    // An unknown name falls back to RGBA8888, so the caller gets no sign that it was misspelt.
    EXPECT_EQ(pixelFormatFromName("nonsense"), PixelFormat::RGBA8888);
    // 1624 x 750 at 32 bits is about 4.65 MB.
    EXPECT_NEAR(Texture2D::memoryBytes(1624, 750, PixelFormat::RGBA8888) / 1048576.0, 4.65, 0.01);
}

TEST_F(TextureCacheTest, CorruptOrMissingFilesGiveNothing) {
    TextureCache cache;
    // The text begins with the real eight-byte PNG signature, so looking at the first bytes is not
    // enough to reject it; the failure has to come from decoding.
    std::string bad = dir.write("bad.png", "\x89PNG\r\n\x1a\n this is not a picture");
    EXPECT_FALSE(cache.addImage(bad));
    EXPECT_FALSE(cache.addImage(dir.file("missing.png")));
    // A sprite is still created for a picture that cannot be loaded. It has no frame and zero
    // size, and it must survive being drawn in a scene.
    auto sprite = Sprite::create(director(), bad);
    EXPECT_FALSE(sprite->getSpriteFrame());
    EXPECT_EQ(sprite->getContentSize(), Size());
    scene().addChild(std::move(sprite));
    headless.stepFrames(1);  // draws nothing, does not crash
}

TEST_F(TextureCacheTest, BackgroundLoadsFinishOnTheMainThreadThroughTheQueue) {
    // The director's own cache is needed here because the callbacks are delivered while `headless`
    // runs its frames.
    auto& cache = DrawServices::of(director()).textures();
    std::string a = png("a.png", 8, 8);
    int calls = 0;
    std::shared_ptr<Texture2D> first, second;
    cache.addImageAsync(a, PixelFormat::RGBA8888, [&](auto t) { ++calls, first = t; });
    cache.addImageAsync(a, PixelFormat::RGBA8888, [&](auto t) { ++calls, second = t; });
    EXPECT_EQ(calls, 0);
    // The callbacks write to locals by reference, so the test has to wait for both before it goes
    // on. Waiting for at least two and then asserting exactly two also catches a callback that ran
    // twice.
    ASSERT_TRUE(headless.pumpUntil([&] { return calls >= 2; }));
    ASSERT_EQ(calls, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.getTextureForKey(a), first);

    // Starts out non-null, so that finding it empty afterwards proves the callback was given an
    // empty pointer.
    std::shared_ptr<Texture2D> failed = first;
    bool called = false;
    cache.addImageAsync(dir.file("none.png"), PixelFormat::RGBA8888, [&](auto t) { called = true, failed = t; });
    EXPECT_TRUE(headless.pumpUntil([&] { return called; }));
    EXPECT_FALSE(failed);
}

TEST_F(TextureCacheTest, FramesShareOneNameSpaceAndLeaveWithTheirPlist) {
    auto& services = DrawServices::of(director());
    png("one.png", 16, 16);
    png("two.png", 16, 16);
    // Makes one 4 x 4 frame for each letter, so "ab" gives a.png and b.png. No texture is named in
    // the plist; the atlas is found as the PNG beside it with the same base name.
    auto plist = [](const std::string& names) {
        std::string frames;
        for (char n : names)
            frames += std::string("<key>") + n +
                      ".png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                      "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>";
        return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
    };
    dir.write("one.plist", plist("ab"));
    dir.write("two.plist", plist("bc"));
    auto& frames = services.frames();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(dir.file("one.plist")));
    ASSERT_TRUE(frames.addSpriteFramesWithFile(dir.file("two.plist")));
    // The two lists hold four entries, but b.png is in both and counts once.
    EXPECT_EQ(frames.frameCount(), 3u);
    EXPECT_EQ(frames.findSpriteFrame("b.png")->texture()->key(), dir.file("two.png"));  // the later atlas wins
    // Removing two.plist takes b.png along, since that name now belongs to it. The b.png that
    // one.plist defined earlier does not come back; only a.png is left.
    frames.removeSpriteFramesFromFile(dir.file("two.plist"));
    EXPECT_TRUE(frames.findSpriteFrame("a.png"));
    EXPECT_FALSE(frames.findSpriteFrame("b.png"));
    EXPECT_FALSE(frames.findSpriteFrame("c.png"));
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(dir.file("two.plist")));

    dir.write("broken.plist", "<plist><dict><key>frames");
    EXPECT_FALSE(frames.addSpriteFramesWithFile(dir.file("broken.plist")));
    auto sprite = Sprite::createWithSpriteFrameName(director(), "nowhere.png");
    EXPECT_FALSE(sprite->getSpriteFrame());
}

TEST_F(TextureCacheTest, KeysResolveThroughTheSearchPathsOfTheFileService) {
    test::TempDir writable;
    // The file service is replaced before the first texture is asked for, so the lookups below go
    // through these folders.
    auto& files = director().setService(std::make_unique<FileUtils>(writable.file("")));
    files.addSearchPath(dir.file(""));
    png("cards.png", 8, 4);
    auto sprite = Sprite::create(director(), "cards.png");
    ASSERT_TRUE(sprite->getSpriteFrame());
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    // A downloaded copy in the writable folder wins over the packaged one.
    Image(2, 2, rgba(0, 0, 255)).savePng(writable.file("icon.png"));
    png("icon.png", 6, 6);
    // The two copies differ in width, 2 against 6, so the width shows which folder was used.
    EXPECT_EQ(DrawServices::of(director()).textures().addImage("icon.png")->width(), 2);
}

}  // namespace
}  // namespace eng
