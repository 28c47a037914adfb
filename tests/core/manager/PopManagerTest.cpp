/*
 * Checks the queue that shows pop-ups one after another: closing the current one opens the next.
 * Each item pairs a function that opens a panel with the class name by which its closing is
 * recognised, and the fixture records which openers ran.
 */
#include <gtest/gtest.h>

#include "core/manager/PopManager.h"
#include "core/manager/ScreenTestKit.h"

namespace {

class PopManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.enter("SceneA");
        PopManager::init();
    }
    PopManager::PopItem item(const std::string& cls) {
        // The name is captured by value because the opener runs later, after this call has
        // returned.
        return {[this, cls] {
                    opened.push_back(cls);
                    bed.panels().createPanel("t.panel." + cls, {}, false);
                },
                cls};
    }
    ScreenTestBed bed;
    std::vector<std::string> opened;
};

TEST_F(PopManagerTest, EachClosedPopUpOpensTheNextAndUnrelatedClosesChangeNothing) {
    PopManager::addPop({item("Page"), item("Dialog")});
    bed.frames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"Page"}));
    EXPECT_EQ(PopManager::getCurPopIndex(), "Page");
    // An alert is not in the queue, so its closing must not move it on.
    bed.open("Alert")->destroy();
    bed.frames(1);
    EXPECT_EQ(opened.size(), 1u);
    bed.panels().closePanel("Page");
    bed.frames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"Page", "Dialog"}));
    EXPECT_EQ(PopManager::getCurPopIndex(), "Dialog");
}

TEST_F(PopManagerTest, AnEarlyCloseOfALaterItemDropsOnlyThatItem) {
    PopManager::addPop({item("Page"), item("Dialog"), item("Page2")});
    bed.frames(2);
    bed.open("Dialog")->destroy();  // opened by something else, closed before its turn
    bed.frames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"Page"}));
    // The page on screen still counts, so Page and Page2 remain.
    EXPECT_EQ(PopManager::size(), 2u);
    bed.panels().closePanel("Page");
    bed.frames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"Page", "Page2"}));
}

TEST_F(PopManagerTest, EmptyingTheQueueLetsLaterPopUpsShow) {
    PopManager::addPop({item("Page")});
    EXPECT_TRUE(PopManager::isShowing());
    PopManager::removeAllPop();
    EXPECT_EQ(PopManager::getCurPopIndex(), "");
    // Opens inside the call, since the emptied queue shows nothing.
    PopManager::insertPop(item("Dialog"));
    EXPECT_EQ(opened, (std::vector<std::string>{"Page", "Dialog"}));
}

}  // namespace
