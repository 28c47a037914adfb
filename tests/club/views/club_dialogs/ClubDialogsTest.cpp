// The dialogs that carry a player into clubs against the peer's club store: the lobby's club
// list, the create dialog, the keypads, the two hints and the dismissal confirmation.
#include <filesystem>

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubCreateClubController.h"
#include "club/controller/ClubFlowBed.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/views/panels/ClubClubListInLobbyPanel.h"
#include "club/views/panels/ClubClubListItemInLobby.h"
#include "club/views/panels/ClubCreateClubPanel.h"
#include "club/views/panels/ClubDismissClubSuccessPanel.h"
#include "club/views/panels/ClubHintJoinClubPanel.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "core/event/EventUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "lobby/views/scene/LobbySceneBase.h"
#include "platform/PlatformConfig.h"
#include "record/Record.h"
#include "sdk/utils/banned_words.h"
#include "support/ToastTexts.h"
#include "support/engine/ScreenPictures.h"

namespace {

constexpr int64_t kClubA = 800001;
constexpr int64_t kClubB = 800002;

// Runs the real dialogs on top of the club flow bed. The player belongs to both seeded clubs, but
// carries level 2 only in club A; in club B that level is another user's. The join limit test
// depends on this difference, because club B counts as a joined club and club A does not.
class ClubDialogsTest : public ClubFlowBed {
protected:
    // Each club gets one play way whose id is built from the club's own, such as pw800001, so the
    // two clubs share no play way id.
    static Json seeds() {
        const auto club = [](int64_t id, const char* name, Json members) {
            return Json{{"clubId", id},
                        {"clubName", name},
                        {"operationMode", 1},
                        {"members", members},
                        {"playWays", {{{"playWayId", "pw" + std::to_string(id)}, {"playWayName", "一楼"}}}}};
        };
        return Json{{"clubs",
                     {club(kClubA, "湘江竞技馆", {{{"guid", kUserId}, {"nickName", "我"}, {"levels", {2}}}}),
                      club(kClubB, "岳麓会所",
                           {{{"guid", kOther}, {"nickName", "麓山主人"}, {"levels", {2}}}, {{"guid", kUserId}}})}}};
    }
    // Top-level keys of more are laid over the seeds. Passing setting adds it and leaves the clubs
    // alone, while passing clubs would replace the whole seeded list, since nothing is merged
    // below the top level.
    void start(const Json& more = Json::object()) {
        realPanels = {"ClubHintCreateClubPanel", "ClubHintJoinClubPanel", "ClubCreateClubPanel",
                      "ClubDismissClubSuccessPanel"};
        Json all = seeds();
        for (const auto& [k, v] : more.items()) all[k] = v;
        bootEdition = {{"clientId", PLT_CLIENT_RM_PLT_LOBBY}};
        startClub(clubScenario(Json::array(), all));
        // Records what each request to enter a club carries. A request without data is stored as
        // null, so it still counts in enterAsks.
        EventUtils::registeEventListener(kTag, CLUB_EVENT_REQUEST_ENTER_CLUB,
                                         [this](Json& e) { enterAsks.push_back(e.value("data", Json())); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed by its tag before the bed is torn
        // down. Left in place, it would write into a fixture that no longer exists.
        EventUtils::removeAllListeners(kTag);
        ClubFlowBed::TearDown();
    }
    // Gives null for a panel that is missing, inactive, already closing or of another type, so a
    // dialog on its way out does not count as shown.
    template <class T>
    T* shown(const char* cls) {
        BasePanel* p = PanelManager::getInstance().getPanel(cls);
        return p && p->isActive() && !p->isClosing() ? dynamic_cast<T*>(p) : nullptr;
    }
    template <class T>
    T& waitFor(const char* cls) {
        // EXPECT is used here because gtest's ASSERT macros return without a value and so do not
        // fit a function that returns a reference.
        EXPECT_TRUE(pumpUntil([this, cls] { return shown<T>(cls) != nullptr; })) << cls;
        advance(0.2);
        return *shown<T>(cls);
    }
    // Feeds the panel the full records ClubManager holds, in its order, which puts club A in row 0
    // and club B in row 1. A null defaultId marks no row.
    ClubClubListInLobbyPanel& openList(bool canCreate, const Json& defaultId = kClubB) {
        Json clubs = Json::array();
        for (const auto& c : ClubManager::getInstance().getClubs()) clubs.push_back(c->root());
        clubCreatePanel(ClubClubListInLobbyPanel::MODULE_PATH,
                        Json{{"clubs", clubs}, {"isCanCreateClub", canCreate}, {"defaultClubId", defaultId}});
        return waitFor<ClubClubListInLobbyPanel>("ClubClubListInLobbyPanel");
    }
    void tap(eng::Node* node) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on after a missing node.
        ASSERT_NE(node, nullptr);
        const eng::Size s = node->getContentSize();
        hd_->tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
        advance(0.15);
    }
    static eng::Node* at(BasePanel& p, const char* route) { return clubGetChildByRoute(p.layout(), route); }
    static std::string textAt(BasePanel& p, const char* route) {
        auto* l = dynamic_cast<eng::Label*>(at(p, route));
        return l ? l->getString() : "<none>";
    }
    static bool visibleAt(BasePanel& p, const char* route) { return clubIsVisible(at(p, route)); }
    // Walks the panel stack and compares class names, because several panels of one class can be
    // open at once and a lookup by class name could not count them. Panels that are closing are
    // left out.
    std::size_t openCount(const std::string& cls) const {
        std::size_t n = 0;
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            BasePanel* p = panels.getPanel(index);
            if (p && p->getClsName() == cls && !p->isClosing()) ++n;
        }
        return n;
    }
    void shoot(const std::string& name) {
        advance(0.3);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "club", name);
    }

