/*
 * Tests file lookup, reading, writing and folder handling on real files in a temporary directory.
 * The fixture sets up one writable directory and two packaged ones; a relative name is looked up
 * in the writable one first and then along the search paths, while writes to a relative name go to
 * the writable one. Each test gets a fresh tree, and the folders appear when something is written
 * into them.
 */
#include "engine/services/FileUtils.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Writes without going through FileUtils, so the lookup tests do not depend on its own write
// functions. Missing parent folders are made first, because opening a stream does not create them.
void put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    // The order of these members matters: the paths are built from root, and files is built from
    // writable.
    TempDir root;
    std::string writable = root / "writable";
    std::string packA = root / "packA";
    std::string packB = root / "packB";
    eng::FileUtils files{writable};

    void SetUp() override { files.setSearchPaths({packA, packB}); }
};

TEST_F(FileUtilsTest, WritableCopyComesBeforePackagedCopiesInOrder) {
    put(packA + "/a/only-a.json", "A");
    put(packA + "/both.json", "A");
    put(packB + "/both.json", "B");
    put(packB + "/only-b.json", "B");
    put(writable + "/both.json", "W");

    EXPECT_EQ(files.getWritablePath(), writable + "/");
    EXPECT_EQ(files.getStringFromFile("both.json"), "W");
    EXPECT_EQ(files.fullPathForFilename("both.json"), writable + "/both.json");
    EXPECT_EQ(files.getStringFromFile("a/only-a.json"), "A");
    EXPECT_EQ(files.getStringFromFile("only-b.json"), "B");

    // Deleting by relative name removes the writable copy; the packaged ones stay, so the next
    // read falls through to packA and gives "A".
    ASSERT_TRUE(files.removeFile("both.json"));
    EXPECT_EQ(files.getStringFromFile("both.json"), "A");

    // With true the path goes to the front. packB was already listed behind packA, and its copy
    // must now win.
    files.addSearchPath(packB, true);
    EXPECT_EQ(files.getStringFromFile("both.json"), "B");
}

TEST_F(FileUtilsTest, MissingFilesGiveNothing) {
    EXPECT_EQ(files.fullPathForFilename("nope.txt"), "");
    // An empty name must not resolve to a search directory itself.
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_FALSE(files.isFileExist("nope.txt"));
    EXPECT_FALSE(files.getStringFromFile("nope.txt").has_value());
    EXPECT_FALSE(files.getDataFromFile(root / "nope.bin").has_value());
    // The value -1 keeps a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(files.getFileSize("nope.txt"), -1);
}

TEST_F(FileUtilsTest, WritesLandInTheWritableDirectoryWhole) {
    ASSERT_TRUE(files.writeStringToFile("first", "voice/deep/recording.rd"));
    // Writing again to the same name replaces the five earlier bytes instead of adding to them,
    // hence exactly 100000 below.
    ASSERT_TRUE(files.writeStringToFile(std::string(100000, 'z'), "voice/deep/recording.rd"));
    EXPECT_EQ(files.getFileSize("voice/deep/recording.rd"), 100000);
    // An absolute path is used as it stands, outside the writable directory.
    ASSERT_TRUE(files.writeDataToFile({0, 1, 2, 255}, root / "abs.bin"));
    EXPECT_EQ(files.getDataFromFile(root / "abs.bin"), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    // No temporary file is left beside the targets.
    std::vector<std::string> names;
    for (auto& e : std::filesystem::recursive_directory_iterator(writable))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names.size(), 3u);  // voice, deep, recording.rd
}

TEST_F(FileUtilsTest, FailedWriteReportsFailureAndLeavesWhatWasThere) {
    // A folder with content stands where the file should go, so the final rename fails.
    ASSERT_TRUE(files.writeStringToFile("kept", "conf/inner.txt"));
    EXPECT_FALSE(files.writeStringToFile("new", "conf"));
    EXPECT_TRUE(files.isDirectoryExist("conf"));
    EXPECT_EQ(files.getStringFromFile("conf/inner.txt"), "kept");
    // The single entry is the folder "conf", so the failed write left no temporary file next to
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable), {}), 1);
}

TEST_F(FileUtilsTest, FoldersAreMadeAndRemovedWithTheirContent) {
    ASSERT_TRUE(files.createDirectory("download/a/b"));
    EXPECT_TRUE(files.isDirectoryExist("download/a/b"));
    EXPECT_FALSE(files.isFileExist("download/a/b"));
    ASSERT_TRUE(files.writeStringToFile("x", "download/a/b/f"));
    // removeFile refuses a folder with content; removeDirectory is the call that deletes a whole
    // tree.
    EXPECT_FALSE(files.removeFile("download/a"));
    ASSERT_TRUE(files.removeDirectory("download"));
    EXPECT_FALSE(files.isDirectoryExist("download"));
    // Removing a folder that is already gone counts as success.
    EXPECT_TRUE(files.removeDirectory("download"));
    ASSERT_TRUE(files.writeStringToFile("x", "from"));
    // The target's parent folder "to" does not exist yet and is made by the rename.
    ASSERT_TRUE(files.renameFile("from", "to/there"));
    EXPECT_EQ(files.getStringFromFile("to/there"), "x");
    EXPECT_FALSE(files.isFileExist("from"));
}

}  // namespace
