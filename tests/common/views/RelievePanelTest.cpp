/*
 * Drives the relief dialog from the request for its rules to the claim, with the server's answers
 * played in by the test. The fixture gives the player 4999 of item 0, and ask() requests the
 * rules, replies with the given ones and waits for the dialog. Rules that refuse the player run
 * the requester's callback and open nothing; rules that let him in open the dialog and leave the
 * callback uncalled. The later tests then tap OK or close and look at the requests sent.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common/controller/ItemStreamBed.h"
#include "common/controller/RelieveController.h"
#include "common/views/panel/relieve/RelievePanel.h"
#include "core/component/RichText.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "support/engine/ScreenPictures.h"

namespace {

// Rules as the server sends them: a threshold for item 0, the claims used and allowed, and the
// items granted.
Json relief(int threshold, int used, int allowed, Json grant) {
    return {{"itemLimit", {{{"itemId", 0}, {"num", threshold}}}},
            {"usedTimes", used},
            {"countTimes", allowed},
            {"items", std::move(grant)}};
}

class RelievePanelTest : public ::testing::Test, public ItemStreamBed {
protected:
    RelievePanelTest() {
        RelieveController::registerHandlers(MessageCenter::getInstance());
        // The balance of 4999 is one below the threshold of 5000 used below, so 5000 qualifies by
        // the smallest margin and 4999 is refused.
        push("item.flushUserItems", {{"itemList", {{{"itemId", 0}, {"num", 4999}, {"userGoodsId", 1}}}}});
    }
    BasePanel* panel() { return PanelManager::getInstance().getPanel(RelievePanel::CLASS_NAME); }
    // Asks for the rules and answers them; true when the requester's callback ran.
    bool ask(const Json& rules) {
        bool called = false;
        RelieveController::getInstance().openRelievePanel([&] { called = true; });
        EXPECT_EQ(last("player.getRelieveConfig").body.count("gameId"), 1u);
        reply("player.getRelieveConfig", rules);
        // After a refusal this condition never holds, so the wait runs to its own limit and
        // panel() stays null.
        headless.pumpUntil([this] { return panel() && panel()->layout() && panel()->isRunning(); }, 0.f);
        headless.stepFrames(2);
        return called;
    }
    std::string label(const char* name) {
        return static_cast<eng::Label*>(panel()->layout()->getChildByName(name))->getString();
    }
};

TEST_F(RelievePanelTest, ThePlayerQualifiesOnlyBelowTheThresholdWithClaimsAndAGrantLeft) {
    const Json grant = {{{"itemId", 0}, {"num", 3000}}};
    struct Row {
        const char* what;
        Json rules;
    };
    // All rows but the first keep the balance in order, with a threshold of 5000, or spoil the
    // threshold itself, so the named reason alone can refuse. Missing or mistyped fields count as
    // a refusal too.
    const Row refused[] = {
        {"exactly the threshold", relief(4999, 0, 3, grant)},
        {"no claims left", relief(5000, 3, 3, grant)},
        {"no grant", relief(5000, 0, 3, Json::array())},
        {"no threshold", {{"usedTimes", 0}, {"countTimes", 3}, {"items", grant}}},
        {"fields of the wrong type", {{"itemLimit", "x"}, {"usedTimes", "0"}, {"countTimes", 3}, {"items", grant}}},
    };
    for (const Row& row : refused) {
        EXPECT_TRUE(ask(row.rules)) << row.what;
        EXPECT_EQ(panel(), nullptr) << row.what;
    }
}

TEST_F(RelievePanelTest, TheDialogShowsTheRulesAndClaimsOnce) {
    EXPECT_FALSE(ask(relief(5000, 1, 3, {{{"itemId", 0}, {"num", 3000}}})));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(label("num"), "3000");
    EXPECT_EQ(label("count"), "（1/3次）");
    // The layout's plain line gives way to a rich text node added under the name richLine.
    EXPECT_FALSE(panel()->layout()->getChildByName("txt1")->isVisible());
    auto* line = dynamic_cast<RichText*>(panel()->layout()->getChildByName("richLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getContentSize(), (eng::Size{400, 75}));
    headless.advance(0.5);  // the open animation fades and scales the dialog in
    std::filesystem::create_directories("test-artifacts/items");
    shootScreen(headless.director(), "test-artifacts/items", "relieve_panel");

    headless.tap(eng::test::HeadlessDirector::centreOf(*panel()->layout()->getChildByName("btn_ok")));
    headless.advance(0.5);
    EXPECT_EQ(sent("player.getRelieve").size(), 1u);
    // The dialog has closed before the server's reply is played in, so the result can only appear
    // as a toast.
    EXPECT_EQ(panel(), nullptr);
    reply("player.getRelieve", {{"message", "领取成功"}});
    EXPECT_EQ(toasts().back(), "领取成功");
}

TEST_F(RelievePanelTest, CloseClaimsNothing) {
    EXPECT_FALSE(ask(relief(5000, 0, 3, {{{"itemId", 0}, {"num", 3000}}})));
    headless.advance(0.5);
    headless.tap(eng::test::HeadlessDirector::centreOf(*panel()->layout()->getChildByName("close")));
    headless.advance(0.5);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(sent("player.getRelieve").empty());
}

}  // namespace