    static constexpr const char* kTag = "ClubDialogsTest";
    std::vector<Json> enterAsks;
};

TEST_F(ClubDialogsTest, TheClubListShowsItsButtonsByTheCreateRightAndMarksTheDefaultClub) {
    start();
    struct Case {
        bool canCreate;
        Json defaultId;
        std::vector<bool> marks;
    };
    // The default id marks the second row for club B. Null marks none, and neither does 123, which
    // is not one of the player's clubs. Without the create right, the join and create pair gives
    // way to the single btnJoin2.
    for (const Case& c :
         {Case{true, kClubB, {false, true}}, Case{false, nullptr, {false, false}}, Case{true, 123, {false, false}}}) {
        ClubClubListInLobbyPanel& list = openList(c.canCreate, c.defaultId);
        ASSERT_EQ(list.rows().size(), 2u);
        std::vector<bool> marks;
        for (auto* row : list.rows()) marks.push_back(row->isSelected());
        EXPECT_EQ(marks, c.marks) << c.defaultId;
        EXPECT_EQ(visibleAt(list, "bg.btnJoin"), c.canCreate);
        EXPECT_EQ(visibleAt(list, "bg.btnCreate"), c.canCreate);
        EXPECT_EQ(visibleAt(list, "bg.btnJoin2"), !c.canCreate);
        EXPECT_EQ(textAt(list, "bg.title"), "竞技馆列表");
        // Both conditions are needed to take just one picture, since the third case also has the
        // create right.
        if (c.canCreate && c.defaultId == Json(kClubB)) shoot("club_list");
        list.destroy(true, true);
        // The next round finds its panel by the same class name, so the old one has to be gone
        // first.
        ASSERT_TRUE(pumpUntil([this] { return !isOpen("ClubClubListInLobbyPanel"); }));
    }
}

TEST_F(ClubDialogsTest, ARowEntersItsClubAndTheJoinButtonAsksForTheKeypad) {
    start();
    ClubClubListInLobbyPanel& list = openList(true);
    ClubClubListItemInLobby* first = list.rows()[0];
    // Club B is marked as the default here, so the id of club A in the request shows that the
    // tapped row decides and not the mark.
    tap(first->background());
    ASSERT_EQ(enterAsks.size(), 1u);
    EXPECT_EQ(enterAsks[0].value("clubId", Json()), kClubA);
    EXPECT_TRUE(pumpUntil([this] { return !isOpen("ClubClubListInLobbyPanel"); }));
    // The club core enters the club: its lobby opens once the club's data came.
    ASSERT_TRUE(pumpUntil([this] { return isOpen("ClubLobbyPanel"); }));
    advance(0.5);

    // Opened without the create right this time, because btnJoin2 is visible only then.
    ClubClubListInLobbyPanel& again = openList(false);
    tap(at(again, "bg.btnJoin2"));
    EXPECT_TRUE(pumpUntil([this] { return !isOpen("ClubClubListInLobbyPanel"); }));
    ClubJoinClubPanel& keypad = waitFor<ClubJoinClubPanel>("ClubJoinClubPanel");
    EXPECT_EQ(textAt(keypad, "title"), "加入竞技馆");
}

