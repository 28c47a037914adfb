/*
 * Checks that command line arguments are parsed into options, and that bad input gives a result
 * that tests false and carries an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppOptions.h"

namespace eng {
namespace {

TEST(AppOptions, ParsesEveryFlag) {
    auto o = AppOptions::parse(
        {"--headless", "--frames", "12", "--screenshot", "a.png", "--size", "800x600", "--writable-dir", "/tmp/w"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_TRUE(o->director.headless);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->director.frameWidth, 800);
    EXPECT_EQ(o->director.frameHeight, 600);
    EXPECT_EQ(o->director.writableDir, "/tmp/w");

    // No arguments is valid input and leaves the defaults, with -1 as the frame count when none is
    // given.
    auto d = AppOptions::parse({});
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->director.headless);
    EXPECT_EQ(d->frames, -1);
}

TEST(AppOptions, RejectsUnknownFlagsAndBadValues) {
    // Covers an unknown flag, missing values, a non-number, a negative count, sizes with one part,
    // a zero or three parts, and a word without dashes.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},       {"--frames"},        {"--frames", "ten"},     {"--frames", "-3"},
        {"--size", "800"}, {"--size", "0x600"}, {"--size", "800x600x2"}, {"--screenshot"},
        {"headless"},
    };
    for (const auto& args : bad) {
        const auto parsed = AppOptions::parse(args);
        EXPECT_FALSE(parsed) << args[0];
        EXPECT_FALSE(parsed.error().empty());
    }
    EXPECT_NE(AppOptions::usage("phz").find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace eng
