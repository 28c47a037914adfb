#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Director.h"
#include "engine/draw/Image.h"
#include "engine/draw/NodeCapture.h"
#include "support/engine/HeadlessDirector.h"

namespace eng::test {

// A scratch folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("draw-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }

private:
    std::filesystem::path path_;
};

inline Image::Pixel rgba(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

// A small headless frame at one pixel per point, so world points are frame pixels.
class DrawTest : public ::testing::Test {
protected:
    DrawTest() : headless(200, 120, 200.f) {}

    Director& director() { return headless.director(); }
    Node& scene() { return headless.scene(); }

    // Draws a frame and reads the pixel under a world point.
    Image::Pixel probe(float x, float y) {
        if (!frame_) frame_ = NodeCapture::captureScreen(director());
        return frame_->at(static_cast<int>(x), frame_->height() - 1 - static_cast<int>(y));
    }
    void redraw() { frame_.reset(); }

    HeadlessDirector headless;
    TempDir dir;

private:
    std::optional<Image> frame_;
};

}  // namespace eng::test
