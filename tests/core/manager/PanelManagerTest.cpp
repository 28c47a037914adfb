/*
 * Checks how PanelManager opens, stacks, hides, backs up and closes panels, using a test bed that
 * owns the managers and panels that count their loads. A panel is created at once but may still be
 * loading; its creation callback runs when it is ready. Closing is deferred as well, so tests step
 * a frame after destroy() before they look at the result. Events logged in order and the children
 * of the two panel nodes show what really happened on screen.
 */
#include <gtest/gtest.h>

#include "config/CoreEventDefines.h"
#include "core/manager/PopManager.h"
#include "core/manager/ScreenTestKit.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/CallFunc.h"

namespace {

class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { scene = bed.enter("SceneA"); }
    ScreenTestBed bed;
    CountingScene* scene = nullptr;
};

TEST_F(PanelManagerTest, SingletonPanelIsHandedOutAgainAndForceNewReplacesIt) {
    CountingPanel* page = bed.open("Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getIndex(), "Page");
    EXPECT_EQ(page->loads, 1);
    BasePanel* handed = nullptr;
    // The panel is already loaded, so the callback runs inside the call and hands back the same
    // object instead of adding a second child.
    bed.panels().createPanel("t.panel.Page", [&](BasePanel& p) { handed = &p; });
    EXPECT_EQ(handed, page);
    EXPECT_EQ(bed.scenes().getPanelV1Node()->getChildrenCount(), 1u);

    const int oldNumber = page->getPanelNumber();
    CountingPanel* fresh = bed.open("Page", false, true);
    ASSERT_NE(fresh, nullptr);
    // The panel numbers are compared rather than the pointers: the old panel may be gone by now
    // and its address used again.
    EXPECT_NE(fresh->getPanelNumber(), oldNumber);
    EXPECT_EQ(bed.panels().getPanel("Page"), fresh);
    EXPECT_EQ(bed.scenes().getPanelV1Node()->getChildrenCount(), 1u);
}

TEST_F(PanelManagerTest, NonSingletonPanelsGetNumberedIndicesAndStayOpen) {
    CountingPanel* a = bed.open("Alert");
    CountingPanel* b = bed.open("Alert");
    ASSERT_TRUE(a && b);
    // Each copy needs an index of its own, made of the class name and its panel number, or the
    // second would replace the first in the stack.
    EXPECT_NE(a->getIndex(), b->getIndex());
    EXPECT_EQ(a->getIndex(), "Alert" + std::to_string(a->getPanelNumber()));
    EXPECT_EQ(bed.panels().getStackPanels().size(), 2u);
    EXPECT_EQ(bed.panels().getTopPanel(), b);
}

TEST_F(PanelManagerTest, LevelsHideWhatIsBelowThemAsThePartSays) {
    CountingPanel* page = bed.open("Page");
    CountingPanel* dialog = bed.open("Dialog");
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(scene->lv1Hidden, 2);
    CountingPanel* page2 = bed.open("Page2");
    // The second page hides everything below it, whereas the dialog left the first page visible.
    // Closing it must bring both back.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(page->isVisible());
    page2->destroy();
    bed.frames(1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(bed.panels().getTopPanel(), dialog);
}

TEST_F(PanelManagerTest, LifecycleEventsAndTheZOrderCounterResetWhenTheLastPanelCloses) {
    EventLog log({CORE_PANEL_ONLOAD, PopManager::POP_CLOSE_EVENT, CORE_PANEL_ONDESTROY});
    CountingPanel* page = bed.open("Page");
    EXPECT_EQ(page->getOrder(), 1);
    bed.panels().popPanel();
    bed.frames(1);
    // The order matters to listeners: the pop-up queue is told of the close before the destroy
    // event goes out.
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{CORE_PANEL_ONLOAD, PopManager::POP_CLOSE_EVENT, CORE_PANEL_ONDESTROY}));
    EXPECT_EQ(log.last, (Json{{"panelIndex", "Page"}, {"panelType", 1}, {"clsName", "Page"}}));
    EXPECT_EQ(bed.panels().getFullScreenCount(), 0);
    EXPECT_GE(scene->lv1Shown, 1);
    // The order is 1 again rather than 2, so the counter went back when the stack ran empty.
    EXPECT_EQ(bed.open("Page")->getOrder(), 1);
}