TEST_F(ClubDialogsTest, CreateFromTheListClosesItOnlyOnceTheDialogOpensAndHonoursTheJoinLimit) {
    // The limit is one joined club and the player is already in club B, so the first attempt finds
    // 1 of 1 taken. Club A does not count, or leaving club B below would not be enough to get
    // through.
    start({{"setting", {{"operationModes", {1}}, {"maxJoinNum", 1}, {"maxClubs", 3}}}});
    ClubClubListInLobbyPanel& full = openList(true);
    tap(at(full, "bg.btnCreate"));
    EXPECT_NE(alertWith("已达到加入竞技馆上限"), nullptr) << "club B is joined: the one join allowed is taken";
    EXPECT_TRUE(isOpen("ClubClubListInLobbyPanel"));
    press("已达到加入竞技馆上限");
    // The exit is put straight to the peer, past the client, so the client's own record has to be
    // deleted separately. With both done, 0 of 1 joins are taken and the same button opens the
    // dialog.
    peer->club().request(-1, kUserId, "club.exitClub", {{"clubId", kClubB}}, peerClubConfig);
    ClubManager::getInstance().deleteClub(kClubB);
    tap(at(full, "bg.btnCreate"));
    waitFor<ClubCreateClubPanel>("ClubCreateClubPanel");
    EXPECT_TRUE(pumpUntil([this] { return !isOpen("ClubClubListInLobbyPanel"); }));
}

TEST_F(ClubDialogsTest, TheCreateDialogChecksWordsAndSendsTheNameAsTyped) {
    start({{"setting", {{"operationModes", {1}}, {"maxJoinNum", 5}, {"maxClubs", 3}}}});
    ClubCreateClubController::getInstance().openCreateClub();
    ClubCreateClubPanel& d = waitFor<ClubCreateClubPanel>("ClubCreateClubPanel");
    auto* box = dynamic_cast<eng::EditBox*>(at(d, "bg.editBox"));
    ASSERT_NE(box, nullptr);
    // The word comes from the built-in list instead of being written out, so the test keeps
    // working when the list changes.
    const std::string word = banned_words::builtInWords().front();
    // The banned word sits between harmless characters. The dialog has to find it inside a longer
    // name and report the word alone, not the whole name.
    d.onNameChanged("好" + word + "馆");
    EXPECT_FALSE(d.isGreen());
    EXPECT_TRUE(visibleAt(d, "bg.mingGanCi"));
    EXPECT_EQ(textAt(d, "bg.mingGanCi.word"), word);
    shoot("club_create_word");
    d.onNameChanged("好馆");
    EXPECT_TRUE(d.isGreen());
    EXPECT_FALSE(visibleAt(d, "bg.mingGanCi"));

    // An empty name is stopped in the dialog: the general warning appears and no create request
    // leaves the client.
    box->setText("");
    tap(at(d, "bg.btnCreate"));
    EXPECT_TRUE(visibleAt(d, "bg.other"));
    EXPECT_EQ(textAt(d, "bg.other.warning1"), "请输入竞技馆名字");
    EXPECT_TRUE(receivedOn("club.create").empty());

    // Club A already has this name. The dialog does not know that and sends the request, so the
    // refusal comes back from the peer and shows up some frames later, hence the wait.
    box->setText("湘江竞技馆");
    tap(at(d, "bg.btnCreate"));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("club.create").size() == 1; }));
    ASSERT_TRUE(pumpUntil([&d, this] { return textAt(d, "bg.other.warning1") == "该名称已被使用"; }))
        << "the server's refusal in the general warning";
    EXPECT_FALSE(visibleAt(d, "bg.mingGanCi"));

    // Three blanks are not an empty text, so they pass the check that stopped the empty name and
    // become the second create request.
    box->setText("   ");
    tap(at(d, "bg.btnCreate"));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("club.create").size() == 2; }));
    EXPECT_EQ(bodyOf(receivedOn("club.create").back())["clubName"], "   ") << "blanks are a name, sent as typed";
}

