#pragma once
// Headless fixture for widget tests: a 200 x 120 frame at one pixel per point,
// a scratch folder for generated pictures and data files, touches by world point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Director.h"
#include "engine/draw/Image.h"
#include "engine/draw/NodeCapture.h"
#include "support/engine/HeadlessDirector.h"

namespace eng::test {

class UiTest : public ::testing::Test {
protected:
    UiTest() : headless(200, 120, 200.f) {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("ui-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~UiTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    Director& director() { return headless.director(); }
    Node& scene() { return headless.scene(); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(file(name), std::ios::binary) << content;
        return file(name);
    }
    // A picture of one colour.
    std::string png(const std::string& name, int w, int h, Image::Pixel colour) const {
        Image(w, h, colour).savePng(file(name));
        return file(name);
    }

    void touch(TouchPhase phase, Vec2 p) { director().dispatchTouch(phase, 0, p); }

    // The pixel under a world point of a freshly drawn frame.
    Image::Pixel probe(float x, float y) {
        std::optional<Image> frame = NodeCapture::captureScreen(director());
        if (!frame) return {};
        return frame->at(static_cast<int>(x), frame->height() - 1 - static_cast<int>(y));
    }

    HeadlessDirector headless;

private:
    std::filesystem::path dir_;
};

inline constexpr Image::Pixel kRed{255, 0, 0, 255};
inline constexpr Image::Pixel kGreen{0, 255, 0, 255};
inline constexpr Image::Pixel kBlue{0, 0, 255, 255};
inline constexpr Image::Pixel kWhite{255, 255, 255, 255};

}  // namespace eng::test