TEST_F(PanelManagerTest, ClosingWhileLoadingClosesRightAfterTheCreationCallback) {
    std::vector<std::string> order;
    EventLog log({CORE_PANEL_ONDESTROY});
    BasePanel* panel = bed.panels().createPanel("t.panel.Slow", [&](BasePanel&) { order.push_back("callback"); });
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isActive());
    // The load is still under way, so this only asks for the close; the creator still gets its
    // callback first.
    panel->destroy();
    bed.headless().pumpUntil([&] { return !log.seen.empty(); });
    // The log is added only after the destroy event has ended the pump, so the callback must have
    // run by then.
    order.insert(order.end(), log.seen.begin(), log.seen.end());
    EXPECT_EQ(order, (std::vector<std::string>{"callback", CORE_PANEL_ONDESTROY}));
    EXPECT_EQ(bed.panels().getPanel("Slow"), nullptr);
}

// Asked for again while it still loads, with or without a close in between: the asks share
// the one panel, which stays open, and every callback runs once it is on screen, in order.
// Each case has a bed of its own, so the picture is decoded again and the load is a slow one.
void askAgainWhileLoading(ScreenTestBed& bed, bool closedBetween) {
    EventLog log({CORE_PANEL_ONDESTROY});
    std::vector<std::string> calls;
    auto callback = [&calls](const char* who) {
        return [&calls, who](BasePanel& p) {
            // Records whether the panel was active with a layout when it was handed out, so a
            // callback that comes too early shows up as "loading" in the final comparison.
            calls.push_back(std::string(who) + (p.isActive() && p.layout() ? " loaded" : " loading"));
        };
    };
    BasePanel* first = bed.panels().createPanel("t.panel.Slow", callback("first"));
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->isActive());
    // The second ask has to cancel this pending close, or the panel would vanish as soon as it had
    // loaded.
    if (closedBetween) first->destroy();
    BasePanel* second = bed.panels().createPanel("t.panel.Slow", callback("second"));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(calls.empty()) << "nothing is handed out before the load";
    ASSERT_TRUE(bed.headless().pumpUntil([&] { return calls.size() == 2; }));
    // A few more frames give a close that was wrongly kept pending the time to show up in the log.
    bed.frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first loaded", "second loaded"}));
    EXPECT_TRUE(log.seen.empty()) << "the panel stayed open";
    EXPECT_EQ(bed.panels().getPanel("Slow"), first);
    EXPECT_EQ(bed.scenes().getPanelV2Node()->getChildrenCount(), 1u);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(static_cast<CountingPanel*>(first)->loads, 1);
    // With the load done a close works as usual, which shows that the earlier cancelling left
    // nothing behind.
    first->destroy();
    bed.frames(1);
    EXPECT_EQ(log.seen, (std::vector<std::string>{CORE_PANEL_ONDESTROY}));
    EXPECT_EQ(bed.panels().getPanel("Slow"), nullptr);
}

TEST_F(PanelManagerTest, ClosedWhileLoadingAndAskedAgainItStaysOpenForTheSecondAsk) {
    askAgainWhileLoading(bed, true);
}

TEST_F(PanelManagerTest, AskedTwiceWhileLoadingBothCallbacksWaitForTheLoad) {
    askAgainWhileLoading(bed, false);
}

