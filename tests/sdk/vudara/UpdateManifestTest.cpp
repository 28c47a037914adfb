// The manifest form both sides read: which paths are taken, how malformed lists are handled
// locally and from outside, and what counts as a changed file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/vudara/UpdateManifest.h"

namespace {

const std::string kMd5 = "0123456789abcdef0123456789abcdef";

Json entry(const std::string& src, const std::string& md5 = kMd5, Json size = 3) {
    return {{"src", src}, {"md5", md5}, {"size", size}};
}

TEST(UpdateManifestTest, OnlyRelativePathsThatStayInsideAreSafe) {
    struct Case {
        const char* src;
        bool safe;
    };
    const Case cases[] = {{"game/zipai/a.png", true}, {"a.png", true},     {"游戏/牌.png", true},   {"", false},
                          {"/etc/passwd", false},     {"../a.png", false}, {"game/../../a", false}, {"game/./a", false},
                          {"game//a", false},         {"game/", false},    {"a\\..\\b", false},     {"a\nb", false}};
    for (const Case& c : cases) EXPECT_EQ(UpdateManifest::isSafeSrc(c.src), c.safe) << c.src;
}

TEST(UpdateManifestTest, ABadEntryIsDroppedLocallyAndRefusesAListFromOutside) {
    const Json record = {{"version", "1.2.1"},
                         {"assets",
                          {entry("game/zipai/a.png"), entry("../up.png"), entry("b.png", "not-a-digest"),
                           entry("c.png", kMd5, -1), entry("d.png", kMd5, "12"), Json("text")}}};
    std::string why;
    auto local = UpdateManifest::fromJson(record, UpdateManifest::Mode::Lenient, &why);
    ASSERT_TRUE(local.has_value());
    ASSERT_EQ(local->assets.size(), 2u);
    EXPECT_EQ(local->assets[1].size, 12) << "a size may come as a numeric text";
    EXPECT_EQ(local->version, "1.2.1");
    EXPECT_FALSE(UpdateManifest::fromJson(record, UpdateManifest::Mode::Strict, &why).has_value());
    EXPECT_FALSE(why.empty());
    for (const char* text : {"", "[]", "{\"assets\": 3}", "not json", "{\"assets\": [{\"src\": 1}]}"}) {
        EXPECT_FALSE(UpdateManifest::parse(text, UpdateManifest::Mode::Strict).has_value()) << text;
    }
}

TEST(UpdateManifestTest, AFileChangesWhenItsDigestOrItsSizeDiffers) {
    const std::string other = "fedcba9876543210fedcba9876543210";
    auto mine = UpdateManifest::fromJson({{"assets", {entry("same"), entry("digest"), entry("size"), entry("gone")}}},
                                         UpdateManifest::Mode::Strict);
    auto remote = UpdateManifest::fromJson(
        {{"assets", {entry("same"), entry("digest", other), entry("size", kMd5, 4), entry("new")}}},
        UpdateManifest::Mode::Strict);
    ASSERT_TRUE(mine && remote);
    std::vector<std::string> changed;
    for (const UpdateEntry& e : mine->changedIn(*remote)) changed.push_back(e.src);
    EXPECT_EQ(changed, (std::vector<std::string>{"digest", "size", "new"}));
    EXPECT_EQ(UpdateManifest::component("game/zipai/a.png", 1), "zipai");
    EXPECT_EQ(UpdateManifest::component("a.png", 1), "");
    EXPECT_EQ(UpdateManifest::component("game/a.png", 1), "") << "the last component is the file";
}

}  // namespace
