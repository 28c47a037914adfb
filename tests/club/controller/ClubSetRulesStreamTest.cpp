// The private-room templates after a login against the peer: tabs and templates filed, the
// clean-up of saved forms the server no longer offers, and the room creation's reply.
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubClientData.h"
#include "club/model/ClubManager.h"
#include "club/run.h"
#include "common/model/RuleTemplateManager.h"
#include "core/view/ViewRegistry.h"
#include "support/LoginTestBed.h"

namespace {

class ClubSetRulesStreamTest : public LoginTestBed {
protected:
    // The scenario has to be in the peer before the login, since the replies about tabs and
    // templates are drawn from it. The module is registered before the login as well. The final
    // wait ends only when both tabs hold their two templates, so each test starts from a complete
    // state.
    void SetUp() override {
        startPeer();
        ASSERT_TRUE(peer->addScenario(scenarioFile("../../res/peer/club.json")));
        boot();
        ViewRegistry::registerModule("club.run", &club::run);
        loginByAccount();
        ASSERT_TRUE(pumpUntil([] { return tabRules(1).size() == 2 && tabRules(2).size() == 2; }));
    }
    // The template store is static and outlives the fixture, so it is emptied to keep one test's
    // templates out of the next.
    void TearDown() override { RuleTemplateManager::clear(); }
    // Tabs count from 1, so tab 2 reads element 1. A tab that is not there yet gives an empty
    // list, which lets the wait in SetUp poll this before any reply has come.
    static std::vector<std::string> tabRules(std::size_t tab) {
        std::vector<std::string> ids;
        const Json& tabs = ClubManager::getInstance().privateTemplates();
        if (tabs.size() < tab) return ids;
        for (const Json& r : tabs[tab - 1]["rules"]) ids.push_back(r["type"]);
        return ids;
    }
    // Writes straight into the peer's store without going through the client, so the client can
    // learn the value only by asking the server.
    void serverHolds(const std::string& key, const std::string& value) {
        peer->club().request(0, kUserId, "room.setClientData", {{"clientData", {{{"key", key}, {"value", value}}}}},
                             {});
    }
    // Asks the peer directly, past the client's cache. No value means the key is not held, which
    // is different from a key held with empty text.
    std::optional<std::string> serverValue(const std::string& key) {
        const auto r = peer->club().request(0, kUserId, "room.getClientData", {{"keys", {key}}}, {});
        const Json& list = r.reply.body["clientData"];
        if (list.empty()) return std::nullopt;
        return list[0]["value"].get<std::string>();
    }
    // Every request sent so far has been answered.
    void settleOnPeer() {
        // The marker key is in no cache, so a request really goes out. The call for several keys
        // answers even when the server holds none of them, which the call for a single key would
        // not do.
        bool done = false;
        clubGetClientDataWithMulti({"marker"}, [&done](const Json&) { done = true; });
        ASSERT_TRUE(pumpUntil([&done] { return done; }));
    }
    ClubSetRulesPanelController& rules() { return ClubSetRulesPanelController::getInstance(); }
};

TEST_F(ClubSetRulesStreamTest, TabsAndTemplatesAfterTheLogin) {
    EXPECT_EQ(tabRules(1), (std::vector<std::string>{"t-phz", "t-phz2"})) << "a shared id goes to the last tab";
    EXPECT_EQ(tabRules(2), (std::vector<std::string>{"t-zp", "t-shared"}));
    EXPECT_EQ(ClubManager::getInstance().privateTemplates()[1]["type"], 2);
    // Besides the ids in the tabs, the template itself is filed in the store under the private
    // channel.
    EXPECT_TRUE(RuleTemplateManager::get("t-shared", RuleTemplateManager::CHANNEL::PRIVATE));

    // Another reply of the same templates (the store asking for one) adds nothing to the tabs.
    const Json again = peer->club()
                           .request(0, kUserId, "room.getConfigTemplates", {{"templateIds", {"t-zp", "t-phz"}}},
                                    scenarioFile("../../res/peer/club.json")["club"])
                           .reply.body;
    rules().processGetConfigTemplates(again);
    // t-phz belongs to the first tab and t-zp to the second, so a duplicate in either tab would
    // raise one of these sizes to 3.
    EXPECT_EQ(tabRules(1).size(), 2u);
    EXPECT_EQ(tabRules(2).size(), 2u);

    // Malformed replies change nothing and crash nothing.
    for (const Json& bad : {Json("x"), Json{{"templates", "x"}}, Json{{"templates", {1, "a", nullptr}}}})
        rules().processGetConfigTemplates(bad);
    EXPECT_EQ(tabRules(1).size(), 2u);
    // Kept for last because it replaces the tab list: a reply whose tabs are text counts as an
    // empty list, and no id is listed afterwards.
    EXPECT_EQ(rules().processGetPrivateInto(Json{{"tabs", "x"}}), Json::array());
    EXPECT_EQ(rules().listedTemplateIds(), std::vector<std::string>{});
}

// The clean-up runs when the panel opens, which may be before the listed templates arrived: the
// listed ids count, not the templates held, so no saved form of a listed template goes.
TEST_F(ClubSetRulesStreamTest, SavedFormsOfWithdrawnTemplatesAreDeletedEvenBeforeTheTemplatesArrive) {
    // A saved form is stored under "P-" plus its template id. The stored id list says what was
    // offered last time: gone has since left the list, t-phz has not.
    serverHolds("P-gone", "{}");
    serverHolds("P-t-phz", "{}");
    serverHolds(RuleTemplateManager::PRIVATE_TEMPLATE_IDS, R"(["gone", "t-phz"])");
    // The tab list again, as after a login, with none of its templates received yet.
    const Json tabsReply = peer->club()
                               .request(0, kUserId, "room.getPrivateInfo", {{"sceneId", "lobby_zelq"}},
                                        scenarioFile("../../res/peer/club.json")["club"])
                               .reply.body;
    ASSERT_FALSE(rules().processGetPrivateInto(tabsReply).empty());
    // The tabs are listed but hold no rules yet. Judged by the templates held, t-phz would look
    // withdrawn too and its form would be lost.
    ASSERT_TRUE(tabRules(1).empty() && tabRules(2).empty());
    // Stored ids are compared with listed ids: gone is stored but not listed, so P-gone is
    // deleted, and P-t-phz stays.
    RuleTemplateManager::checkPrivateConfigs();
    ASSERT_TRUE(pumpUntil([this] { return !serverValue("P-gone"); }));
    EXPECT_EQ(serverValue("P-t-phz"), "{}");
    // The stored list is then replaced by the current one in sorted order, so t-shared comes
    // before t-zp although the tab has them the other way round.
    ASSERT_TRUE(pumpUntil([this] {
        return serverValue(RuleTemplateManager::PRIVATE_TEMPLATE_IDS) ==
               std::optional<std::string>(R"(["t-phz","t-phz2","t-shared","t-zp"])");
    }));
}

// Without a stored list there is nothing to compare with, so no form can count as withdrawn, and
// the current ids are stored for the next time.
TEST_F(ClubSetRulesStreamTest, NoStoredListDeletesNothingAndStoresTheCurrentOne) {
    serverHolds("P-t-zp", "{}");
    RuleTemplateManager::checkPrivateConfigs();
    ASSERT_TRUE(pumpUntil([this] { return serverValue(RuleTemplateManager::PRIVATE_TEMPLATE_IDS).has_value(); }));
    // The list has reached the server, but a deletion could still be on its way. Settling first
    // makes the empty record of deletions below conclusive.
    settleOnPeer();
    EXPECT_EQ(serverValue("P-t-zp"), "{}");
    EXPECT_TRUE(receivedOn("room.deleteClientData").empty());
}

// An empty list says nothing about withdrawal. Compared as usual, t-phz would count as gone and
// its form would be deleted, so both the form and the stored list must stay as they were.
TEST_F(ClubSetRulesStreamTest, WithNoTemplateListedNothingIsDeleted) {
    serverHolds(RuleTemplateManager::PRIVATE_TEMPLATE_IDS, R"(["t-phz"])");
    serverHolds("P-t-phz", "{}");
    rules().processGetPrivateInto(nullptr);
    ASSERT_EQ(rules().listedTemplateIds(), std::vector<std::string>{});
    RuleTemplateManager::checkPrivateConfigs();
    settleOnPeer();
    EXPECT_EQ(serverValue("P-t-phz"), "{}");
    EXPECT_EQ(serverValue(RuleTemplateManager::PRIVATE_TEMPLATE_IDS), R"(["t-phz"])");
}

TEST_F(ClubSetRulesStreamTest, TheCreationReplyHandsTheRoomToTheLobbyOrAlerts) {
    std::vector<Json> entered;
    EventUtils::registeEventListener("T", "LOBBY_EVT_ENTERLOBBYROOM", [&entered](Json& e) { entered.push_back(e); });
    // A refused creation raises the alert and no event. The alert needs pumping to appear, while
    // the event below is checked straight after the call because it is dispatched within it.
    rules().processCreateRoom({{"statusCode", 1131}});
    ASSERT_TRUE(pumpUntil([this] { return alertShown("创建房间失败"); }));
    EXPECT_TRUE(entered.empty());
    rules().processCreateRoom({{"statusCode", 0}, {"room", {{"code", 1}}}});
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0]["data"]["room"]["code"], 1);
}

}  // namespace
