/*
 * Boots a client with a seeded club and offers the steps and readings that the invitation tests
 * share. start() has to run first: it passes seeds() to the peer and ties the device clock to the
 * director's running time. After that openInvite brings up the dialog with its first page filled,
 * and seatAtDesk puts the login at a desk and returns the room number. The remaining helpers turn
 * rows, labels, toasts and received requests into plain values to compare, and TearDown gives the
 * clock back.
 */
#pragma once

// Invitations against the peer: club A of the login with the second login and 45 further
// members, one of them in a game; the recent fellow players come from the scenario. The
// waiting room is the bed's bare panel.
#include <filesystem>
#include <string>
#include <vector>

#include "club/controller/ClubFlowBed.h"
#include "club/controller/ClubInviteJoinRoomController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/views/panels/ClubInviteJoinRoomPanel.h"
#include "club/views/panels/ClubPushInviteJoinRoomPanel.h"
#include "club/views/panels/invite/ClubInviteJoinRoomMemberItem.h"
#include "club/views/panels/invite/ClubInviteJoinRoomMembersNode.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"
#include "support/ToastTexts.h"
#include "support/engine/ScreenPictures.h"

// Tests call start() themselves instead of having it in SetUp, since the screen width is its
// parameter.
class ClubInviteBed : public ClubFlowBed {
protected:
    static constexpr int64_t kClubA = 800001;
    // With the second login this makes 46 members besides the user, more than two pages of 20, so
    // a third page can be asked for.
    static constexpr int kMembers = 45;
    // This is the generated member with i = 3, so it has to stay within 51000001 to 51000045. The
    // scenario's gamingCodes put this member in a game.
    static constexpr int64_t kGamingCode = 51000003;

    static Json seeds() {
        Json members = Json::array();
        members.push_back({{"guid", kUserId}, {"code", kOwnerCode}, {"nickName", "馆主"}, {"levels", {2}}});
        // The member tests count on this login being the first row of the list and open to
        // invitation.
        members.push_back({{"guid", kOther}, {"code", kOtherCode}, {"nickName", "阿青"}, {"online", true}});
        for (int i = 1; i <= kMembers; ++i) {
            const int64_t code = 51000000 + i;
            members.push_back({{"guid", std::to_string(code)},
                               {"code", code},
                               {"nickName", "牌友" + std::to_string(i)},
                               {"online", i % 2 == 0}});
        }
        Json a{
            {"clubId", kClubA},
            {"clubName", "湘江竞技馆"},
            {"operationMode", 1},
            {"members", members},
            {"playWays", {{{"playWayId", "pwA1"}, {"playWayName", "一楼"}, {"customConfigs", {ruleSet("二人一局")}}}}}};
        // seatAtDesk asks for configId 7001, so the rule set must carry the same number.
        a["playWays"][0]["customConfigs"][0]["configId"] = 7001;
        return Json{
            {"clubs", {a}},
            {"friends",
             {{"gamingCodes", {kGamingCode}}, {"history", {{{"code", 300021}, {"nickName", "小林"}, {"state", 1}}}}}}};
    }
    void start(float width = 1334) {
        // Only widths above 1334 change the frame: 2436 pixels over a width of 1624 is a scale of
        // 1.5. These fields are set before startClub boots the client.
        if (width > 1334) {
            frameWidth = 2436;
            frameHeight = 1125;
            designWidth = width;
        }
        realPanels = {"ClubInviteJoinRoomPanel", "ClubPushInviteJoinRoomPanel"};
        startClub(clubScenario(Json::array(), seeds()));
        // The server's time follows the virtual clock, so the cool-downs run with the frames.
        const int64_t base = TimeUtils::deviceTime();
        eng::Director* d = &director();
        const double from = d->getTotalTime();
        // Whole seconds only: 1.9 seconds of frames move the clock by 1. The director and both
        // start values are captured by copy, because the function outlives this call.
        TimeUtils::setDeviceClock([d, base, from] { return base + static_cast<int64_t>(d->getTotalTime() - from); });
    }
    void TearDown() override {
        // The clock function holds a pointer to the director, so it is dropped before the base
        // class tears down.
        TimeUtils::setDeviceClock(nullptr);
        ClubFlowBed::TearDown();
    }
    ClubInviteJoinRoomPanel* dialog() const {
        // Null while no such panel is open, which tests use to see that the dialog has closed.
        return dynamic_cast<ClubInviteJoinRoomPanel*>(PanelManager::getInstance().getPanel("ClubInviteJoinRoomPanel"));
    }
    ClubInviteJoinRoomPanel& openInvite(const Json& room = Json{{"code", "123456"}}) {
        clubCreatePanel(ClubInviteJoinRoomPanel::MODULE_PATH, Json{{"clubInfo", {{"clubId", kClubA}}}, {"room", room}});
        EXPECT_TRUE(pumpUntil([this] { return dialog() && dialog()->isActive() && dialog()->page(1); }));
        // The page exists before its list does, so the peer's first reply is waited for
        // separately; callers may then read friends()[0].
        EXPECT_TRUE(pumpUntil([this] { return !dialog()->page(1)->friends().empty(); }));
        advance(0.3);
        return *dialog();
    }
    // A desk of the login's club that the login sits at: its room number.
    std::string seatAtDesk() {
        ClubManagerClubController::getInstance().sendCreateDesk(
            Json{{"clubId", kClubA}, {"playWayId", "pwA1"}, {"configId", 7001}});
        EXPECT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("RoomPanel") != nullptr; }));
        // The room number is read from the peer's club store directly, not through the client's
        // screens.
        const Json desks =
            peer->club()
                .request(-1, kUserId, "club.getDeskInfos",
                         {{"clubId", kClubA}, {"playWayId", "pwA1"}, {"index", -1}, {"num", 20}}, peerClubConfig)
                .reply.body;
        const Json& list = Record::list(desks, "deskInfos");
        // The seeded club has no desks, so the first one listed is the desk just created. An empty
        // string means none was found.
        return list.empty() ? std::string() : Record::id(list[0], "code");
    }
    std::size_t friendAsks(int type) {
        std::size_t n = 0;
        // The default -1 keeps a request without a friendType from counting for either tab, whose
        // types are 0 and 1.
        for (const auto& r : receivedOn("club.getFriends"))
            if (bodyOf(r).value("friendType", -1) == type) ++n;
        return n;
    }
    static std::string label(eng::Node* node) {
        auto* l = dynamic_cast<eng::Label*>(node);
        return l ? l->getString() : "<none>";
    }
    // What the row shows on its buttons: "invite" for the live button, else the grey label.
    static std::string buttonOf(ClubInviteJoinRoomMemberItem* row) {
        // The table has no row object for an index scrolled out of view, so null is a normal input
        // here.
        if (!row) return "<no row>";
        if (clubIsVisible(row->part("btnInvite"))) return "invite";
        return label(row->part("btnInviteDisabled.label"));
    }
    std::vector<std::string> toasts() { return test_support::toastTextsUnder(*director().getRunningScene()); }
    void tap(eng::Node* node) {
        // A null node fails the test but leaves only this function; the test itself goes on.
        ASSERT_NE(node, nullptr);
        const eng::Size s = node->getContentSize();
        hd_->tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
        advance(0.15);
    }
    void shoot(const std::string& name) {
        advance(0.3);
        drawFrame();
        shootScreen(director(), std::filesystem::path("test-artifacts") / "club", name);
    }
};
