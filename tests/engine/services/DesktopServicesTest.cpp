/*
 * Tests the clipboard and the opening of web addresses against the real process environment. The
 * clipboard case runs first without SDL's video subsystem and then with it. For addresses, a small
 * shell script takes the place of the program that would open them and writes what it received
 * into a temporary folder, which the test reads back.
 */
#include "engine/services/Clipboard.h"
#include "engine/services/UrlOpener.h"

#include "TempDir.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(ClipboardTest, CopyThenReadWorksWithAndWithoutVideo) {
    // The first half needs video to be off, and that state belongs to the whole process.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "an earlier test of this process left SDL's video running";
    eng::Clipboard clipboard;
    clipboard.setText("错误 trace\nline 2");
    EXPECT_EQ(clipboard.getText(), "错误 trace\nline 2");

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    clipboard.setText("through SDL");
    EXPECT_EQ(clipboard.getText(), "through SDL");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesAreAllowed) {
    for (const char* ok : {"http://example.com", "https://example.com/a?b=1&c=2#x", "HTTPS://EXAMPLE.COM"})
        EXPECT_TRUE(eng::UrlOpener::isAllowedUrl(ok)) << ok;
    for (const char* bad : {"", "http://", "https://", "file:///etc/passwd", "javascript:alert(1)", "ftp://x",
                            "-http://x", " http://x", "http://x y", "http://x\n--help", "httpx://x", "mailto:a@b"})
        EXPECT_FALSE(eng::UrlOpener::isAllowedUrl(bad)) << bad;
}

TEST(UrlOpenerTest, TheAddressReachesTheHelperAsOneArgumentWithoutAShell) {
    TempDir dir;
    std::string helper = dir / "helper.sh";
    // Records its arguments, and whether it inherited the descriptor the test leaves open.
    std::ofstream(helper) << "#!/bin/sh\nd=$(dirname \"$0\")\n"
                             "printf '%s|%s' \"$#\" \"$1\" > \"$d/got\"\n"
                             "if [ -e /proc/$$/fd/57 ]; then echo leaked > \"$d/fds\"; fi\n";
    ::chmod(helper.c_str(), 0755);
    eng::UrlOpener opener(helper);
    // A shell would expand or split this text; the exact comparison below shows it arrived
    // literally.
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);touch${IFS}pwned2&x=`id`";
    int devNull = ::open("/dev/null", O_RDONLY);
    // A descriptor made by dup2 stays open across exec, so the script would see number 57 unless
    // the opener closes it.
    ASSERT_EQ(::dup2(devNull, 57), 57);
    ASSERT_TRUE(opener.openUrl(url));
    ::close(57);
    ::close(devNull);
    EXPECT_FALSE(opener.openUrl("file:///etc/passwd"));
    // The script has to finish before its output is read.
    opener.waitForHelpers();
    std::ifstream in(dir / "got");
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url);
    // An extra "fds" entry would mean the script had found descriptor 57 open.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"got", "helper.sh"}));
}

TEST(UrlOpenerTest, AMissingHelperIsReportedAsFailure) {
    eng::UrlOpener opener("no-such-helper-program-here");
    // The failed start has to show in openUrl's own result.
    EXPECT_FALSE(opener.openUrl("https://example.com"));
}

}  // namespace
