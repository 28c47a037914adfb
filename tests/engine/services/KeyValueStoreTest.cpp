/*
 * Checks a key-value store kept in an SQLite file: what survives closing or a kill, how typed
 * reads treat text, and what happens when the file at its path cannot be used. Usually one store
 * writes in an inner scope, so that its destructor closes the file, and then the same path is
 * changed or opened again. A file that cannot serve is expected to be moved aside, with
 * setAsidePath() naming its new place, while a fresh store takes over the path.
 */
#include "engine/services/KeyValueStore.h"

#include "TempDir.h"
#include "support/engine/LogLines.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are written before a store opens the file.
void writeGarbage(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    std::string path = dir / "settings.db";
    {
        eng::KeyValueStore store(path);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.setStringForKey("KEY_TEXT", "你好 world"));
        // The size is 2^53 + 1, which a double cannot hold: a store that went through floating
        // point would give back a number ending in 992.
        EXPECT_TRUE(store.setIntegerForKey("KEY_INT", -9007199254740993LL));
        EXPECT_TRUE(store.setBoolForKey("KEY_FLAG", true));
        EXPECT_TRUE(store.setBoolForKey("KEY_OFF", false));
        EXPECT_TRUE(store.setStringForKey("KEY_TEXT", "replaced"));
        EXPECT_TRUE(store.setStringForKey("KEY_GONE", "x"));
        EXPECT_TRUE(store.deleteValueForKey("KEY_GONE"));
    }
    eng::KeyValueStore store(path);
    EXPECT_EQ(store.getStringForKey("KEY_TEXT"), "replaced");
    EXPECT_EQ(store.getIntegerForKey("KEY_INT"), -9007199254740993LL);
    EXPECT_TRUE(store.getBoolForKey("KEY_FLAG"));
    EXPECT_FALSE(store.getBoolForKey("KEY_OFF", true));
    EXPECT_FALSE(store.hasKey("KEY_GONE"));
    EXPECT_EQ(store.getStringForKey("KEY_GONE", "fallback"), "fallback");
    // Values are kept as text, as the settings code writes and reads them.
    EXPECT_EQ(store.getStringForKey("KEY_FLAG"), "true");
    EXPECT_EQ(store.getStringForKey("KEY_INT"), "-9007199254740993");
}

TEST(KeyValueStoreTest, TypedReadsOfOtherTextGiveTheDefault) {
    TempDir dir;
    eng::KeyValueStore store(dir / "settings.db");
    struct Case {
        const char* text;
        std::int64_t integer;
        bool flag;
    };
    // Integer reads need the whole text to be a number in range: 12abc has a tail and twenty nines
    // exceed the 64-bit maximum of 9223372036854775807, so both give the default 7. Boolean reads
    // differ: the texts here other than exactly true give false, although the default passed is
    // true.
    for (Case c : {Case{"12", 12, false}, Case{"1.5", 7, false}, Case{"12abc", 7, false}, Case{"", 7, false},
                   Case{"99999999999999999999", 7, false}, Case{"TRUE", 7, false}, Case{"true", 7, true}}) {
        store.setStringForKey("k", c.text);
        EXPECT_EQ(store.getIntegerForKey("k", 7), c.integer) << c.text;
        EXPECT_EQ(store.getBoolForKey("k", true), c.flag) << c.text;
    }
}

