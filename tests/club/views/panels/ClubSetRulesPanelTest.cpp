// The set-rules panel over the peer: opened from the lobby's create request on the player's
// last template and saved choices, rules changed and confirmed into a room creation with both
// client-data writes, kept open on a refused creation, and its rule-set mode's bounds.
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/model/ClubManager.h"
#include "club/run.h"
#include "club/views/panels/setRules/ClubSetRulesPanel.h"
#include "club/views/rule/ClubRuleItemList.h"
#include "club/views/rule/ClubRuleItemRadioGroup.h"
#include "common/model/RuleTemplateManager.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/LoadingNode.h"
#include "core/view/ViewRegistry.h"
#include "support/LoginTestBed.h"
#include "support/engine/ScreenPictures.h"

namespace {

// Drives the panel end to end against the scripted peer. Each test calls start() and then open(),
// or builds the panel itself when it needs the rule-set mode. Results are read from the panel's
// state and from what the peer received or stored.
class ClubSetRulesPanelTest : public LoginTestBed {
protected:
    // Left empty on purpose: the boot happens in start(), because a test's scripted replies must
    // reach the peer before the client logs in.
    void SetUp() override {}
    // The order matters: the peer gets its scenario before the client boots, and the club module
    // is registered before the login that leads to the lobby. An ASSERT in here leaves only this
    // function, not the calling test.
    void start(const Json& firstRules = Json::array()) {
        startPeer(firstRules);
        ASSERT_TRUE(peer->addScenario(scenarioFile("../../res/peer/club.json")));
        boot();
        ViewRegistry::registerModule("club.run", &club::run);
        loginByAccount();
        ASSERT_TRUE(waitForLobby());
        // The templates arrive some time after the lobby shows. The tests need both tabs and the
        // two templates of the second one, so the wait checks the contents and not just that a
        // list is there.
        ASSERT_TRUE(pumpUntil([] {
            const Json& tabs = ClubManager::getInstance().privateTemplates();
            return tabs.size() == 2 && tabs[1]["rules"].size() == 2;
        }));
    }
    // The rule templates are reached through static calls and outlive the fixture, so they are
    // cleared before the next test in the same process loads its own.
    void TearDown() override { RuleTemplateManager::clear(); }
    // Looks the panel up afresh on each call and gives null when it is not open. The tests poll
    // for that null as the sign that the panel has closed.
    ClubSetRulesPanel* panel() {
        return dynamic_cast<ClubSetRulesPanel*>(PanelManager::getInstance().getPanel("ClubSetRulesPanel"));
    }
    // Goes the lobby's way, by event. The panel exists before its rule list does, so the wait
    // covers both. Anything put in with serverHolds() has to be there before this call to count as
    // saved choices.
    ClubSetRulesPanel& open() {
        EventUtils::dispatchEvent(CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM);
        EXPECT_TRUE(pumpUntil([this] { return panel() && panel()->ruleList(); }));
        return *panel();
    }
    // Writes straight into the peer's store as the logged-in user, without the client sending
    // anything. The value is always text; a saved form is therefore JSON written as a string.
    void serverHolds(const std::string& key, const std::string& value) {
        peer->club().request(0, kUserId, "room.setClientData", {{"clientData", {{{"key", key}, {"value", value}}}}},
                             {});
    }
    // Once the panel has grown in and the start's network alert is put away: the picture
    // shows the panel as the player reads it.
    void shootOpened(const std::string& name) {
        advance(0.5);
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            // Alerts that are already closing are passed over, so that none is destroyed a second
            // time.
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index)); alert && !alert->isClosing()) {
                alert->destroy(true, true);
            }
        }
        advance(0.2);
        shootScreen(director(), std::filesystem::path("test-artifacts") / "club", name);
    }
    // Reads back what the peer stores under a key. An absent key gives nullopt, which compares
    // unequal to any text, so a test can poll this until the client's write has arrived.
    std::optional<std::string> serverValue(const std::string& key) {
        const auto r = peer->club().request(0, kUserId, "room.getClientData", {{"keys", {key}}}, {});
        const Json& list = r.reply.body["clientData"];
        if (list.empty()) return std::nullopt;
        return list[0]["value"].get<std::string>();
    }
};

