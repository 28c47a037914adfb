/*
 * Checks how paths are split and how files are written and copied below the writable folder. The
 * PathString tests run tables of input and expected result and touch no disk. The FilePatch tests
 * work on real files through a fixture, and compare what FilePatch did with what the file system
 * shows under the fixture's root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "sdk/patch/FilePatch.h"
#include "sdk/patch/PathString.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

namespace fs = std::filesystem;
using Parts = std::vector<std::string>;

// A slash at the start or the end of a path becomes a component of its own, while a doubled slash
// inside vanishes. A path made of slashes alone gives an empty list, not {"/"}.
TEST(PathStringTest, Components) {
    const std::vector<std::pair<const char*, Parts>> cases = {
        {"tmp/scratch", {"tmp", "scratch"}},
        {"/tmp/scratch", {"/", "tmp", "scratch"}},
        {"tmp/scratch/", {"tmp", "scratch", "/"}},
        {"/tmp/scratch/", {"/", "tmp", "scratch", "/"}},
        {"a//b", {"a", "b"}},
        {"", {}},
        {"/", {}},
        {"///", {}},
    };
    for (const auto& [path, parts] : cases) EXPECT_EQ(PathString::pathComponents(path), parts) << path;
}

// A trailing slash is not a component here: the parent of "a/b/" is "a", not "a/b". A single
// relative name has the empty string as its parent, never "/", since that would turn a relative
// path into an absolute one.
TEST(PathStringTest, ParentPathKeepsRelativePathsRelative) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/tmp/scratch.tiff", "/tmp"},
        {"/tmp/lock/", "/tmp"},
        {"/tmp/", "/"},
        {"/tmp", "/"},
        {"/", "/"},
        {"scratch.tiff", ""},
        {"tmp/scratch", "tmp"},
        {"a/b/c.txt", "a/b"},
        {"a/b/", "a"},
        {"a/", ""},
        {"/a/b/c", "/a/b"},
    };
    for (const auto& [path, parent] : cases)
        EXPECT_EQ(PathString::stringByDeletingLastPathComponent(path), parent) << path;
}

// Trailing slashes are skipped, so "scratch///" gives "scratch". Only the empty path has no last
// component; the root is its own.
TEST(PathStringTest, LastComponent) {
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"/tmp/scratch.tiff", "scratch.tiff"},
        {"/tmp/scratch", "scratch"},
        {"/tmp/", "tmp"},
        {"scratch///", "scratch"},
        {"/", "/"},
        {"", std::nullopt},
        {"tmp/scratch", "scratch"},
    };
    for (const auto& [path, last] : cases) EXPECT_EQ(PathString::lastPathComponent(path), last) << path;
}

class FilePatchTest : public eng::test::HeadlessDirectorTest {
protected:
    eng::FileUtils& files() { return director().getService<eng::FileUtils>(); }
    // Must stay declared before root, because members are initialized in order of declaration and
    // root asks folders for its path.
    res_test::ResTestFiles folders{director()};
    fs::path root{folders.writable()};
};

TEST_F(FilePatchTest, MkdirMakesTheFoldersAboveTheLastSlashOnly) {
    EXPECT_TRUE(FilePatch::mkdir("d1/d2/file.txt"));
    EXPECT_TRUE(fs::is_directory(root / "d1/d2"));
    EXPECT_FALSE(fs::exists(root / "d1/d2/file.txt"));
    EXPECT_TRUE(FilePatch::mkdir("d1/d2/"));  // the same path cut after its last slash
    EXPECT_TRUE(FilePatch::mkdir("plain"));   // no slash: nothing made
    EXPECT_FALSE(fs::exists(root / "plain"));
    // An absolute path is taken as it stands and not appended to the writable folder.
    const std::string absolute = (root / "abs/x/").string();
    EXPECT_TRUE(FilePatch::mkdir(absolute));
    EXPECT_TRUE(fs::is_directory(root / "abs/x"));
    // A file in the way of a folder stops it.
    ASSERT_TRUE(FilePatch::writeDataToFile("x", "blocker"));
    EXPECT_FALSE(FilePatch::mkdir("blocker/sub/f"));
}

TEST_F(FilePatchTest, CopyMakesTheDestinationFoldersAndWritesTheBytes) {
    // The length has to be given: built from the literal alone, the string would end at the zero
    // byte and hold only "a". The zero and the 0xff byte show that the copy treats the content as
    // bytes, not text.
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(FilePatch::writeDataToFile(bytes, "src.bin"));
    EXPECT_TRUE(FilePatch::copy("src.bin", "d1/d2/d3/out.bin"));
    EXPECT_EQ(*files().getStringFromFile("d1/d2/d3/out.bin"), bytes);
    // A relative destination stays below the writable folder: "tmp/scratch" is not "/tmp".
    EXPECT_TRUE(FilePatch::copy("src.bin", "tmp/scratch"));
    EXPECT_TRUE(fs::is_regular_file(root / "tmp/scratch"));
    // A missing source must fail without leaving an empty destination file behind.
    EXPECT_FALSE(FilePatch::copy("missing.bin", "out2.bin"));
    EXPECT_FALSE(fs::exists(root / "out2.bin"));
}

}  // namespace
