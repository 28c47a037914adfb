// The dismissal dialogs as the room controller drives them from vote pushes, on the virtual clock.
#include "core/manager/SceneManager.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/dismissRoom/DismissPanel.h"
#include "lobby/views/panel/dismissRoom/DismissVoteItem.h"
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"
#include "names/LobbyEnums.h"

namespace {

// The local player's uid; it has the second of the four seats below.
constexpr const char* kMe = "100234-3";
namespace V = LobbyEnums::VoteType;

// Needs at least one seat, since the first one is the owner. Nicknames are "p" plus the guid, so
// guid "2" reads as "p2" in a dialog text.
Json room(const std::vector<std::string>& seats) {
    Json players = Json::array();
    for (const std::string& g : seats) players.push_back({{"guid", g}, {"nickname", "p" + g}});
    return {{"code", 123456},     {"type", 1},
            {"playingState", 2},  {"round", 1},
            {"owner", seats[0]},  {"seats", seats},
            {"players", players}, {"config", {{"game", "phz"}, {"maxPlayers", seats.size()}}}};
}

class DismissVotes : public LobbyTestBed {
protected:
    // The order matters: the director and the login have to be up before the clock is tied to them
    // and the room is handed over.
    void SetUp() override {
        enterLobby();
        // The vote's clock is the device's: here the virtual clock of the test's director.
        const int64_t start = TimeUtils::getServerTime();
        const double base = director().getTotalTime();
        // Time is the start plus the whole seconds that passed on the director; the cast drops the
        // fraction, so 1.02 seconds read as 1. The lambda holds `this` and must not outlive the
        // fixture.
        TimeUtils::setDeviceClock(
            [this, start, base] { return start + static_cast<int64_t>(director().getTotalTime() - base); });
        // The controller takes ownership of the room. kMe decides whose vote counts as the own
        // one.
        LobbyRoomController::getInstance().setCurRoom(std::make_unique<RoomData>(room(seats_), kMe));
    }
    // Removes the clock that refers to this fixture before the fixture is destroyed.
    void TearDown() override { TimeUtils::setDeviceClock(nullptr); }
    // A vote push: the proponent, each player's idea, the end `secondsLeft` from now.
    void push(const std::string& proponent, const std::map<std::string, int>& ideas, int64_t secondsLeft = 30) {
        Json voters = Json::array();
        for (const auto& [g, idea] : ideas) voters.push_back({{"guid", g}, {"idea", idea}});
        Json r = room(seats_);
        r["vote"] = {{"proponent", proponent},
                     {"players", voters},
                     {"endTime", (TimeUtils::getServerTime() + secondsLeft) * 1000}};
        LobbyRoomController::getInstance().processVote({{"room", r}});
        // Long enough for a frame, but too short to use up a second: a vote of 30 seconds still
        // shows 30 afterwards.
        advance(0.02);
    }
    template <class T>
    static T* dialog() {
        // The dialogs are found by type among the direct children of the exit alert layer. The
        // pointer isn't owned and is valid only while the dialog is open, so tests ask again after
        // a push that may close it.
        eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
        for (const auto& child : layer->getChildren()) {
            if (auto* d = dynamic_cast<T*>(child.get())) return d;
        }
        return nullptr;
    }
    template <class T>
    static std::string timeText() {
        // Gives "<closed>" when there is no dialog, so a comparison fails with a readable text and
        // not with a crash.
        T* d = dialog<T>();
        return d ? textOf(d->layout()->getChildByName("time")) : "<closed>";
    }

