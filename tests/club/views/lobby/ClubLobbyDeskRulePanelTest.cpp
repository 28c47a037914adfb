// The desk rule dialog over the club lobby: one row per rule line of the club's template, a
// long value wrapped within the row, the box sized to its rows, opened 80 points below the
// desk's centre and never past the screen's top, and closed by a touch outside that also
// reaches the lobby beneath.
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyBed.h"
#include "club/views/panels/ClubLobbyDeskRulePanel.h"
#include "core/component/RichText.h"

namespace {

class ClubLobbyDeskRulePanelTest : public ClubLobbyBed {
protected:
    ClubLobbyDeskRulePanel* open(eng::Vec2 deskCentre) {
        clubCreatePanel(ClubLobbyDeskRulePanel::MODULE_PATH,
                        {{"config", deskConfig()}, {"offsetNode", {{"x", deskCentre.x}, {"y", deskCentre.y}}}});
        auto* panel =
            dynamic_cast<ClubLobbyDeskRulePanel*>(PanelManager::getInstance().getPanel("ClubLobbyDeskRulePanel"));
        EXPECT_NE(panel, nullptr);
        advance(0.2);  // past the opening animation
        return panel;
    }
    static eng::Node* box(ClubLobbyDeskRulePanel* panel) { return panel->layout()->getChildByName("bg"); }
    static float rowHeight(eng::Node* row) { return row->getContentSize().height; }
};

TEST_F(ClubLobbyDeskRulePanelTest, FiveLinesInRowsThatFitTheirText) {
    startLobby();
    const eng::Vec2 desk{display().width / 2, 300};
    ClubLobbyDeskRulePanel* panel = open(desk);
    ASSERT_NE(panel, nullptr);
    const std::vector<eng::Node*> rows = panel->list()->getItems();
    ASSERT_EQ(rows.size(), 5u);
    std::vector<float> heights;
    for (eng::Node* row : rows) heights.push_back(rowHeight(row));
    auto* first = dynamic_cast<RichText*>(rows[0]->getChildByName("text"));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getElements().size(), 2u);
    EXPECT_EQ(first->getElements()[0].text, "局数：");
    EXPECT_EQ(first->getElements()[0].color, (eng::Color3B{182, 129, 85}));
    EXPECT_EQ(first->getElements()[1].text, "8局");
    EXPECT_EQ(first->getElements()[1].color, (eng::Color3B{185, 50, 23}));
    EXPECT_FLOAT_EQ(first->getPositionX(), 4);
    EXPECT_FLOAT_EQ(first->getContentSize().width, 272);
    auto* last = dynamic_cast<RichText*>(rows[4]->getChildByName("text"));
    EXPECT_GT(last->getLineCount(), 1) << "the long value wraps";
    EXPECT_GT(heights[4], heights[0] * 1.5f);
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(heights[i], heights[0]);

    float sum = 0;
    for (float h : heights) sum += h;
    eng::Node* bg = box(panel);
    EXPECT_FLOAT_EQ(bg->getContentSize().height, 6 + 6 + 16 + sum);
    EXPECT_FLOAT_EQ(bg->getContentSize().width, 280);
    const eng::Vec2 bottomCentre = bg->convertToWorldSpace({140, 0});
    EXPECT_NEAR(bottomCentre.x, desk.x, 0.01);
    EXPECT_NEAR(bottomCentre.y, desk.y - 80, 0.01);
    shoot("desk_rules");

    // A touch outside closes it, and reaches the lobby beneath: here the switcher's button.
    tap(topPart("left.bg.btnClubList"));
    EXPECT_TRUE(pumpUntil([] { return !PanelManager::getInstance().getPanel("ClubLobbyDeskRulePanel"); }));
    EXPECT_TRUE(top()->isClubListShown());
}

TEST_F(ClubLobbyDeskRulePanelTest, ADeskNearTheTopOpensTheBoxFourPointsBelowTheScreensTop) {
    startLobby();
    ClubLobbyDeskRulePanel* panel = open({400, display().height - 60});
    ASSERT_NE(panel, nullptr);
    eng::Node* bg = box(panel);
    const float topEdge = bg->convertToWorldSpace({0, bg->getContentSize().height}).y;
    EXPECT_NEAR(topEdge, display().height - 4, 0.01);
}

TEST_F(ClubLobbyDeskRulePanelTest, AConfigurationOfNoKnownTemplateListsNothing) {
    startLobby();
    clubCreatePanel(ClubLobbyDeskRulePanel::MODULE_PATH, {{"config", {{"templateId", "gone"}}}, {"offsetNode", "x"}});
    auto* panel = dynamic_cast<ClubLobbyDeskRulePanel*>(PanelManager::getInstance().getPanel("ClubLobbyDeskRulePanel"));
    ASSERT_NE(panel, nullptr);
    advance(0.2);
    EXPECT_TRUE(panel->list()->getItems().empty());
    EXPECT_FLOAT_EQ(box(panel)->getContentSize().height, 12);
}

}  // namespace