TEST_F(ClubDialogsTest, TheKeypadsTakeTheirDigitsAndCallAgainAfterADelete) {
    start();
    std::vector<std::string> calls;
    // Opens a keypad for 7 digits. The callback runs when the seventh digit is typed, without a
    // separate confirm key.
    ClubJoinClubPanel::open([&calls](const std::string& d) { calls.push_back(d); }, 7, "加入${clubAlias}",
                            "${clubAlias}");
    ClubJoinClubPanel& club = waitFor<ClubJoinClubPanel>("ClubJoinClubPanel");
    for (int key : {1, 2, 3, 4, 5, 6, 7, 8}) club.pressKey(key);
    EXPECT_EQ(club.getText(), "1234567");
    EXPECT_EQ(calls, (std::vector<std::string>{"1234567"})) << "an eighth digit neither types nor calls";
    // Key 12 deletes the last digit and key 11 types a 0: 1234567 becomes 123456 and then 1234560.
    // The text is full again, so the callback runs a second time.
    club.pressKey(12);
    club.pressKey(11);
    EXPECT_EQ(calls, (std::vector<std::string>{"1234567", "1234560"}));
    EXPECT_EQ(textAt(club, "NOBG.label"), ClubJoinClubPanel::displayText("1234560"));
    // The room keypad below is a panel of the same class, so this one has to be gone before
    // waitFor looks for the next.
    club.destroy(true, true);
    ASSERT_TRUE(pumpUntil([this] { return !isOpen("ClubJoinClubPanel"); }));

    ClubJoinClubController::getInstance().openJoinRoom();
    ClubJoinClubPanel& room = waitFor<ClubJoinClubPanel>("ClubJoinClubPanel");
    EXPECT_EQ(textAt(room, "title"), "加入房间");
    EXPECT_EQ(textAt(room, "labelNOTitle"), "请输入6位数房间号");
    // Room numbers have six digits. The sixth key completes 123456 and sends the join request, and
    // the seventh changes nothing and sends no second one.
    for (int key : {1, 2, 3, 4, 5, 6, 7}) room.pressKey(key);
    EXPECT_EQ(room.getText(), "123456");
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("room.join").size() == 1; }));
}

TEST_F(ClubDialogsTest, HintsStackAndTheCopyToastWaitsForTheClipboard) {
    start();
    // The contact is given once as a number and once as text. Two hints of the same class stand
    // side by side in the stack, where the second does not replace the first.
    clubCreatePanel("club.views.panels.ClubHintJoinClubPanel", Json{{"wxCustomer", 8866}});
    clubCreatePanel("club.views.panels.ClubHintJoinClubPanel", Json{{"wxCustomer", "kefu01"}});
    ASSERT_TRUE(pumpUntil([this] { return openCount("ClubHintJoinClubPanel") == 2; }));
    advance(0.3);
    clubCreatePanel("club.views.panels.ClubHintCreateClubPanel");
    clubCreatePanel("club.views.panels.ClubHintCreateClubPanel");
    ASSERT_TRUE(pumpUntil([this] { return openCount("ClubHintCreateClubPanel") == 2; }));
    for (const std::string& index : PanelManager::getInstance().getStackPanels()) {
        BasePanel* p = PanelManager::getInstance().getPanel(index);
        if (p && p->getClsName() == "ClubHintCreateClubPanel") p->destroy(true, true);
    }
    ASSERT_TRUE(pumpUntil([this] { return openCount("ClubHintCreateClubPanel") == 0; }));
    // With both create hints gone, the join hint opened last is on top again, which is why its
    // contact is kefu01 and not 8866.
    auto* hint = dynamic_cast<ClubHintJoinClubPanel*>(PanelManager::getInstance().getTopPanel());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->contact(), "kefu01");
    EXPECT_EQ(textAt(*hint, "bg.contact"), "客服微信：kefu01");
    shoot("club_hint_join");
    // Nothing is pumped between the copy and the first look at the toasts, so an early toast could
    // come only from copy() itself. The success toast is then waited for.
    hint->copy();
    eng::Node& scene = *director().getRunningScene();
    EXPECT_TRUE(test_support::toastTextsUnder(scene).empty()) << "no toast before the clipboard answers";
    ASSERT_TRUE(pumpUntil([&scene] { return !test_support::toastTextsUnder(scene).empty(); }));
    EXPECT_EQ(test_support::toastTextsUnder(scene).back(), "复制成功");
}

