/*
 * Registers skeleton armatures from an image, an atlas and a configuration, then checks what the
 * store keeps and what it refuses. The fixture writes the coin files anew for each test, and
 * store() fetches the store that belongs to the fixture's director. Registration has to succeed
 * before createArmature can find anything, since creation looks up a configuration path together
 * with a name. Failures are counted with LogLines, built afresh in each loop pass so that one
 * case's messages do not count for the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "UiFixtures.h"
#include "engine/ui/skeleton/ArmatureDataStore.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "support/engine/LogLines.h"

namespace eng::test {
namespace {

const char* kCoinJson = R"({
  "bones": [{"name": "root"}, {"name": "face", "parent": "root", "x": 10}],
  "slots": [{"name": "face", "bone": "face", "attachment": "face"}],
  "skins": {"default": {"face": {"face": {"width": 20, "height": 10}}}},
  "animations": {"spin": {"bones": {"face": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}
})";
// The page is named after a sheet that is not there: the image given stands for it.
const char* kCoinAtlas = "\nnot-shipped.png\nsize: 32,32\nface\n  xy: 0, 0\n  size: 20, 10\n";

class ArmatureStore : public UiTest {
protected:
    ArmatureStore() {
        png("coin.png", 32, 32, kRed);
        write("coin.atlas", kCoinAtlas);
        write("coin.json", kCoinJson);
    }
    ArmatureDataStore& store() { return ArmatureDataStore::of(director()); }
    const ArmatureDataStore::Description* addCoin() {
        return store().addArmatureFileInfo(file("coin.png"), file("coin.atlas"), file("coin.json"));
    }
};

TEST_F(ArmatureStore, RegisteringAgainReusesTheDescriptionAndEachArmatureIsNew) {
    const ArmatureDataStore::Description* first = addCoin();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "coin");
    // Same configuration, other files: the description read first is kept.
    write("coin.json", "not json");
    // The path of the configuration alone is the key: neither of the other two files exists and
    // coin.json no longer parses, so any new read would fail here.
    EXPECT_EQ(store().addArmatureFileInfo(file("missing.png"), file("missing.atlas"), file("coin.json")), first);
    EXPECT_EQ(&ArmatureDataStore::of(director()), &store());

    auto a = store().createArmature(file("coin.json"), "coin");
    auto b = store().createArmature(file("coin.json"), "coin");
    // Both pointers are dereferenced below, so a null one has to end the test here.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // The same address, not just equal content: armatures of one description share its skeleton
    // data.
    EXPECT_EQ(&a->data(), &b->data());
    EXPECT_EQ(a->drawableSlotCount(), 1u);
    ASSERT_TRUE(a->setAnimation(0, "spin", true));

    // The armature moves into the scene here, so from now on it is reached through shown.
    auto& shown = scene().addChild(std::move(a));
    shown.setPosition(100, 60);
    // The root stands at (100, 60) and the face bone 10 to its right, so the probe hits the middle
    // of the 20 x 10 picture.
    EXPECT_EQ(probe(110, 60), kRed);  // drawn from the image given, not the page named
}

TEST_F(ArmatureStore, UnknownNamesGiveNothingAndOneLogLine) {
    ASSERT_NE(addCoin(), nullptr);
    struct Case {
        std::string config, name;
    };
    const Case cases[] = {
        {file("coin.json"), "dragon"}, {file("coin.json"), ""}, {file("other.json"), "coin"},  // never registered
    };
    for (const Case& c : cases) {
        LogLines log;
        EXPECT_EQ(store().createArmature(c.config, c.name), nullptr) << c.config << " " << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.config << " " << c.name;
    }
}

TEST_F(ArmatureStore, BadFilesRegisterNothingAndOneLogLine) {
    png("bad.png", 32, 32, kBlue);
    write("bad.atlas", kCoinAtlas);
    write("bad.json", kCoinJson);
    // Registration is given one image, for the first page; the second page names a file that is
    // never written.
    write("two.atlas", std::string(kCoinAtlas) + "\nsecond.png\nsize: 8,8\n");
    // Serves as both a configuration and an atlas below, so it has to be wrong for both parsers.
    write("garbage.txt", "format: not json: no atlas page\n");
    struct Case {
        const char *what, *image, *atlas, *config;
    };
    const Case cases[] = {
        {"no configuration", "bad.png", "bad.atlas", "none.json"},
        {"configuration not json", "bad.png", "bad.atlas", "garbage.txt"},
        {"no atlas", "bad.png", "none.atlas", "bad.json"},
        {"atlas without pages", "bad.png", "garbage.txt", "bad.json"},
        {"no image", "none.png", "bad.atlas", "bad.json"},
        {"no second page", "bad.png", "two.atlas", "bad.json"},
    };
    for (const Case& c : cases) {
        LogLines log;
        EXPECT_EQ(store().addArmatureFileInfo(file(c.image), file(c.atlas), file(c.config)), nullptr) << c.what;
        EXPECT_EQ(log.lines.size(), 1u) << c.what;
        // Four cases share bad.json, so a description left behind by one would be handed to the
        // next as already registered.
        EXPECT_EQ(store().find(file(c.config)), nullptr) << c.what;
    }
    // A refusal is not remembered: once the files are right, the configuration registers.
    EXPECT_NE(store().addArmatureFileInfo(file("bad.png"), file("bad.atlas"), file("bad.json")), nullptr);
}

}  // namespace
}  // namespace eng::test
