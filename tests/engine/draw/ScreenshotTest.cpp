// Screen pictures are written whole or not at all: a failed write is reported, leaves no
// partial file and keeps what was there before.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DrawFixtures.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/NodeCapture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::rgba;

class ScreenshotTest : public test::DrawTest {
protected:
    ScreenshotTest() { scene().addChild(std::make_unique<LayerColor>(Color4B{10, 200, 30, 255}, 200.f, 120.f)); }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(dir.file("x")).parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ScreenshotTest, IsAReadablePngOfTheFrame) {
    const std::string path = dir.file("shot.png");
    ASSERT_TRUE(NodeCapture::saveScreen(director(), path));
    auto back = Image::decodeFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 200);
    EXPECT_EQ(back->height(), 120);
    EXPECT_EQ(back->at(100, 60), rgba(10, 200, 30));
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"shot.png"});
}

TEST_F(ScreenshotTest, TargetsThatAreNoRegularFileAreRefusedAndLeftAlone) {
    fs::create_directories(dir.file("folder"));
    for (const std::string path : {std::string("/dev/full"), dir.file("folder")}) {
        EXPECT_FALSE(NodeCapture::saveScreen(director(), path)) << path;
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_directory(dir.file("folder")));
    EXPECT_TRUE(fs::is_empty(dir.file("folder")));
}

// A disk that fills up while the picture is written: the write fails part way (a file
// size limit stands in for the full disk, which root's permissions cannot fake).
TEST_F(ScreenshotTest, AWriteThatFailsPartWayKeepsTheOldPictureAndLeavesNothingBehind) {
    const std::string path = dir.write("shot.png", "old picture");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = NodeCapture::saveScreen(director(), path);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved);
    EXPECT_EQ(contentOf(path), "old picture");
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"shot.png"});
}

}  // namespace
}  // namespace eng
