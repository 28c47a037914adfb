/*
 * Checks where crash reports end up: on a phone they become native calls, on the desktop they
 * become lines in the debug log. The desktop tests run on a fixture that owns a LogManager in a
 * temporary directory and reads the log file back, while the manager's error hook shows which
 * lines were treated as errors.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/bugly/BuglyUtils.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

TEST(CrashReporterTest, TheTestCrashSendsItsStyleWithASessionForItsEmptyCallback) {
    for (const char* platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        eng::test::HeadlessDirector headless;
        auto phone = ScriptedNativeSide::install(platform);
        BuglyUtils::crash();  // the phone lacks the class: the callback stays filed anyway
        ASSERT_EQ(phone->calls().size(), 1u);
        // The size is asserted first because indexing an empty call list would be undefined
        // behaviour.
        const ScriptedNativeSide::Call& call = phone->calls()[0];
        EXPECT_EQ(call.method, "crash");
        EXPECT_EQ(call.params(), (Json{{"crashStyle", 0}}));
        EXPECT_GT(call.session(), 0);
        EXPECT_TRUE(NativeBridge::getInstance().hasCallback(call.session()));
    }
}

class CrashReporterOnDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's logs.
        // Tests within one process reuse the path.
        dir_ = testing::TempDir() + "crash_reporter_" + std::to_string(getpid()) + "/";
        std::filesystem::create_directories(dir_);
        log_ = std::make_unique<LogManager>(dir_);
        // Collects the text of each error that reaches the hook, so a test can tell a report from
        // an ordinary log line.
        log_->setCrashReporter([this](const std::string& message, const std::string&) { reports_.push_back(message); });
    }
    void TearDown() override {
        // The manager goes first, while reports_, which its hook writes to, still exists and
        // before its directory is deleted. Removing the directory keeps old lines from satisfying
        // the next test's search.
        log_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string logText() {
        // Flushed first, so that lines still held in memory are in the file when it is read.
        log_->flush();
        std::ifstream in(dir_ + "debug.log", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string dir_;
    std::unique_ptr<LogManager> log_;
    std::vector<std::string> reports_;
};

TEST_F(CrashReporterOnDesktopTest, ReportsGoToTheLogThroughTheErrorTrapAndNothingIsSent) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install("windows");
    BuglyUtils::reportException({{{"name", "LuaError"}, {"reason", "nil value"}}, nullptr});
    BuglyUtils::reportError({{{"message", "bad frame"}}, nullptr});
    BuglyUtils::log({{{"level", BuglyUtils::LogLevel::BuglyLogLevelWarn}, {"message", "slow start"}}, nullptr});
    const std::string text = logText();
    // The parameters appear as compact JSON with the keys in alphabetical order, which is how the
    // Json type dumps an object.
    EXPECT_NE(text.find(R"(crash report (reportException): {"name":"LuaError","reason":"nil value"})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(crash report (reportError): {"message":"bad frame"})"), std::string::npos) << text;
    EXPECT_NE(text.find("slow start"), std::string::npos) << text;
    EXPECT_EQ(reports_.size(), 2u);  // the two reports reached the error hook, the log line did not
    EXPECT_TRUE(phone->calls().empty());
}

TEST_F(CrashReporterOnDesktopTest, AHookThatReportsHereAgainEndsAfterOneRound) {
    eng::test::HeadlessDirector headless;
    ScriptedNativeSide::install("windows");
    int hooked = 0;
    // Replaces the fixture's hook, so reports_ stays empty here and hooked does the counting.
    log_->setCrashReporter([&](const std::string& message, const std::string&) {
        ++hooked;
        BuglyUtils::reportError({{{"message", message}}, nullptr});
    });
    BuglyUtils::reportError({{{"message", "first"}}, nullptr});
    // The report "first" is logged and runs the hook, whose own reportError is logged as well but
    // does not run the hook again. Without that stop the two would call each other without end.
    EXPECT_EQ(hooked, 1);
    // The nested line carries the first line as its message. The search text stops before the
    // inner JSON, whose quotes are escaped there.
    EXPECT_NE(logText().find(R"(crash report (reportError): {"message":"crash report (reportError))"),
              std::string::npos);
}

}  // namespace
