#include <gtest/gtest.h>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/debug/ErrorOverlay.h"
#include "core/debug/ErrorTrap.h"
#include "core/event/EventUtils.h"
#include "engine/services/Clipboard.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class ErrorOverlayTest : public eng::test::HeadlessDirectorTest {
protected:
    void SetUp() override {
        EventUtils::registeEventListener("ErrorOverlayTest", CORE_SHOW_TOAST,
                                         [this](Json& e) { toasts.push_back(e["data"]["str"]); });
    }
    void TearDown() override { EventUtils::removeAllListeners("ErrorOverlayTest"); }
    std::vector<std::string> toasts;
};

TEST_F(ErrorOverlayTest, FirstErrorIsShownFiveSecondsCopiedAndToasted) {
    ErrorTrap trap;  // the real presenter, on the running director
    testing::internal::CaptureStdout();
    const std::string trace = trap.trackback("shown failure");
    trap.trackback("later failure");
    testing::internal::GetCapturedStdout();

    eng::Node* overlay = scene().getChildByName("ErrorOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), ErrorOverlay::kZOrder);
    EXPECT_EQ(director().service<eng::Clipboard>().getText(), trace);
    EXPECT_EQ(toasts, std::vector<std::string>{"已将错误信息复制到剪贴板"});
    size_t overlays = 0;
    for (const auto& child : scene().getChildren()) overlays += child->getName() == "ErrorOverlay";
    EXPECT_EQ(overlays, 1u);

    headless.stepFrames(2);  // drawing the trace must work too
    headless.advance(4.5);
    EXPECT_NE(scene().getChildByName("ErrorOverlay"), nullptr);
    headless.advance(0.6);
    EXPECT_EQ(scene().getChildByName("ErrorOverlay"), nullptr);
}

}  // namespace