TEST_F(ClubSetRulesPanelTest, CreateARoomWithChosenRules) {
    start();
    ClubSetRulesPanel& p = open();
    EXPECT_EQ(p.selectedTab(), 1);
    EXPECT_EQ(p.subTabTitles(), (std::vector<std::string>{"经典跑胡子", "快速跑胡子"}));
    auto* rounds = dynamic_cast<ClubRuleItemRadioGroup*>(p.ruleList()->findByField("totalRound"));
    ASSERT_NE(rounds, nullptr);
    // Choice 1 is the second radio button, 16 rounds. The template's default is 8, so the 16 found
    // below can only come from this choice.
    rounds->choose(1);
    shootOpened("set_rules_panel");
    p.confirm();
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.create").empty(); }));
    const Json body = bodyOf(receivedOn("room.create")[0]);
    EXPECT_EQ(body["roomType"], 1);
    EXPECT_EQ(body["config"]["templateId"], "t-phz");
    EXPECT_EQ(body["config"]["totalRound"], 16);
    EXPECT_EQ(body["config"]["game"], "phz");
    // The client-data writes follow the creation request on their own, hence a second wait. The
    // form is stored under "P-" plus the template id: "t-phz" goes under "P-t-phz".
    ASSERT_TRUE(pumpUntil([this] { return serverValue("lastCreateRoomTemplateId") == "t-phz"; }));
    const Json saved = Json::parse(serverValue("P-t-phz").value_or("null"));
    EXPECT_EQ(saved["totalRound"], 16);
    EXPECT_EQ(saved["templateId"], "t-phz");
    ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; })) << "closed once the room is made";
}

// Sub-tabs count from 1: "t-phz2" is the second template of the shown game, so the panel opens on
// sub-tab 2. The saved form of "t-phz" says 16 rounds against a default of 8, which tells a
// restored form from a fresh one.
TEST_F(ClubSetRulesPanelTest, OpensOnTheLastTemplateWithItsSavedChoices) {
    start();
    serverHolds("lastCreateRoomTemplateId", "t-phz2");
    serverHolds("P-t-phz2", R"({"templateId": "t-phz2", "totalRound": 8, "maxPlayers": 3})");
    serverHolds("P-t-phz", R"({"templateId": "t-phz", "totalRound": 16})");
    ClubSetRulesPanel& p = open();
    EXPECT_EQ(p.selectedTab(), 1) << "the tab of a game that is not active is not shown";
    EXPECT_EQ(p.selectedSubTab(), 2);
    p.selectSubTab(1);
    EXPECT_EQ(p.ruleList()->getUserRuleConfigToServer()["totalRound"], 16) << "each template its own saved form";
    // Changes 16 to another choice without confirming, then leaves the sub-tab and returns. Only
    // confirm() may store a form, so the saved 16 has to come back.
    dynamic_cast<ClubRuleItemRadioGroup*>(p.ruleList()->findByField("totalRound"))->choose(0);
    p.selectSubTab(2);
    p.selectSubTab(1);
    EXPECT_EQ(p.ruleList()->getUserRuleConfigToServer()["totalRound"], 16) << "unconfirmed choices are gone";
}

// The scripted reply refuses the first creation. The panel must stay and must not remain locked by
// the failed attempt: the second confirm() has to put a second request on the wire. Only the
// sending is checked, not how the second request is answered.
TEST_F(ClubSetRulesPanelTest, ARefusedCreationKeepsThePanelAndConfirmingResends) {
    start(Json::array({{{"path", "room.create"}, {"reply", {{"status", 1131}}}}}));
    ClubSetRulesPanel& p = open();
    p.confirm();
    ASSERT_TRUE(pumpUntil([this] { return alertShown("创建房间失败"); }));
    EXPECT_NE(panel(), nullptr);
    p.confirm();
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("room.create").size() == 2; }));
}

