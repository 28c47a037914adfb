/*
 * Runs the layout checker over resource trees and single layout files and compares the fault
 * messages it returns, word for word. Whole trees go through ResourceTree::load and then
 * LayoutChecker::check, while the record rules are tried on layouts built in memory and handed to
 * checkLayout with a small texture map. Faults are turned into their texts first, so an
 * expectation covers the wording, the number and the order of the faults together. A changed
 * message in the checker therefore needs the same change here.
 */
#include "assetgen/LayoutChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using assetgen::LayoutChecker;
using assetgen::LayoutFile;
using assetgen::ResourceTree;

namespace {

std::vector<std::string> texts(const std::vector<assetgen::CheckFault>& faults) {
    std::vector<std::string> out;
    for (const auto& f : faults) {
        out.push_back(f.text());
    }
    return out;
}

std::string fixture(const std::string& name) {
    return std::string(PHZ_SOURCE_DIR) + "/tests/tools/assetgen/fixtures/" + name;
}

}  // namespace

TEST(LayoutChecker, ShippedResourcesHaveNoFaults) {
    const auto tree = ResourceTree::load(PHZ_RES_SOURCE_DIR);
    // An empty tree would have no faults either, so the test first makes sure there was something
    // to check.
    ASSERT_FALSE(tree.maps().entries().empty());
    const auto faults = texts(LayoutChecker::check(tree));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(LayoutChecker, NamesFileAndRecordOfEveryFault) {
    const auto faults = texts(LayoutChecker::check(ResourceTree::load(fixture("faults"))));
    // The first entry shows how the inset rule works out: 20 plus 90 is 110, which passes the
    // image's width of 100.
    const std::vector<std::string> expected = {
        "demo/TextureMap.json: demo/ui/board.png: nine-slice insets {20, 20, 90, 40} leave the image of 100 by 80",
        "demo/layout/layout_dangling.json: record id 4 \"title\": parent 9 is no earlier record of the file",
        "demo/layout/layout_missing_texture.json: spriteFrames: texture \"demo/ui/gone.png\" (spriteFrames) is in no "
        "texture map",
        "demo/layout/layout_missing_texture.json: record id 2 \"btn_ok\": texture \"demo/ui/ok_down.png\" (press) is "
        "in no texture map",
    };
    EXPECT_EQ(faults, expected);
}

TEST(LayoutChecker, RecordRules) {
    assetgen::TextureMapSet maps;
    // The one known image, so a record that uses a/b.png raises no texture fault beside the rule
    // under test.
    maps.add(nlohmann::json::parse(R"({"a/b.png": {"w": 10, "h": 10}})"), "a/TextureMap.json");
    struct Case {
        const char* nodes;
        const char* fault;  // expected message, "" for none
    };
    // A message names a record by its id, with the name in quotes if it has one; a record without
    // a usable id is named by its place, counted from 1, as in "record #1".
    const std::vector<Case> cases = {
        {R"([{"type": "Sprite", "id": 2, "url": "a/b.png"}, {"type": "Node", "id": 3, "parent": 2}])", ""},
        {R"([{"type": "Sprite", "id": 2}])", ""},  // a sprite without url builds nothing; no fault
        {R"([{"type": "Sprite9", "id": 2}])", "record id 2: kind \"Sprite9\" is not one the loader knows"},
        {R"([{"id": 2, "name": "x"}])", "record id 2 \"x\": kind (none) is not one the loader knows"},
        {R"([{"type": "Node", "id": 3, "parent": 2}, {"type": "Node", "id": 2}])",
         "record id 3: parent 2 is no earlier record of the file"},
        {R"([{"type": "Node", "id": 2}, {"type": "Node", "id": 2}])", "record id 2: id 2 is used twice"},
        {R"([{"type": "Node", "id": 1}])", "record id 1: id 1 is the root, which is never listed"},
        {R"([{"type": "Button", "id": 2}])", "record id 2: lacks the field \"normal\" that its kind requires"},
        {R"([{"type": "Toggle", "id": 2, "normal": "a/b.png", "cross": 7}])",
         "record id 2: field \"cross\" is not a texture path"},
        {R"([{"type": "Node", "parent": "2"}])", "record #1: parent is not a record id"},
        {R"([5])", "record #1: is not an object"},
    };
    for (const auto& c : cases) {
        const LayoutFile file{"a/layout/layout_t.json", nlohmann::json{{"nodes", nlohmann::json::parse(c.nodes)}}};
        const auto faults = texts(LayoutChecker::checkLayout(file, maps));
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.nodes << ": " << ::testing::PrintToString(faults);
        } else {
            // The list must hold exactly this one message, so breaking one rule may not set off a
            // second fault.
            EXPECT_EQ(faults, std::vector<std::string>{std::string("a/layout/layout_t.json: ") + c.fault}) << c.nodes;
        }
    }
}

TEST(LayoutChecker, UnreadableFilesAreFaultsOfThatFile) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("assetgen-bad-" + std::to_string(::getpid()));
    fs::create_directories(dir / "x/layout");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the tree is loaded.
    std::ofstream(dir / "x/TextureMap.json") << "{\"x/a.png\": {\"w\": 4}}";
    std::ofstream(dir / "x/layout/layout_broken.json") << "{\"nodes\": [";
    const auto faults = texts(LayoutChecker::check(ResourceTree::load(dir.string())));
    // Removed before the assertions, because a failing ASSERT leaves the test at once.
    fs::remove_all(dir);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    // The tail is taken from the message itself, so the parser's own details stay open while the
    // file name and the start of the message are fixed.
    EXPECT_EQ(faults[0], "x/layout/layout_broken.json: file: " + faults[0].substr(faults[0].find("not valid JSON")));
    EXPECT_EQ(faults[1], "x/TextureMap.json: entry: image \"x/a.png\" lacks a positive w and h");
}
