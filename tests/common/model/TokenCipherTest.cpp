/*
 * Checks that TokenCipher seals text under a key kept in a folder and opens it again only when
 * text and key both match. Two folders, a and b, stand for two devices: a second cipher on the
 * same folder opens what the first sealed, one on the other folder does not. The tests work on
 * real files below the system's temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/model/TokenCipher.h"

namespace {

namespace fs = std::filesystem;

class TokenCipherTest : public ::testing::Test {
protected:
    TokenCipherTest() {
        // The process id tells test programs running at once apart and the counter tells the tests
        // within one apart, so no test meets another's key file.
        static std::atomic<int> counter{0};
        dir =
            fs::temp_directory_path() / ("phz_cipher_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
    }
    ~TokenCipherTest() override {
        // With an error_code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(TokenCipherTest, ASealedTokenOpensOnlyWithItsKeyAndUnchanged) {
    TokenCipher cipher((dir / "a").string());
    const auto sealed = cipher.seal("tk-session-1");
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(TokenCipher::isSealed(*sealed));
    EXPECT_EQ(sealed->find("tk-session-1"), std::string::npos);
    EXPECT_NE(*cipher.seal("tk-session-1"), *sealed) << "a fresh nonce every time";
    EXPECT_EQ(TokenCipher((dir / "a").string()).open(*sealed), "tk-session-1") << "the key is read back";
    // Empty text is a valid token: opening it gives a present, empty string, unlike the empty
    // result of a refusal.
    EXPECT_EQ(cipher.open(*cipher.seal("")), "");

    std::string changed = *sealed;
    // A character inside the text: the last ones may only carry padding bits.
    const std::size_t at = std::string(TokenCipher::PREFIX).size() + 2;
    // An A becomes B and anything else becomes A, so the text is sure to differ.
    changed[at] = changed[at] == 'A' ? 'B' : 'A';
    const std::string refused[] = {changed, "enc1:", "enc1:!!!!", "enc1:QUJD", "tk-session-1", ""};
    for (const std::string& text : refused) EXPECT_FALSE(cipher.open(text)) << text;
    EXPECT_FALSE(TokenCipher((dir / "b").string()).open(*sealed)) << "another device's key";
}

TEST_F(TokenCipherTest, TheKeyFileIsNeverReadOrWrittenThroughALink) {
    std::ofstream((dir / "elsewhere").string()) << std::string(32, 'k');
    const fs::path key = dir / "a" / TokenCipher::KEY_FILE;
    fs::create_symlink(dir / "elsewhere", key);
    const auto sealedBefore = TokenCipher((dir / "b").string()).seal("tk");
    EXPECT_FALSE(TokenCipher((dir / "a").string()).open(*sealedBefore)) << "nothing read through the link";
    // Sealing replaces the link with a key of its own; the link's target stays as it was.
    TokenCipher cipher((dir / "a").string());
    const auto sealed = cipher.seal("tk");
    ASSERT_TRUE(sealed);
    // symlink_status does not follow links, so a regular file here means the link itself is gone.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(key)));
    EXPECT_EQ(TokenCipher((dir / "a").string()).open(*sealed), "tk");
    std::ifstream in((dir / "elsewhere").string());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(32, 'k'));
}

}  // namespace
