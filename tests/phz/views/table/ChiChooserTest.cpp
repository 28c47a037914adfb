// The chi chooser on a live table: its columns and chain, the level stack that going back
// redraws, the ways it closes, and the quick taps outside that close it where going back cannot.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/manager/PanelManager.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/views/card/EatCard.h"
#include "phz/views/panel/func/game/EatCardLv1.h"
#include "support/engine/ScreenPictures.h"

namespace {

using phz::EatCardLv1;
using phz::EatOption;

// A triple with nothing after it, so picking it ends the choice. The middle card b matters to the
// tests: top() tells options apart by it.
EatOption leaf(int a, int b, int c) {
    return {{a, b, c}, {}};
}
// A triple whose pick leads to another level, made of the options in next, instead of being
// reported at once.
EatOption withXiahuo(int a, int b, int c, std::vector<EatOption> next) {
    return {{a, b, c}, std::move(next)};
}

class ChiChooserTest : public RoundTestBed {
protected:
    // A failed assertion here keeps the test body from running, so every test can count on a table
    // being up.
    void SetUp() override {
        phz::PHZWatcher::dispatch("room.init", {{"room", room_records::twoSeats()}});
        ASSERT_TRUE(waitForTable());
    }
    struct Report {
        int event = -1;
        std::vector<int> cards;
    };
    // The chooser on screen with these options for the card 7.
    EatCardLv1* open(std::vector<EatOption> options) {
        // The options are moved on into the panel, hence the mutable lambda; it can fill one panel
        // only.
        PanelManager::getInstance().createPanel(EatCardLv1::MODULE_PATH, [this, options = std::move(options)](
                                                                             BasePanel& p) mutable {
            // The cast to a reference throws if the panel created is of another type. The report
            // callback writes into the fixture, which outlives the chooser's use in a test.
            dynamic_cast<EatCardLv1&>(p).init(std::move(options), 7, [this](int event, const std::vector<int>& cards) {
                reports.push_back({event, cards});
            });
        });
        // Loaded in the background: under load its pictures may take many frames to arrive.
        const bool shown = hd_.pumpUntil([] { return chooser() && chooser()->getCard() != 0; }, 1.f / 60);
        // Null means the chooser did not come up in time, so callers assert on the result before
        // using it.
        return shown ? chooser() : nullptr;
    }
    // A panel that is closing counts as gone, so a test can expect null right after the tap that
    // closes it, even while the manager still holds it.
    static EatCardLv1* chooser() {
        auto* p = dynamic_cast<EatCardLv1*>(PanelManager::getInstance().getPanel(EatCardLv1::CLS_NAME));
        return p && !p->isClosing() ? p : nullptr;
    }
    // A null node fails here but only leaves this helper; the test itself goes on. The frame after
    // the tap takes no time, so taps alone never use up the time in which quick taps are counted.
    void tap(eng::Node* n) {
        ASSERT_NE(n, nullptr);
        hd_.tap(eng::test::HeadlessDirector::centreOf(*n));
        hd_.stepFrames(1, 0.f);
    }
    // A tap in the screen's bottom left corner, away from the chooser.
    void tapOutside() {
        hd_.tap({20, 20});
        hd_.stepFrames(1, 0.f);
    }
    // One number per option on the level shown, its middle card: {7, 17, 17} and {7, 2, 10} give
    // {17, 2}.
    static std::vector<int> top(const EatCardLv1& c) {
        std::vector<int> out;
        for (const EatOption& o : c.levelShown()) out.push_back(o.eat[1]);
        return out;
    }
    // Collects over every chooser a test opens, in the order reported.
    std::vector<Report> reports;
};

TEST_F(ChiChooserTest, ASingleTripleIsOneColumnWithTheOfferedCardOnTopAndSendsAtOnce) {
    // The offered 7 stands in the middle of the list, so the column has to reorder the triple to
    // show it on top, while the report below keeps 8, 7, 9.
    EatCardLv1* c = open({leaf(8, 7, 9)});
    ASSERT_NE(c, nullptr);
    eng::Node* column = c->optionColumn(0);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(c->optionColumn(1), nullptr);
    // The offered card leads the triple: it is the top card and the only marked one.
    const phz::EatCard* topCard = nullptr;
    int marked = 0;
    for (const auto& child : column->getChildren()) {
        auto* card = dynamic_cast<const phz::EatCard*>(child.get());
        if (!card) continue;
        if (!topCard || card->getPositionY() > topCard->getPositionY()) topCard = card;
        marked += card->getChildByName(phz::EatCard::NOT_EDGE_MASK) != nullptr;
    }
    ASSERT_NE(topCard, nullptr);
    EXPECT_EQ(topCard->getCardVal(), 7);
    EXPECT_EQ(marked, 1);
    EXPECT_NE(topCard->getChildByName(phz::EatCard::NOT_EDGE_MASK), nullptr);

    tap(column);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, EatCardLv1::SELECT);
    EXPECT_EQ(reports[0].cards, (std::vector<int>{8, 7, 9}));
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(ChiChooserTest, TwoLevelsPickedGiveSixCardsAndTheChainGoesBackOneLevel) {
    EatCardLv1* c = open({withXiahuo(7, 8, 9, {leaf(7, 17, 17), leaf(7, 2, 10)}), leaf(7, 6, 8)});
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->optionColumn(0)->getChildByName("marker"), nullptr) << "the triple that needs more bounces";
    EXPECT_EQ(c->optionColumn(1)->getChildByName("marker"), nullptr);
    tap(c->optionColumn(0));
    EXPECT_EQ(top(*c), (std::vector<int>{17, 2}));
    EXPECT_EQ(c->chain().size(), 1u);
    // The stack counts the first level too, so it is one deeper than the chain of picks.
    EXPECT_EQ(c->stackDepth(), 2u);
    ASSERT_NE(c->chainColumn(0), nullptr);
    hd_.stepFrames(1);
    shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "table", "chi_chooser_level2");

    tap(c->chainColumn(0));
    EXPECT_EQ(top(*c), (std::vector<int>{8, 6})) << "back on the first level";
    EXPECT_TRUE(c->chain().empty());
    EXPECT_EQ(c->stackDepth(), 1u);
    EXPECT_EQ(c->chainColumn(0), nullptr);

    tap(c->optionColumn(0));
    // This column belongs to the second level, which the tap before has just drawn. The first pick
    // was undone earlier, so the report holds 3 + 3 cards and not nine.
    tap(c->optionColumn(1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, EatCardLv1::SELECT);
    EXPECT_EQ(reports[0].cards, (std::vector<int>{7, 8, 9, 7, 2, 10}));
}