TEST(KeyValueStoreTest, WriteIsKeptWhenTheProcessIsKilledRightAfter) {
    TempDir dir;
    std::string path = dir / "settings.db";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        eng::KeyValueStore store(path);
        bool ok = store.setStringForKey("KEY_PLAY_MUSIC", "false") && store.setIntegerForKey("KEY_N", 42);
        char flag = ok ? '1' : '0';
        [[maybe_unused]] auto n = ::write(ready[1], &flag, 1);
        // The child must not leave this block, or it would carry on with the test program as a
        // second copy. pause() returns after a handled signal, hence the loop.
        for (;;) ::pause();  // killed here, with the store still open
    }
    ::close(ready[1]);
    char flag = 0;
    // Blocks until the child has finished both writes. The parent's own write end is already
    // closed, so a child that dies early gives end of file, a result of 0, and not an endless
    // wait.
    ASSERT_EQ(::read(ready[0], &flag, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked after the kill and the wait, so that a failure here leaves no paused child behind.
    ASSERT_EQ(flag, '1');

    // SIGKILL runs no destructors, so the values read here must have reached the file during the
    // set calls themselves.
    eng::KeyValueStore store(path);
    EXPECT_EQ(store.getStringForKey("KEY_PLAY_MUSIC"), "false");
    EXPECT_EQ(store.getIntegerForKey("KEY_N"), 42);
}

TEST(KeyValueStoreTest, DamagedFileIsSetAsideAndAFreshStoreWorks) {
    TempDir dir;
    std::string path = dir / "settings.db";
    const std::string garbage(8192, 'x');
    writeGarbage(path, garbage);
    {
        eng::KeyValueStore store(path);
        ASSERT_TRUE(store.isOpen());
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_EQ(readAll(store.setAsidePath()), garbage);
        EXPECT_EQ(store.getStringForKey("KEY_PLAY_MUSIC", "none"), "none");
        EXPECT_TRUE(store.setStringForKey("KEY_PLAY_MUSIC", "true"));
    }
    eng::KeyValueStore reopened(path);
    EXPECT_TRUE(reopened.setAsidePath().empty());
    EXPECT_EQ(reopened.getStringForKey("KEY_PLAY_MUSIC"), "true");
}

TEST(KeyValueStoreTest, UnreadableFileIsSetAsideToo) {
    TempDir dir;
    std::string path = dir / "settings.db";
    // Makes settings.db itself a folder with something in it. Finding the inner folder at the new
    // place shows that it was moved whole.
    std::filesystem::create_directories(path + "/not-a-file");
    eng::KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(std::filesystem::is_directory(store.setAsidePath() + "/not-a-file"));
    EXPECT_TRUE(store.setIntegerForKey("k", 1));
}

TEST(KeyValueStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    TempDir dir;
    std::string path = dir / "settings.db";
    writeGarbage(path, std::string(4096, 'a'));
    // The store is a temporary that closes at the end of the statement, so the next writeGarbage()
    // does not write under an open database.
    std::string first = eng::KeyValueStore(path).setAsidePath();
    writeGarbage(path, std::string(4096, 'b'));
    std::string second = eng::KeyValueStore(path).setAsidePath();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(readAll(first), std::string(4096, 'a'));
    EXPECT_EQ(readAll(second), std::string(4096, 'b'));
}

TEST(KeyValueStoreTest, AFileWithAnotherTableShapeIsSetAsideWithItsReason) {
    TempDir dir;
    std::string path = dir / "settings.db";
    {
        eng::KeyValueStore store(path);
        ASSERT_TRUE(store.setStringForKey("k", "v"));
    }
    {
        // Another program's table under the same name.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // DROP TABLE without IF EXISTS also fails if the first store made no table named kv. The
        // file stays a valid database; just the columns differ.
        ASSERT_EQ(
            sqlite3_exec(db, "DROP TABLE kv; CREATE TABLE kv (id INTEGER, blob BLOB);", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    LogLines log;
    eng::KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.setAsidePath().empty());
    EXPECT_TRUE(log.has("another shape")) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_TRUE(store.setStringForKey("k", "fresh"));
}

// Makes a file read-only also for root, who ignores permission bits: the immutable flag.
bool makeReadOnly(const std::string& path, bool on) {
    if (::geteuid() != 0) return ::chmod(path.c_str(), on ? 0444 : 0644) == 0;
    // Read access is enough for the flag calls, and a file that is already immutable could not be
    // opened for writing to clear the flag.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit and keeps the file's other flags. If reading them failed, ok is false and
    // the short circuit below stops the zero from being written back.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

TEST(KeyValueStoreTest, AReadOnlyFileIsReadAndSaysSo) {
    TempDir dir;
    std::string path = dir / "settings.db";
    {
        eng::KeyValueStore store(path);
        ASSERT_TRUE(store.setStringForKey("KEY_PLAY_MUSIC", "false"));
    }
    if (!makeReadOnly(path, true)) GTEST_SKIP() << "this file system cannot make a file read-only for this user";
    {
        LogLines log;
        eng::KeyValueStore store(path);
        EXPECT_TRUE(log.has("is read-only")) << (log.lines.empty() ? "" : log.lines.front());
        EXPECT_EQ(store.getStringForKey("KEY_PLAY_MUSIC"), "false");
        EXPECT_FALSE(store.setStringForKey("KEY_PLAY_MUSIC", "true"));
    }
    // An immutable file cannot be deleted, so the flag has to go before TempDir's destructor runs.
    // The checks above are EXPECT because a failed ASSERT would return early and skip this line.
    makeReadOnly(path, false);
}

TEST(KeyValueStoreTest, ALinkToAFileOutsideItsFolderIsSetAsideNotWrittenThrough) {
    TempDir dir;
    std::filesystem::create_directories(dir / "writable");
    std::string outside = dir / "outside.db";
    {
        eng::KeyValueStore store(outside);
        ASSERT_TRUE(store.setStringForKey("k", "outside"));
    }
    // Taken after the first store has closed. Comparing bytes later catches a write through the
    // link that a comparison of values could miss.
    const std::string before = readAll(outside);
    std::string path = dir / "writable/settings.db";
    std::filesystem::create_symlink(outside, path);
    LogLines log;
    eng::KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.setStringForKey("k", "inside"));
    EXPECT_TRUE(log.has("outside its folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(store.setAsidePath()));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readAll(outside), before);
    EXPECT_EQ(store.getStringForKey("k"), "inside");
}

TEST(KeyValueStoreTest, UnopenableLocationGivesDefaultsAndFailedWrites) {
    TempDir dir;
    std::ofstream(dir / "file") << "x";
    // Nothing can be created below a regular file, even by root, so the result does not depend on
    // who runs the test.
    eng::KeyValueStore store(dir / "file/settings.db");
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.getStringForKey("k", "d"), "d");
    EXPECT_FALSE(store.setStringForKey("k", "v"));
}

}  // namespace