TEST_F(ClubSetRulesPanelTest, RuleSetModeKeepsTheDeskCountInBoundsAndNamesShort) {
    start();
    // The panel is built directly here because the lobby's create request does not pass these
    // arguments. The "autoCreateMaxNum" of 2 is the upper bound that the taps below run into.
    Json args{{"tabs", ClubManager::getInstance().privateTemplates()},
              {"automatic", true},
              {"customName", true},
              {"autoCreateMaxNum", 2},
              {"mode", "ruleSet"}};
    PanelManager::getInstance().createPanel(ClubSetRulesPanel::MODULE_PATH, {}, false, false, args);
    ASSERT_TRUE(pumpUntil([this] { return panel() && panel()->ruleList(); }));
    ClubSetRulesPanel& p = *panel();
    EXPECT_EQ(p.state()["customConfigName"], "经典跑胡子") << "a new rule set takes the template's name";
    // Five taps against a limit of 2 must stop at 2, and five taps back must stop at 0 and not go
    // negative.
    for (int i = 0; i < 5; ++i) p.tapAdd();
    EXPECT_EQ(p.state()["deskCount"], 2);
    for (int i = 0; i < 5; ++i) p.tapMinus();
    EXPECT_EQ(p.state()["deskCount"], 0);
    // The name has 22 characters and is cut to the first 20, losing the last two. The limit counts
    // characters, not bytes: in UTF-8 each of these takes three bytes, so a byte limit could split
    // one in the middle.
    p.setCustomName("一二三四五六七八九十一二三四五六七八九十多余");
    EXPECT_EQ(p.state()["customConfigName"], "一二三四五六七八九十一二三四五六七八九十");
}

// A client-data reply without a list: the mask goes and the panel opens without saved forms.
TEST_F(ClubSetRulesPanelTest, AClientDataReplyWithoutAListOpensThePanelWithoutSavedForms) {
    // The scripted body reports status 0 but carries no "clientData", so the panel meets a
    // successful reply with the list missing.
    start(Json::array({{{"path", "room.getClientData"}, {"reply", {{"body", {{"statusCode", 0}}}}}}}));
    ClubSetRulesPanel& p = open();
    EXPECT_EQ(p.selectedTab(), 1);
    EXPECT_EQ(p.selectedSubTab(), 1);
    // There may be no mask node at all, which is as good as a hidden one.
    const LoadingNode* mask = LoadingFrame::getNode();
    EXPECT_TRUE(!mask || !mask->isVisible()) << "the mask is hidden at once, not by its time-out";
    EXPECT_EQ(p.ruleList()->getUserRuleConfigToServer()["totalRound"], 8) << "the template's default";
}

// A rule set stored by an older client: the count as text, the switch as a number. Both are
// read as the record reader reads them, and the panel opens.
TEST_F(ClubSetRulesPanelTest, ARuleSetsLooseCountAndSwitchAreReadLeniently) {
    start();
    // Each row gives the stored switch and count, then what they must read as. The text "3" counts
    // as 3 and 2.0 as 2, while an object falls back to 0. Only a real true turns the switch on:
    // the number 1 and the text "yes" both read as off.
    const struct {
        Json autoCreate, deskCount;
        bool wantAuto;
        int wantCount;
    } cases[] = {{1, "3", false, 3}, {true, 2.0, true, 2}, {"yes", Json::object(), false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoCreate.dump() + " " + c.deskCount.dump());
        const Json edited{{"configId", 5},
                          {"customConfigName", "老规则"},
                          {"autoCreate", c.autoCreate},
                          {"deskCount", c.deskCount},
                          {"config", {{"templateId", "t-phz"}}}};
        Json args{{"tabs", ClubManager::getInstance().privateTemplates()},
                  {"automatic", true},
                  {"customName", true},
                  {"autoCreateMaxNum", 5},
                  {"customConfig", edited},
                  {"templateId", "t-phz"},
                  {"mode", "ruleSet"}};
        PanelManager::getInstance().createPanel(ClubSetRulesPanel::MODULE_PATH, {}, false, false, args);
        ASSERT_TRUE(pumpUntil([this] { return panel() && panel()->ruleList(); }));
        ClubSetRulesPanel& p = *panel();
        EXPECT_EQ(p.state()["autoCreate"], c.wantAuto);
        EXPECT_EQ(p.state()["deskCount"], c.wantCount);
        // One tap shows that the count is held as a number: the stored "3" must become 4. The
        // limit of 5 lies above every case, so it never stops this tap.
        p.tapAdd();
        EXPECT_EQ(p.state()["deskCount"], c.wantCount + 1);
        // The next round waits for an open panel with a rule list. Without waiting for this one to
        // go, that check could be met by the old panel with the previous case's state.
        PanelManager::getInstance().closePanel("ClubSetRulesPanel");
        ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    }
}

}  // namespace
