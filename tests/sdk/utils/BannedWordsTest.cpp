#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "sdk/utils/banned_words.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// The plain scan the index must agree with: the first listed word found in the text.
std::optional<std::string> scan(const std::vector<std::string>& words, const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (const auto& w : words)
        if (!w.empty() && text.find(w) != std::string::npos) return w;
    return std::nullopt;
}

TEST(BannedWordsTest, EarliestListedWordWins) {
    banned_words filter({"坏蛋", "ab", "笨", "a", "abc"});
    EXPECT_EQ(filter.check("xx笨yy坏蛋"), "坏蛋");  // earlier in the list, later in the text
    EXPECT_EQ(filter.check("zabc"), "ab");
    EXPECT_EQ(filter.check("za"), "a");
    EXPECT_EQ(filter.check("大笨象"), "笨");  // inside a longer harmless word
    EXPECT_FALSE(filter.check("好人").has_value());
    EXPECT_FALSE(filter.check("").has_value());
}

TEST(BannedWordsTest, EmptyAndDuplicateEntries) {
    banned_words filter({"", "x", "x"});
    EXPECT_FALSE(filter.check("abc").has_value());
    EXPECT_EQ(filter.check("axb"), "x");
}

TEST(BannedWordsTest, ReplaceEveryOccurrence) {
    banned_words filter({"坏蛋", "aa"});
    EXPECT_EQ(filter.replace("坏蛋和坏蛋aaa"), "**和****a");
    EXPECT_EQ(filter.replace(""), "");
}

TEST(BannedWordsTest, IndexAgreesWithPlainScanOnRandomTexts) {
    // A small alphabet makes overlapping words and many hits likely.
    std::mt19937 rng(7);
    const std::vector<std::string> alphabet = {"a", "b", "中", "文", "\xE4\xB8", "c"};
    auto randomText = [&](int maxPieces) {
        std::string s;
        for (int n = std::uniform_int_distribution<int>(0, maxPieces)(rng); n > 0; --n)
            s += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> words;
        for (int i = 0; i < 12; ++i) words.push_back(randomText(3));
        banned_words filter(words);
        for (int t = 0; t < 30; ++t) {
            const std::string text = randomText(10);
            ASSERT_EQ(filter.check(text), scan(words, text)) << text;
        }
    }
}

TEST(BannedWordsTest, AdversarialListsAgreeWithPlainScan) {
    // Many words sharing their first characters, and texts that almost match them: the
    // suffix links must still find words that start inside a longer near-match.
    const std::string lead = "中中中中";
    std::vector<std::string> words;
    for (const char* tail : {"国", "中国", "文", "中文字", "中中中中中"}) words.push_back(lead + tail);
    words.push_back("中中国");
    words.push_back("文字");
    banned_words filter(words);
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"中中中中中中中中", std::nullopt},  // eight of the nine leading characters
        {"中中中中中中中中中", "中中中中中中中中中"},
        {"中中中中中国", "中中中中国"},  // the first word, one character into a near-match
        {"中中中中中中中国", "中中中中国"},
        {"中中中中中文字", "中中中中文"},  // three words occur: the earliest listed wins
        {"中中中文字", "文字"},
        {"中中中", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(filter.check(text), scan(words, text)) << text;
        EXPECT_EQ(filter.check(text), expected) << text;
    }
}

TEST(BannedWordsTest, WordFileLines) {
    const std::string path = testing::TempDir() + "words_fixture.txt";
    std::ofstream(path) << "甲乙\r\n\n丙\n";
    const auto words = banned_words::readWordFile(path);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, (std::vector<std::string>{"甲乙", "丙"}));
    EXPECT_FALSE(banned_words::readWordFile(path + ".missing").has_value());
}

// The list is built in: without a word file every built-in word is still caught, and a word
// file on the search paths only adds words after them.
TEST(BannedWordsTest, TheDirectorsListIsBuiltInAndTheFileExtendsIt) {
    EXPECT_THROW(banned_words::getInstance(), std::logic_error);
    const std::vector<std::string> builtIn = banned_words::builtInWords();
    ASSERT_FALSE(builtIn.empty());
    {
        eng::test::HeadlessDirector headless;
        headless.director().getService<eng::FileUtils>().setSearchPaths({testing::TempDir() + "no_such_folder/"});
        EXPECT_EQ(banned_words::getInstance().words(), builtIn);
        EXPECT_FALSE(banned_words::getInstance().check("").has_value());
        EXPECT_EQ(banned_words::getInstance().check("你是傻逼吗"), "傻逼");
    }
    const std::string root = testing::TempDir() + "banned_words_extra/";
    std::filesystem::create_directories(root + "words");
    std::ofstream(root + banned_words::kExtraWordFile) << "新词\n" << builtIn.front() << "\n";
    eng::test::HeadlessDirector headless;
    headless.director().getService<eng::FileUtils>().setSearchPaths({root});
    const std::vector<std::string>& words = banned_words::getInstance().words();
    ASSERT_EQ(words.size(), builtIn.size() + 1);
    EXPECT_TRUE(std::equal(builtIn.begin(), builtIn.end(), words.begin()));
    EXPECT_EQ(words.back(), "新词");
    EXPECT_EQ(banned_words::getInstance().check("一个新词"), "新词");
    std::filesystem::remove_all(root);
}

}  // namespace
