// The round result over the table, stepped on the virtual clock: the fan-xing reveal, the
// pile, the marks, the score cards, the final-result check and the ready button at their
// moments, and the ways on when a round cannot be shown.
#include "SettlementBed.h"

#include "core/ext/NodeEx.h"
#include "core/util/ScheduleUtils.h"
#include "engine/draw/Label.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/card/ShowCard.h"
#include "phz/views/scene/PHZGameScene.h"
#include "phz/views/settlement/SettlementCardBox.h"

namespace {

namespace X = phz::enums::XING_TYPE;
// Shows a settlement and steps the clock frame by frame, checking at which moment each stage
// appears. With nothing to reveal, the pile is there at once, the marks follow after 1 s, the
// score cards after 1.5 s and the final-result check after 6 s; a reveal pushes all of these back
// by its own length. Most tests prepare a room with seat(), build a round and call show(), after
// which the helpers read overlay_. The last test lets the table scene create the overlay itself.
// The clock keeps running within a test, so later cases measure from their own start.
constexpr double kFrame = 1.0 / 60;

class SettlementTimelineTest : public SettlementBed {
protected:
    // This and the other readers go through overlay_, which is null until show() has run.
    bool scoresShown() const { return overlay_->getChildByName("score1") != nullptr; }
    bool pileShown() const { return !overlay_->getPileCards().empty(); }
    // Whether the final-result check ran within the next `seconds`: the round controller writes
    // what it found, a round or the room's end, to the console.
    bool checkedDuring(double seconds) {
        ::testing::internal::CaptureStdout();
        // Standard output is captured during the step, as the check leaves no trace in the overlay
        // that can be read in every mode. Either message counts, so the helper tells that the
        // check ran and not what it decided.
        advance(seconds);
        const std::string out = ::testing::internal::GetCapturedStdout();
        return out.find("not big result.") != std::string::npos ||
               out.find("final result of mode") != std::string::npos;
    }
    // The check runs `seconds` from now, give or take two frames.
    void expectCheckIn(double seconds) {
        // Two frames short of the moment nothing may have run; the next four frames reach two past
        // it. The call itself moves the clock on by about the given time.
        EXPECT_FALSE(checkedDuring(seconds - 2 * kFrame));
        EXPECT_TRUE(checkedDuring(4 * kFrame));
    }
    // No card in the slot reads as -1, so a wait for a certain value simply goes on while the slot
    // is empty.
    int xingCard() const {
        auto* card = dynamic_cast<phz::ShowCard*>(at("Center/XingCardRoot/XingCard")->getChildByName("xingShowCard"));
        return card ? card->getCardVal() : -1;
    }
    // A hidden label reads as empty even if it already holds its text, so the tests see what a
    // player would see.
    std::string xingLabel() const {
        auto* lab = dynamic_cast<eng::Label*>(at("Center/XingCardRoot/XingLab"));
        return lab && lab->isVisible() ? lab->getString() : "";
    }
    static int masked(const std::vector<phz::DeskCard*>& cards, const char* name) {
        int n = 0;
        for (const phz::DeskCard* c : cards) n += c->getChildByName(name) != nullptr;
        return n;
    }
};

TEST_F(SettlementTimelineTest, ThreeTurnedCardsThenPileMarksScoresAndTheResultCheck) {
    seat(3, X::SHANGXING | X::XIAXING, phz::enums::GAME_TYPE::BATTLE);
    // The counts 1, 2 and 4 differ, so the label tells which of the turned cards it belongs to.
    const Json fan = {
        {{"cardId", 3}, {"xingCounts", 1}}, {{"cardId", 8}, {"xingCounts", 2}}, {{"cardId", 2}, {"xingCounts", 4}}};
    show(finishRoom(wonRound(fan, {4, 13, 2})));
    EXPECT_NE(at("Center/XingCardRoot/fanxing"), nullptr);
    advance(kFrame);
    EXPECT_EQ(xingCard(), 3);
    EXPECT_EQ(xingLabel(), "");
    advance(0.5);
    // The card is there from the first frame, but its count appears only within the following half
    // second.
    EXPECT_EQ(xingLabel(), "1醒");
    // Each turned card replaces the one before at 4.5 s steps; the last rises into its slot.
    EXPECT_NEAR(timeUntil([&] { return xingCard() == 8; }), 4.5 - 0.5 - kFrame, 2 * kFrame);
    // The third card comes at 9 s, after two steps of 4.5 s. Another 0.5 s brings the pile at 9.5
    // s, then the marks at 10.5 s and the score cards at 11 s.
    EXPECT_NEAR(timeUntil([&] { return xingCard() == 2; }), 4.5, 2 * kFrame);
    EXPECT_FALSE(pileShown());
    EXPECT_NEAR(timeUntil([&] { return pileShown(); }), 0.5, 2 * kFrame);
    EXPECT_EQ(xingLabel(), "4醒");
    // The marks a second after the pile: card 2 counts 1 and 3 in the winner's box.
    auto* box = overlay_->getCardBox(1);
    // Read before the wait, so the marks found next are known to be new and not left from the
    // layout.
    EXPECT_EQ(masked(box->getHandCards(), "blueMask"), 0);
    EXPECT_NEAR(timeUntil([&] { return masked(box->getHandCards(), "blueMask") > 0; }), 1.0, 2 * kFrame);
    EXPECT_NEAR(timeUntil([&] { return scoresShown(); }), 0.5, 2 * kFrame);
    // 15.5 s after the reveal began, as the reveal of three cards takes 9.5 s.
    expectCheckIn(15.5 - clock_);
}

TEST_F(SettlementTimelineTest, DrawsAndRoomsWithoutXingGoStraightToThePile) {
    struct Case {
        const char* what;
        int xingType;
        bool draw;
        bool huMask;
    };
    // The draw has a xing type and the other round has none, yet both skip the reveal: the draw
    // because nobody won, the other because of its type alone, as its record still lists a turned
    // card.
    for (const Case c : {Case{"draw", X::SHANGXING, true, false}, Case{"no xing", 0, false, true}}) {
        SCOPED_TRACE(c.what);
        seat(3, c.xingType, phz::enums::GAME_TYPE::BATTLE);
        show(finishRoom(wonRound({{{"cardId", 3}, {"xingCounts", 1}}}, {4, 13})), c.draw ? "-1" : "1001", c.draw);
        const double start = clock_;
        // No frame has been stepped yet, so the pile has to be laid while the overlay is being
        // shown.
        EXPECT_TRUE(pileShown());
        EXPECT_EQ(at("Center/XingCardRoot/fanxing"), nullptr);
        advance(0.2);
        auto* box = overlay_->getCardBox(1);
        // The hu card 5 stands in a hand column and a desk group: only the hand card is marked.
        EXPECT_EQ(masked(box->getHandCards(), "HuMask"), c.huMask ? 1 : 0);
        EXPECT_EQ(masked(box->getDeskCards(), "HuMask"), 0);
        if (c.huMask) EXPECT_NE(box->getHandCards()[0]->getChildByName("HuMask"), nullptr);
        // The 0.2 s already stepped are added back, so the result is measured from the moment the
        // overlay was shown.
        EXPECT_NEAR(timeUntil([&] { return scoresShown(); }) + 0.2, 1.5, 2 * kFrame);
        // The time already used is taken off, because expectCheckIn counts from now and the 6 s
        // count from the start of this case.
        expectCheckIn(6.0 - (clock_ - start));
        overlay_->removeFromParent();
        advance(kFrame);
    }
}

TEST_F(SettlementTimelineTest, XingTypeWithoutTurnedCardsPlaysTheAnimationAndGoesOn) {
    // The type asks for a reveal but the list of turned cards is empty. The animation node is
    // created all the same, and the pile does not wait for it.
    seat(3, X::ZONGXING, phz::enums::GAME_TYPE::RATE);
    show(finishRoom(wonRound(Json::array(), {4})));
    EXPECT_NE(at("Center/XingCardRoot/fanxing"), nullptr);
    EXPECT_TRUE(pileShown());
}

TEST_F(SettlementTimelineTest, NeighboursThatCountStayWithinTheirSet) {
    struct Case {
        int card, type;
        std::vector<int> counted;
    };
    // The cards form two sets, 1 to 10 and 11 to 20, and a neighbour never crosses from one to the
    // other: 10 gives 9 and not 11, 11 gives 12 and not 10. SHANGXING counts the card above,
    // XIAXING the one below, and ZONGXING adds no neighbour. With both, the lower card comes
    // first, as 4 and 6 for 5. No card, -1, gives an empty list.
    const int both = X::SHANGXING | X::XIAXING;
    for (const Case& c :
         {Case{1, both, {2}}, Case{20, both, {19}}, Case{11, both, {12}}, Case{10, both, {9}}, Case{5, both, {4, 6}},
          Case{5, X::SHANGXING, {6}}, Case{5, X::XIAXING, {4}}, Case{5, X::ZONGXING, {}}, Case{-1, both, {}}})
        EXPECT_EQ(phz::PHZSettlement::countedNeighbours(c.card, c.type), c.counted) << c.card << " " << c.type;
}

TEST_F(SettlementTimelineTest, MarksFallOnTheWinnersNeighboursAndTheFirstPileCard) {
    seat(3, X::SHANGXING | X::XIAXING | X::ZONGXING, phz::enums::GAME_TYPE::BATTLE);
    // Turned 1: only 2 counts. The pile holds 1 three times; only the first gets mask and badge.
    show(finishRoom(wonRound({{{"cardId", 1}, {"xingCounts", 3}}}, {4, 1, 9, 1, 1})));
    // A single turned card takes 0.5 s before the pile is laid, and the marks come 1 s later; the
    // extra 0.05 s steps past that moment.
    advance(0.5 + 1.05);
    const auto& pile = overlay_->getPileCards();
    ASSERT_EQ(pile.size(), 5u);
    EXPECT_NE(pile[1]->getChildByName("blueMask"), nullptr);
    auto* badge = dynamic_cast<eng::Label*>(pile[1]->getChildByPath("countBg/xingCountLab"));
    ASSERT_NE(badge, nullptr);
    // The badge shows the xingCounts of the turned card, not how often the card is found in the
    // pile, although both are 3 here.
    EXPECT_EQ(badge->getString(), "3");
    EXPECT_EQ(pile[3]->getChildByName("blueMask"), nullptr);
    EXPECT_EQ(pile[4]->getChildByName("blueMask"), nullptr);
    // Winner 1001 holds 2, 2 in a hand column; nothing of another player is marked.
    std::vector<int> marked;
    for (const phz::DeskCard* c : overlay_->getCardBox(1)->getHandCards())
        if (c->getChildByName("blueMask")) marked.push_back(c->getCardVal());
    EXPECT_EQ(marked, (std::vector<int>{2, 2}));
    // Player 1002 holds a pair of 1, the turned card itself, and still gets no mask.
    EXPECT_EQ(masked(overlay_->getCardBox(2)->getHandCards(), "blueMask"), 0);
}

TEST_F(SettlementTimelineTest, PileRowsAndPanelGrowUpward) {
    // The argument is the card's place counted from 1, and the result is row and column counted
    // from 0. The first row takes 20 cards and the second 21, so card 41 is still in row 1 and
    // card 42 opens row 2.
    EXPECT_EQ(phz::PHZSettlement::pileSlot(1), (std::pair{0, 0}));
    EXPECT_EQ(phz::PHZSettlement::pileSlot(20), (std::pair{0, 19}));
    EXPECT_EQ(phz::PHZSettlement::pileSlot(21), (std::pair{1, 0}));
    EXPECT_EQ(phz::PHZSettlement::pileSlot(41), (std::pair{1, 20}));
    EXPECT_EQ(phz::PHZSettlement::pileSlot(42), (std::pair{2, 0}));
    // 19 cards leave the first row one short, while 41 fill the first two rows exactly.
    for (int count : {19, 41}) {
        SCOPED_TRACE(count);
        // The fixture seats a room without a xing type, so the pile can be read straight after
        // show().
        show(finishRoom(wonRound(Json::array(), std::vector<int>(static_cast<std::size_t>(count), 7))));
        const auto& pile = overlay_->getPileCards();
        ASSERT_EQ(static_cast<int>(pile.size()), count);
        int firstRow = 0;
        // Cards of one row share the same height exactly, so comparing with the first card counts
        // its row.
        for (const phz::DeskCard* c : pile) firstRow += c->getPositionY() == pile[0]->getPositionY();
        EXPECT_EQ(firstRow, std::min(count, 20));
        // The second row adds 43 to the height. The width stops at 20 columns, 760, although the
        // second row holds 21 cards; 19 cards give 722.
        EXPECT_FLOAT_EQ(at("Center/DiCardBg")->getContentSize().height, count == 41 ? 143.f : 100.f);
        EXPECT_FLOAT_EQ(at("Center/DiCardsNode")->getContentSize().width, 38.f * std::min(count, 20));
        overlay_->removeFromParent();
        advance(kFrame);
    }
    // With an empty pile the panel is hidden and not drawn at its least height.
    show(finishRoom(wonRound(Json::array(), Json::array())));
    EXPECT_FALSE(at("Center/DiCardBg")->isVisible());
}

TEST_F(SettlementTimelineTest, ReadyButtonOnlyInARunningPrivateRoom) {
    struct Case {
        const char* what;
        int mode;
        int playingState;
        int64_t next;
        double shownAt;  // -1: never
    };
    namespace G = phz::enums::GAME_TYPE;
    // The start time is reckoned from the fixed kNow while the clock runs on from case to case.
    // The case that has to wait 3 s therefore comes first, and the others use times that have
    // already passed. In the last three only the mode or the ended room holds the button back.
    for (const Case& c : {Case{"private room", G::BATTLE, 1, 3, 3}, Case{"next time passed", G::BATTLE, 1, -2, 0},
                          Case{"gold table", G::RATE, 1, 0, -1}, Case{"timed match", G::TIME_MATCH, 1, 0, -1},
                          Case{"last round", G::BATTLE, phz::enums::ROOM_STATUS::GAMEEND, 0, -1}}) {
        SCOPED_TRACE(c.what);
        seat(3, 0, c.mode);
        show(finishRoom(wonRound(Json::array(), {4}), c.next, 10, c.playingState));
        eng::Node* ready = at("RightBottom/BtnReady");
        // timeUntil gives exactly -1 when 8 s pass without the button, which is what the cases
        // marked -1 compare with.
        const double t = timeUntil([&] { return ready->isVisible(); }, 8);
        if (c.shownAt < 0)
            EXPECT_EQ(t, -1);
        else
            EXPECT_NEAR(t, c.shownAt, 2 * kFrame);
        overlay_->removeFromParent();
        advance(kFrame);
    }
}

TEST_F(SettlementTimelineTest, ReadyPressRaisesOnceAndTheCountdownStopsBelowZero) {
    int raised = 0;
    EventUtils::registeEventListener("test", LobbyEventConfig::LOBBY_EVT_READYGAME, [&](Json& e) {
        EXPECT_EQ(e["data"], true);
        ++raised;
    });
    // The next round is due at once, so the button shows in the first frame, and the countdown
    // starts from the ready time of 2 s.
    show(finishRoom(wonRound(Json::array(), {4}), 0, 2));
    advance(kFrame);
    eng::Node* ready = at("RightBottom/BtnReady");
    auto* title = dynamic_cast<eng::Label*>(at("RightBottom/BtnReady/title"));
    ASSERT_TRUE(ready->isVisible());
    EXPECT_EQ(title->getString(), "（2秒后自动开始下一局）");
    // After 2.6 s the two seconds are used up, and the following 2 s must leave the text at 0 and
    // not take it below. Reaching 0 presses nothing: the button is still there to be tapped.
    advance(2.6);
    EXPECT_EQ(title->getString(), "（0秒后自动开始下一局）");
    advance(2);
    EXPECT_EQ(title->getString(), "（0秒后自动开始下一局）");
    hd_.tap(eng::test::HeadlessDirector::centreOf(*ready));
    advance(kFrame);
    EXPECT_FALSE(ready->isVisible());
    // The same spot is tapped again. The button is hidden by now, so the event must not go out a
    // second time.
    hd_.tap(eng::test::HeadlessDirector::centreOf(*ready));
    advance(kFrame);
    EXPECT_EQ(raised, 1);
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    EventUtils::removeAllListeners("test");
}

TEST_F(SettlementTimelineTest, ANewRoundCancelsWhatIsPending) {
    show(finishRoom(wonRound(Json::array(), {4})));
    // At 4 s the score cards are up and the check is still 2 s away, so the removal falls while it
    // is pending. The next 10 s run well past its moment.
    advance(4);
    overlay_->removeFromParent();
    EXPECT_FALSE(checkedDuring(10));
    EXPECT_EQ(hd_.scene().getChildByName(phz::PHZSettlement::CLS_NAME), nullptr);
}

TEST_F(SettlementTimelineTest, TheTableBeneathTakesNoTouch) {
    auto under = std::make_unique<eng::LayerColor>(eng::Color4B{0, 90, 0, 255}, 1334, 750);
    int touches = 0;
    // The layer counts only the beginning of a touch, so a tap adds one and not one per phase.
    NodeEx::registerScriptTouchFunc(*under, [&](const std::string& phase, float, float) {
        touches += phase == "began";
        return true;
    });
    hd_.scene().addChild(std::move(under), 0);
    // This tap shows that the layer does get touches at this point. Without it, the unchanged
    // count under the overlay would prove nothing.
    hd_.tap({300, 300});
    EXPECT_EQ(touches, 1);
    show(finishRoom(wonRound(Json::array(), {4})));
    advance(kFrame);
    hd_.tap({300, 300});
    EXPECT_EQ(touches, 1);
}

TEST_F(SettlementTimelineTest, ARoundItCannotShowStillOffersAWayOn) {
    Json room = finishRoom(wonRound(Json::array(), {4}));
    // Only the packed settlement is damaged; the room around it still reads, so the overlay is
    // created and has to offer its continue button.
    room["finishInfo"]["settleInfo"] = "{broken";
    show(room);
    advance(kFrame);
    eng::Node* more = at("RightBottom/BtnContinue");
    ASSERT_TRUE(overlay_->isContinueShown());
    hd_.tap(eng::test::HeadlessDirector::centreOf(*more));
    advance(kFrame);
    // The button closes the result itself; no new round is needed to take it away.
    EXPECT_EQ(hd_.scene().getChildByName(phz::PHZSettlement::CLS_NAME), nullptr);
}

TEST_F(SettlementTimelineTest, PlayersWithoutASeatAreLeftOutAndTheRestIsShown) {
    Json settle = wonRound(Json::array(), {4});
    // The guid belongs to nobody at the table, so this entry has no seat to go to. Its box stays
    // empty and the winner's is filled as usual.
    settle["agentInfo"][2]["guid"] = "9999";
    show(finishRoom(settle));
    advance(0.2);
    EXPECT_FALSE(overlay_->getCardBox(1)->getHandCards().empty());
    EXPECT_TRUE(overlay_->getCardBox(3)->getHandCards().empty());
    // A gold table: no ready button, so once the check has run the result offers its way on.
    seat(3, 0, phz::enums::GAME_TYPE::RATE);
    show(finishRoom(settle));
    // The check is due 6 s after show(), so the two readings at 5.9 s and 6.1 s stand on either
    // side of it.
    advance(5.9);
    EXPECT_FALSE(overlay_->isContinueShown());
    advance(0.2);
    EXPECT_TRUE(overlay_->isContinueShown());
}

TEST_F(SettlementTimelineTest, TheTableShowsEachRoundsResultUntilTheNextRoundStarts) {
    // The scheduler is given its scene before the table is created.
    ScheduleUtils::getInstance().init(hd_.scene());
    PHZGameScene& table = hd_.scene().addChild(std::make_unique<PHZGameScene>());
    advance(kFrame);
    phz::PHZGameController& round = *phz::PHZNamespace::find()->gameplayCtl;
    // The round controller gets the push and the table answers it by creating the overlay. show()
    // is not used, so overlay_ stays null here and the result is looked up by name among the
    // table's children.
    round.onSettlementNewMatch({{"room", finishRoom(wonRound(Json::array(), {4}))}});
    auto* first = dynamic_cast<phz::PHZSettlement*>(table.getChildByName(PHZGameScene::SETTLEMENT));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), PHZGameScene::SETTLEMENT_ORDER);
    // A second result replaces the first; a new round takes it away.
    round.onSettlementNewMatch({{"room", finishRoom(wonRound(Json::array(), {5}))}});
    advance(kFrame);
    int shown = 0;
    // Lookup by name gives one node even if two were there, so the children are counted to see
    // that the first result is gone.
    for (const auto& child : table.getChildren()) shown += child->getName() == PHZGameScene::SETTLEMENT;
    EXPECT_EQ(shown, 1);
    // This event stands for the start of a new round, on which the table drops the result it still
    // shows.
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_SENDINFO, Json::object());
    advance(kFrame);
    EXPECT_EQ(table.getChildByName(PHZGameScene::SETTLEMENT), nullptr);
}

}  // namespace