    std::vector<std::string> seats_ = {"2", kMe, "3", "4"};
};

TEST_F(DismissVotes, TheAlertCountsDownEachSecondAndClosesBelowZero) {
    push("2", {{"2", V::AGREE}, {kMe, V::THINKING}});
    ASSERT_NE(dialog<DismissPanel>(), nullptr);
    EXPECT_EQ(textOf(dialog<DismissPanel>()->layout()->getChildByName("txt")), "p2 申请解散房间。");
    EXPECT_EQ(timeText<DismissPanel>(), "（30）");
    shoot("dismiss_alert");
    advance(1.0);
    EXPECT_EQ(timeText<DismissPanel>(), "（29）");
    // The 0.02 seconds from the push keep each step just past a full second: 30.02 have now
    // passed, which leaves 30 - 30 = 0. The alert still stands at 0 and goes at -1.
    advance(29.0);
    EXPECT_EQ(timeText<DismissPanel>(), "（0）");
    advance(1.0);
    EXPECT_EQ(dialog<DismissPanel>(), nullptr) << "closed at -1";
}

TEST_F(DismissVotes, AnOpenAlertIsKeptOnAFurtherPushAndClosesOnTheOwnVote) {
    push("2", {{"2", V::AGREE}, {kMe, V::THINKING}, {"3", V::THINKING}});
    DismissPanel* first = dialog<DismissPanel>();
    ASSERT_NE(first, nullptr);
    // Two taps give two requests, so the alert doesn't lock itself after the first one.
    tapNode(first->layout()->getChildByName("btn_agree"));
    tapNode(first->layout()->getChildByName("btn_agree"));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("room.vote").size() == 2; })) << "each tap votes";
    EXPECT_EQ(bodyOf(receivedOn("room.vote")[0]), (Json{{"idea", V::AGREE}, {"code", 123456}}));
    EXPECT_EQ(dialog<DismissPanel>(), first) << "a vote sent does not close the alert";
    push("2", {{"2", V::AGREE}, {kMe, V::THINKING}, {"3", V::AGREE}});
    EXPECT_EQ(dialog<DismissPanel>(), first) << "kept, not replaced";
    // The own idea is what closes the alert: player 3 is still thinking here, and in the push
    // before, where 3 had agreed, it stayed open.
    push("2", {{"2", V::AGREE}, {kMe, V::AGREE}, {"3", V::THINKING}});
    EXPECT_EQ(dialog<DismissPanel>(), nullptr);
}

TEST_F(DismissVotes, TheProposersDialogSpacesItsItemsByTheNumberOfOthers) {
    // Four seats: three other players, no space between them.
    push(kMe, {{kMe, V::AGREE}, {"2", V::THINKING}, {"3", V::WAIVER}, {"4", V::DISAGREE}});
    DismissVotePanel* panel = dialog<DismissVotePanel>();
    ASSERT_NE(panel, nullptr);
    auto* list = dynamic_cast<eng::ListView*>(panel->layout()->getChildByName("list"));
    ASSERT_NE(list, nullptr);
    const std::vector<eng::Node*> items = list->getItems();
    // Four voters but three items, because the proposer isn't listed.
    ASSERT_EQ(items.size(), 3u);
    // A node's position is that of its anchor, so the left edge lies anchor times width before it:
    // x 134, anchor 0.5 and width 100 give 84.
    auto left = [](const eng::Node* n) {
        return n->getPositionX() - n->getAnchorPoint().x * n->getContentSize().width;
    };
    EXPECT_FLOAT_EQ(left(items[0]), 84);
    EXPECT_FLOAT_EQ(left(items[1]), left(items[0]) + items[0]->getContentSize().width) << "no space between";
    EXPECT_EQ(dialog<DismissPanel>(), nullptr) << "the proposer gets no alert";
    shoot("dismiss_votes");

    // From the number of other players to the left margin and the gap between items. The list
    // above is the row for 3, with 84 and 0; the counts 0 and 4 share one spacing.
    const std::pair<std::size_t, DismissVotePanel::Spacing> table[] = {
        {1, {228, 228}}, {2, {104, 104}}, {3, {84, 0}}, {4, {84, 84}}, {0, {84, 84}}};
    for (const auto& [others, spacing] : table) {
        EXPECT_EQ(DismissVotePanel::spacingFor(others).leftMargin, spacing.leftMargin) << others;
        EXPECT_EQ(DismissVotePanel::spacingFor(others).itemsMargin, spacing.itemsMargin) << others;
    }
    // Nobody thinking any more closes the dialog.
    push(kMe, {{kMe, V::AGREE}, {"2", V::AGREE}, {"3", V::WAIVER}, {"4", V::DISAGREE}});
    // Player 2 was the last one thinking. A disagreement among the votes makes no difference to
    // the closing.
    EXPECT_EQ(dialog<DismissVotePanel>(), nullptr);
}

TEST_F(DismissVotes, AWaiverIsDrawnAsAgreement) {
    EXPECT_STREQ(DismissVoteItem::statePicture(V::WAIVER), DismissVoteItem::statePicture(V::AGREE));
    EXPECT_STRNE(DismissVoteItem::statePicture(V::DISAGREE), DismissVoteItem::statePicture(V::AGREE));
    EXPECT_STREQ(DismissVoteItem::statePicture(V::THINKING), "lobby/panel/dismissRoom/1.png");
}

TEST_F(DismissVotes, APushWithoutAVoteClosesBothDialogs) {
    push(kMe, {{kMe, V::AGREE}, {"2", V::THINKING}});
    ASSERT_NE(dialog<DismissVotePanel>(), nullptr);
    // Sent directly and not through push(), which would write a vote into the record.
    LobbyRoomController::getInstance().processVote({{"room", room(seats_)}});
    advance(0.02);
    EXPECT_EQ(dialog<DismissVotePanel>(), nullptr);
}

}  // namespace
