// A headless run is paced by its outstanding loads, not by the wall clock: a frame sees
// every decode asked for before it, however slow the worker, so a frame count means the
// same on any machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DrawFixtures.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

class HeadlessPacingTest : public test::DrawTest {
protected:
    // Pictures large enough that a worker cannot decode them all between two calls.
    std::vector<std::string> writePictures(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(dir.file("pic" + std::to_string(i) + ".png"));
            Image picture(512, 512);
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x)
                    picture.set(x, y, test::rgba((x * 7 + i) & 255, (y * 13) & 255, (x ^ y) & 255));
            EXPECT_TRUE(picture.savePng(paths.back()));
        }
        return paths;
    }
    TextureCache& cache() { return DrawServices::of(director()).textures(); }
};

TEST_F(HeadlessPacingTest, TheFirstFrameSeesEveryLoadAskedForBeforeIt) {
    const auto paths = writePictures(6);
    int loaded = 0;
    for (const auto& path : paths)
        cache().addImageAsync(path, PixelFormat::RGBA8888, [&](std::shared_ptr<Texture2D> t) { loaded += t ? 1 : 0; });
    EXPECT_EQ(director().mainLoop(1), 1);
    EXPECT_EQ(loaded, 6);
}

TEST_F(HeadlessPacingTest, LoadsAskedForByALoadArriveOneFrameLater) {
    const auto paths = writePictures(2);
    std::vector<uint64_t> arrivals;
    cache().addImageAsync(paths[0], PixelFormat::RGBA8888, [&](std::shared_ptr<Texture2D>) {
        arrivals.push_back(director().getTotalFrames());
        cache().addImageAsync(paths[1], PixelFormat::RGBA8888,
                              [&](std::shared_ptr<Texture2D>) { arrivals.push_back(director().getTotalFrames()); });
    });
    director().mainLoop(3);
    EXPECT_EQ(arrivals, (std::vector<uint64_t>{1, 2}));
}

TEST_F(HeadlessPacingTest, TestsSteppingByHandWaitTheSameWay) {
    const auto paths = writePictures(3);
    int loaded = 0;
    for (const auto& path : paths)
        cache().addImageAsync(path, PixelFormat::RGBA8888, [&](std::shared_ptr<Texture2D>) { ++loaded; });
    director().waitForOutstandingWork();
    EXPECT_EQ(loaded, 0);  // results run on the main thread, at the next frame
    director().step(Director::kFrameInterval);
    EXPECT_EQ(loaded, 3);
}

}  // namespace
}  // namespace eng