TEST_F(ClubDialogsTest, TheDismissConfirmationReentersOnlyByItsButton) {
    start();
    // No club is dismissed in this test. The dialog is handed the record of a club that still
    // exists, and the same copy serves for both openings.
    const Json record = ClubManager::getInstance().findClub(kClubA)->root();
    clubCreatePanel(ClubDismissClubSuccessPanel::MODULE_PATH, Json{{"club", record}});
    ClubDismissClubSuccessPanel& d = waitFor<ClubDismissClubSuccessPanel>("ClubDismissClubSuccessPanel");
    EXPECT_EQ(textAt(d, "bg.clubName"), "竞技馆:湘江竞技馆");
    EXPECT_EQ(textAt(d, "bg.clubId"), "I  D:800001");
    shoot("club_dismissed");
    // Starting the client may already have asked for the list, so the checks compare with this
    // count and not with zero.
    std::size_t lists = receivedOn("club.getClubList").size();
    // The back key closes the topmost panel.
    ASSERT_EQ(PanelManager::getInstance().getTopPanel(), &d);
    PanelManager::getInstance().popPanel();
    ASSERT_TRUE(pumpUntil([this] { return !isOpen("ClubDismissClubSuccessPanel"); }));
    // Half a second gives an unwanted request time to appear. Comparing right after the close
    // could miss one sent a little later.
    advance(0.5);
    EXPECT_EQ(receivedOn("club.getClubList").size(), lists) << "the back key closes without entering again";

    // Over the club lobby, as after a dismissal: entering again closes the lobby and what is above.
    ClubManagerClubController::getInstance().enterClub(kClubA);
    ASSERT_TRUE(pumpUntil([this] { return isOpen("ClubLobbyPanel"); }));
    advance(0.5);
    clubCreatePanel(ClubDismissClubSuccessPanel::MODULE_PATH, Json{{"club", record}});
    ClubDismissClubSuccessPanel& again = waitFor<ClubDismissClubSuccessPanel>("ClubDismissClubSuccessPanel");
    // Counted afresh, because entering the club may have sent list requests of its own since the
    // first count.
    lists = receivedOn("club.getClubList").size();
    tap(at(again, "bg.btnConfirm"));
    EXPECT_TRUE(pumpUntil([this, lists] { return receivedOn("club.getClubList").size() > lists; }))
        << "its button enters the clubs again";
    EXPECT_TRUE(pumpUntil([this] { return !isOpen("ClubDismissClubSuccessPanel"); }));
}

TEST_F(ClubDialogsTest, TheLobbysChangeClubButtonOpensTheFreshClubList) {
    start();
    auto* scene = dynamic_cast<LobbySceneBase*>(SceneManager::getInstance().getRunScene());
    ASSERT_NE(scene, nullptr);
    // The button is not taken for granted once the scene runs: its node is waited for, and the
    // scene gets another second before the tap.
    ASSERT_TRUE(pumpUntil([scene] { return scene->node("center/btn_tea/btn_changeClub") != nullptr; }));
    advance(1.0);
    const std::size_t lists = receivedOn("club.getClubList").size();
    tap(scene->node("center/btn_tea/btn_changeClub"));
    ClubClubListInLobbyPanel& list = waitFor<ClubClubListInLobbyPanel>("ClubClubListInLobbyPanel");
    EXPECT_GT(receivedOn("club.getClubList").size(), lists) << "the list is asked for anew first";
    ASSERT_EQ(list.rows().size(), 2u);
    const auto defaultId = ClubManager::getInstance().getDefaultClubId();
    // The mark has to agree with ClubManager's default, whichever club that is. Without a default,
    // no row may be selected. The row's id goes through Record::toInt64 so that two integers are
    // compared.
    for (auto* row : list.rows())
        EXPECT_EQ(row->isSelected(), defaultId && Record::toInt64(row->club()["clubId"]) == defaultId);
    EXPECT_TRUE(visibleAt(list, "bg.btnCreate")) << "the peer's login is a proxy who may create";
}

}  // namespace
