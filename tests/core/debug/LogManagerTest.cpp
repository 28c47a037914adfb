/*
 * Runs the log manager and the error trap against a real file in a temporary folder. The fixture
 * opens a LogManager over a folder that already holds a stale debug.log, and hooks its crash
 * reporter and the trap's presenter so that outgoing messages land in vectors. Tests write through
 * the manager, a free function or a trap, then read the file back and compare. releasePrint and
 * tryCall are handed no manager, yet their text must reach the fixture's one, so it has to exist
 * before they run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/debug/ErrorTrap.h"
#include "core/debug/LogManager.h"

namespace {

// Binary mode keeps line ends as written, so exact comparisons hold. A file that can't be opened
// reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests may run in parallel processes: each gets a folder of its own.
        dir = testing::TempDir() + "log_manager_" + testing::UnitTest::GetInstance()->current_test_info()->name() +
              "_" + std::to_string(getpid()) + "/";
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the stale line is on disk
        // before the manager opens the file.
        std::ofstream(dir + "debug.log") << "left over from the last run\n";
        log = std::make_unique<LogManager>(dir);
        log->setCrashReporter([this](const std::string& message, const std::string&) { reports.push_back(message); });
    }
    void TearDown() override {
        // The manager goes before its folder does.
        log.reset();
        std::filesystem::remove_all(dir);
    }
    // A trap of its own, so each test sees the first error of a fresh run.
    ErrorTrap makeTrap() {
        ErrorTrap::Presenter p;
        p.showTrace = [this](const std::string& trace) { shown.push_back(trace); };
        p.copyToClipboard = [this](const std::string& trace) {
            copied.push_back(trace);
            return true;
        };
        p.showToast = [this](const std::string& text) { toasts.push_back(text); };
        return ErrorTrap(p);
    }

    std::string dir;
    std::unique_ptr<LogManager> log;
    std::vector<std::string> reports, shown, copied, toasts;
};

TEST_F(LogManagerTest, StartsEmptyAndMirrorsTheReleasePrint) {
    EXPECT_EQ(log->getFilePath(), dir + "debug.log");
    EXPECT_EQ(LogManager::getInstance(), log.get());
    testing::internal::CaptureStdout();
    // The exact comparison below shows three things: the stale line is gone, releasePrint gets the
    // prefix, and printLog leaves nothing in the file.
    releasePrint("hello");
    printLog("tag", "console only");
    testing::internal::GetCapturedStdout();
    log->flush();
    EXPECT_EQ(readFile(log->getFilePath()), "[SCRIPT-print] hello\n");
}

TEST_F(LogManagerTest, LongTextStandsWholeInOneLine) {
    // The file must hold 15 prefix characters, 10002 of text and one line end, 10018 bytes in all,
    // with no cut or break.
    const std::string text(10002, 'x');
    log->log(text);
    log->flush();
    EXPECT_EQ(readFile(log->getFilePath()), "[SCRIPT-print] " + text + "\n");
}

TEST_F(LogManagerTest, LinesBetweenSaveAndResetAreDropped) {
    log->log("before");
    log->save();
    EXPECT_EQ(readFile(log->getFilePath()), "[SCRIPT-print] before\n");
    log->log("between");
    // The reset empties the file as well as ending the dropping, so neither "before" nor "between"
    // is left.
    log->resetFile();
    log->log("after");
    log->flush();
    EXPECT_EQ(readFile(log->getFilePath()), "[SCRIPT-print] after\n");
}

TEST_F(LogManagerTest, UnopenableFileDropsLinesAndResetReportsIt) {
    log.reset();
    testing::internal::CaptureStdout();
    // The folder doesn't exist, so the open fails. The path has no closing slash, and the message
    // shows that the manager adds it.
    LogManager broken(dir + "missing/folder");
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("can't open log file " + dir + "missing/folder/debug.log: No such file"), std::string::npos)
        << said;
    EXPECT_FALSE(broken.isOpen());
    broken.log("dropped");
    testing::internal::CaptureStdout();
    broken.resetFile();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("can't reset log file"), std::string::npos);
}

TEST_F(LogManagerTest, TwoErrorsAreLoggedAndReportedButOnlyTheFirstIsShown) {
    ErrorTrap trap = makeTrap();
    testing::internal::CaptureStdout();
    const std::string first = trap.trackback("first failure");
    trap.trackback("second failure");
    testing::internal::GetCapturedStdout();

    // On disk already: every error flushes the file.
    const std::string onDisk = readFile(log->getFilePath());
    EXPECT_NE(onDisk.find("[SCRIPT-print] first failure\nstack traceback:"), std::string::npos);
    EXPECT_NE(onDisk.find("[SCRIPT-print] second failure"), std::string::npos);
    EXPECT_EQ(reports, (std::vector<std::string>{"first failure", "second failure"}));
    // The reporter gets the bare message both times, while the presenter gets the full trace that
    // trackback returned, and just for the first error.
    EXPECT_EQ(shown, std::vector<std::string>{first});
    EXPECT_EQ(copied, std::vector<std::string>{first});
    EXPECT_EQ(toasts, std::vector<std::string>{"已将错误信息复制到剪贴板"});
}

TEST_F(LogManagerTest, ProductionShowsNothing) {
    ErrorTrap trap = makeTrap();
    trap.setDebug(0);
    testing::internal::CaptureStdout();
    trap.trackback("quiet failure");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(shown.empty() && copied.empty() && toasts.empty());
    // An error that was reported but not presented doesn't count as shown.
    EXPECT_FALSE(trap.hasShownError());
}

TEST_F(LogManagerTest, TryCallReachesTheGlobalTrap) {
    testing::internal::CaptureStdout();
    tryCall([] { throw std::runtime_error("from a callee"); });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(reports, std::vector<std::string>{"from a callee"});
    EXPECT_NE(readFile(log->getFilePath()).find("from a callee"), std::string::npos);
}

}  // namespace