// Closed and asked for again in the same frame, while its removal waits for the frame's end:
// the ask gets a new panel rather than the leaving one.
TEST_F(PanelManagerTest, AskedAgainWhileClosingGetsANewPanel) {
    CountingPanel* old = bed.open("Dialog");
    ASSERT_NE(old, nullptr);
    const int oldNumber = old->getPanelNumber();
    BasePanel* handed = nullptr;
    // Run as an action so that both calls fall inside one frame's update, before the frame's end
    // removes the closed panel.
    scene->runAction(std::make_unique<eng::CallFunc>([&] {
        old->destroy();
        bed.panels().createPanel(
            "t.panel.Dialog", [&](BasePanel& p) { handed = &p; }, false);
    }));
    bed.frames(3);
    BasePanel* now = bed.panels().getPanel("Dialog");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(handed, now);
    EXPECT_NE(now->getPanelNumber(), oldNumber);
    EXPECT_TRUE(now->isRunning());
    EXPECT_EQ(bed.panels().getTopPanel(), now);
    EXPECT_EQ(bed.scenes().getPanelV2Node()->getChildrenCount(), 1u);
}

TEST_F(PanelManagerTest, ShadowCloseWaitsForTheOpenAnimation) {
    CountingPanel* dialog = dynamic_cast<CountingPanel*>(bed.panels().createPanel("t.panel.Dialog", {}, false));
    ASSERT_NE(dialog, nullptr);
    bed.frames(1);  // shown; the open animation runs
    const eng::Vec2 outside{20, 20};
    // Comes while the animation runs and must be ignored; the same tap closes the dialog once
    // twelve more frames have passed.
    bed.headless().tap(outside);
    bed.frames(1);
    EXPECT_EQ(bed.panels().getPanel("Dialog"), dialog);
    bed.frames(12);
    bed.headless().tap(outside);
    bed.frames(1);
    EXPECT_EQ(bed.panels().getPanel("Dialog"), nullptr);
}

TEST_F(PanelManagerTest, BackedUpPanelsSurviveASceneSwitchHiddenAndComeBack) {
    CountingPanel* page = bed.open("Page");
    CountingPanel* dialog = bed.open("Dialog");
    bed.panels().backUpPanelStack();
    bed.enter("SceneB");
    bed.frames(1);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(bed.panels().getTopPanel(), nullptr);
    EXPECT_EQ(bed.panels().getFullScreenCount(), 0);
    BasePanel* handed = nullptr;
    // A backed-up panel is off the stack but still known by its index, so asking for it returns
    // the hidden object instead of building another.
    bed.panels().createPanel("t.panel.Page", [&](BasePanel& p) { handed = &p; });
    EXPECT_EQ(handed, page);

    bed.panels().resumePanelStack();
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    // The old order is restored as well: the dialog is on top with the page before it. Two panels
    // return, yet the full-screen count is 1.
    EXPECT_EQ(bed.panels().getTopPanel(), dialog);
    EXPECT_EQ(dialog->prePanel(), page);
    EXPECT_EQ(bed.panels().getFullScreenCount(), 1);
}

TEST_F(PanelManagerTest, ClearingTheBackupRemovesThePanelsAndLowersTheCountOnce) {
    bed.open("Page");
    bed.panels().backUpPanelStack();
    bed.enter("SceneB");
    EXPECT_EQ(bed.panels().getFullScreenCount(), 0);
    bed.panels().clearBackUpStack();
    bed.frames(1);
    // The count already fell to 0 with the backup and the scene switch; lowering it again here
    // would give -1.
    EXPECT_EQ(bed.panels().getFullScreenCount(), 0);
    EXPECT_EQ(bed.panels().getPanel("Page"), nullptr);
    EXPECT_EQ(bed.scenes().getPanelV1Node()->getChildrenCount(), 0u);
}

TEST_F(PanelManagerTest, ClearMaskAndCloseToStackTop) {
    CountingPanel* page = bed.open("Page");
    bed.open("Alert");
    bed.open("Alert");
    EXPECT_EQ(page->getMask()->getOpacity(), PanelManager::MASK_ALPHA);
    // Closes everything above the named panel and keeps the panel itself, so both alerts go in one
    // call.
    bed.panels().closePanelToStackTop("Page", true);
    bed.frames(1);
    EXPECT_EQ(bed.panels().getStackPanels(), (std::vector<std::string>{"Page"}));
    EXPECT_EQ(bed.panels().getTopPanel(), page);
}

}  // namespace
