/*
 * Checks what happens to an error from the moment it is caught until it is seen: it is printed and
 * logged, shown in an overlay on the scene, copied to the clipboard and announced by a toast. The
 * trap does this when called directly, and also as the hook a director calls for errors in its
 * timers, touches and actions. The fixture listens for toasts, and output streams are captured to
 * read reports. The last test follows the tie between trap and director across two directors,
 * since the hook must not outlive its trap.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/debug/ErrorOverlay.h"
#include "core/debug/ErrorTrap.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/services/Clipboard.h"
#include "engine/services/FileUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class ErrorOverlayTest : public eng::test::HeadlessDirectorTest {
protected:
    // The listener is in place before any trap reports, so a toast raised during the test is not
    // missed.
    void SetUp() override {
        EventUtils::registeEventListener("ErrorOverlayTest", CORE_SHOW_TOAST,
                                         [this](Json& e) { toasts.push_back(e["data"]["str"]); });
    }
    std::vector<std::string> toasts;
};

// A clipboard that refuses every text, as a platform clipboard can.
class RefusingClipboard : public eng::Clipboard {
public:
    bool setText(const std::string&) override { return false; }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ErrorOverlayTest, FirstErrorIsShownFiveSecondsCopiedAndToasted) {
    ErrorTrap trap;  // the real presenter, on the running director
    testing::internal::CaptureStdout();
    const std::string trace = trap.trackback("shown failure");
    // A later error neither adds an overlay nor a toast, and the clipboard keeps the first trace,
    // as the checks below show.
    trap.trackback("later failure");
    testing::internal::GetCapturedStdout();

    eng::Node* overlay = scene().getChildByName("ErrorOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), ErrorOverlay::kZOrder);
    EXPECT_EQ(director().getService<eng::Clipboard>().getText(), trace);
    EXPECT_EQ(toasts, std::vector<std::string>{"已将错误信息复制到剪贴板"});
    size_t overlays = 0;
    for (const auto& child : scene().getChildren()) overlays += child->getName() == "ErrorOverlay";
    EXPECT_EQ(overlays, 1u);

    headless.stepFrames(2);  // drawing the trace must work too
    // The overlay lasts five seconds: still there after two frames and 4.5 s, gone once another
    // 0.6 s takes the total past 5.
    headless.advance(4.5);
    EXPECT_NE(scene().getChildByName("ErrorOverlay"), nullptr);
    headless.advance(0.6);
    EXPECT_EQ(scene().getChildByName("ErrorOverlay"), nullptr);
}

TEST_F(ErrorOverlayTest, NoCopiedToastWhenTheClipboardRefuses) {
    // Replaces the clipboard before the trap reports. The toast says that the text was copied, so
    // it depends on what setText returns, while the overlay does not.
    director().setService<eng::Clipboard>(std::make_unique<RefusingClipboard>());
    ErrorTrap trap;
    testing::internal::CaptureStdout();
    trap.trackback("failure while the clipboard refuses");
    testing::internal::GetCapturedStdout();
    EXPECT_NE(scene().getChildByName("ErrorOverlay"), nullptr);  // still shown on screen
    EXPECT_TRUE(toasts.empty());
}

// Errors the engine catches at its callback boundaries reach the director's trap: the log
// file, the overlay and the toast, and the frames go on.
TEST_F(ErrorOverlayTest, TheDirectorsTrapIsItsErrorHook) {
    // The process id keeps test runs in the same temp directory from sharing a log folder.
    const std::string dir = testing::TempDir() + "error_hook_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);
    // The log has to exist before the errors occur, for the printed reports to end up in its file;
    // it is saved before the file is read.
    LogManager log(dir);
    // Creating the trap as a service of the director is what makes it the hook; nothing else is
    // registered here.
    ErrorTrap& trap = director().createService<ErrorTrap>();
    EXPECT_EQ(director().findService<ErrorTrap>(), &trap);

    testing::internal::CaptureStdout();
    director().guard("timer", [] { throw std::runtime_error("timer callback failed"); });
    // The thrown value is an int, not a std::exception, so there is no message to read and the
    // report says "unknown error".
    director().reportError("touch", std::make_exception_ptr(42));
    // This path gives no place name, so the logged line has the message without an "error in"
    // prefix.
    tryCall([] { throw std::runtime_error("protected call failed"); });  // the same trap
    // A callback the engine itself runs during a frame reaches the same trap.
    (void)scene().runAction(
        std::make_unique<eng::CallFunc>([] { throw std::runtime_error("action callback failed"); }));
    headless.stepFrames(1);
    testing::internal::GetCapturedStdout();
    log.save();
    const std::string written = readFile(log.getFilePath());
    EXPECT_NE(written.find("[SCRIPT-print] error in timer: timer callback failed"), std::string::npos);
    EXPECT_NE(written.find("[SCRIPT-print] error in touch: unknown error"), std::string::npos);
    EXPECT_NE(written.find("[SCRIPT-print] protected call failed"), std::string::npos);
    EXPECT_NE(written.find("[SCRIPT-print] error in action: action callback failed"), std::string::npos);
    EXPECT_TRUE(trap.hasShownError());
    EXPECT_NE(scene().getChildByName("ErrorOverlay"), nullptr);
    // Four errors were reported, yet there is one toast: only the first is shown, while all four
    // reach the log.
    EXPECT_EQ(toasts, std::vector<std::string>{"已将错误信息复制到剪贴板"});

    int frames = 0;
    // An interval of 0 fires on every frame, so three frames give three calls and show that the
    // loop survived the errors.
    eng::TimerHandle tick = scene().schedule([&](float) { ++frames; }, 0.f);
    headless.stepFrames(3);
    EXPECT_EQ(frames, 3);
    std::filesystem::remove_all(dir);
}

TEST(ErrorTrapLifetimeTest, TheHookEndsWithTheDirectorsTrap) {
    std::string written;
    {
        eng::test::HeadlessDirector headless;
        headless.director().createService<ErrorTrap>().setDebug(0);  // nothing on screen: only the report
        testing::internal::CaptureStdout();
        headless.director().guard("action", [] { throw std::runtime_error("first director"); });
        written = testing::internal::GetCapturedStdout();
    }
    EXPECT_NE(written.find("error in action: first director"), std::string::npos);
    // A later director starts with no hook of a trap that is gone and a trap of its own.
    eng::test::HeadlessDirector headless;
    testing::internal::CaptureStderr();
    // With no trap the director still catches the error and writes it to stderr, whereas the first
    // director's trap wrote to stdout.
    headless.director().guard("action", [] { throw std::runtime_error("second director"); });
    EXPECT_NE(testing::internal::GetCapturedStderr().find("error in action: second director"), std::string::npos);
    EXPECT_EQ(headless.director().findService<ErrorTrap>(), nullptr);
    headless.director().createService<ErrorTrap>();
    // The global accessor must now lead to the new trap, which has shown nothing, as the failure
    // above was reported before it was created.
    EXPECT_FALSE(ErrorTrap::getInstance().hasShownError());
}

}  // namespace