TEST_F(ChiChooserTest, ASingleTripleWithAGiveDownOpensOnTheNextLevelAndOnlyCloseLeavesIt) {
    const std::vector<EatOption> options = {withXiahuo(7, 8, 9, {leaf(7, 17, 17), leaf(7, 2, 10)})};
    EatCardLv1* c = open(options);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(top(*c), (std::vector<int>{17, 2}));
    // No tap was needed: the only triple went into the chain by itself.
    ASSERT_EQ(c->chain().size(), 1u);
    EXPECT_NE(c->chainColumn(0), nullptr);
    ASSERT_NE(c->layout()->getChildByPath("EatCardNode/level"), nullptr) << "the level label follows the chain";

    // Going back redraws the skipped level, which steps on again: the same level, once more.
    tap(c->chainColumn(0));
    EXPECT_EQ(top(*c), (std::vector<int>{17, 2}));
    EXPECT_EQ(c->chain().size(), 1u);
    tapOutside();
    EXPECT_EQ(top(*c), (std::vector<int>{17, 2}));
    EXPECT_TRUE(reports.empty());

    // Six quick taps outside close it; the one above was the first.
    for (int i = 0; i < 4; ++i) tapOutside();
    // That makes 1 + 4 = 5 taps outside. The tap on the chain column does not count, or the
    // chooser would be gone by now.
    ASSERT_NE(chooser(), nullptr);
    tapOutside();
    EXPECT_EQ(chooser(), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, EatCardLv1::CLOSE);
    EXPECT_TRUE(reports[0].cards.empty());

    // The close button is the other way out.
    c = open(options);
    ASSERT_NE(c, nullptr);
    tap(c->layout()->getChildByName("BtnClose"));
    EXPECT_EQ(reports.back().event, EatCardLv1::CLOSE);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(ChiChooserTest, TapsOutsideSpreadOverMoreThanThreeSecondsDoNotAddUp) {
    EatCardLv1* c = open({withXiahuo(7, 8, 9, {leaf(7, 17, 17), leaf(7, 2, 10)})});
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 5; ++i) tapOutside();
    EXPECT_EQ(c->tapCount(), 5);
    // Just past three seconds, so the count falls back to 0. Without that, the first of the next
    // five taps would be the sixth and close it.
    advance(3.1);
    EXPECT_EQ(c->tapCount(), 0);
    for (int i = 0; i < 5; ++i) tapOutside();
    ASSERT_NE(chooser(), nullptr) << "five taps since the count began again";
    tapOutside();
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(ChiChooserTest, ATapOutsideOnTheFirstLevelOrNoOptionsClosesWithClose) {
    for (std::vector<EatOption> options :
         {std::vector<EatOption>{leaf(7, 8, 9), leaf(7, 6, 8)}, std::vector<EatOption>{}}) {
        // Both rounds share the fixture, so the first one's report must go before the second is
        // counted.
        reports.clear();
        // Passed as a copy, because the checks below still read the list.
        EatCardLv1* c = open(options);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->optionColumn(0) != nullptr, !options.empty());
        // One tap is enough here, against six when a level was stepped over: there is no pick to
        // undo.
        tapOutside();
        ASSERT_EQ(reports.size(), 1u) << options.size();
        EXPECT_EQ(reports[0].event, EatCardLv1::CLOSE);
        EXPECT_EQ(chooser(), nullptr);
    }
}

TEST_F(ChiChooserTest, ClosedByThePanelManagerItReportsNothing) {
    ASSERT_NE(open({leaf(7, 8, 9)}), nullptr);
    PanelManager::getInstance().closePanel(EatCardLv1::CLS_NAME);
    // Gives the closing some frames to run, so a report sent late would be seen as well.
    hd_.stepFrames(2, 0.f);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
