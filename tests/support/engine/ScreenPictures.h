#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/draw/Image.h"
#include "engine/draw/NodeCapture.h"
#include "journey/check/OverlapCheck.h"

// Screenshots of a test's director kept as test artefacts, and how far two of them differ.

// Fails the test for every overlap or stray label on the screen the director shows now.
inline void expectNoOverlaps(eng::Director& director, const std::string& name) {
    const eng::Node* scene = director.getRunningScene();
    if (!scene) return;
    const auto faults = journey::OverlapCheck::run(*scene, director.getDesignSize());
    EXPECT_TRUE(faults.empty()) << name << " at " << director.getDesignSize().width << " wide:\n"
                                << journey::OverlapCheck::describe(faults);
}

// Saves the screen as <folder>/<name>.png (<name>_<width>.png on a design wider than the narrow
// 1334, so the shots of both widths stand side by side) and reads it back; a failed save or
// read fails the test and gives a 1x1 picture. Every shot is also checked for overlaps: a
// screen a test shoots is one a player sees.
inline eng::Image shootScreen(eng::Director& director, const std::filesystem::path& folder, const std::string& name) {
    expectNoOverlaps(director, name);
    std::filesystem::create_directories(folder);
    const int width = static_cast<int>(director.getDesignSize().width);
    const std::string file = width > 1334 ? name + "_" + std::to_string(width) : name;
    const std::string path = (folder / (file + ".png")).string();
    EXPECT_TRUE(eng::NodeCapture::saveScreen(director, path));
    auto image = eng::Image::decodeFile(path);
    EXPECT_TRUE(image.has_value());
    return image ? *image : eng::Image(1, 1);
}

// How many pixels differ inside a screen rectangle (frame pixels, y down).
inline int changedPixels(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto p = a.at(x, y), q = b.at(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    }
    return n;
}
