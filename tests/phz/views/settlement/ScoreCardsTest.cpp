// The score cards' details and count-up, and the seat card boxes' hu-xi numbers and width.
#include "SettlementBed.h"

#include "engine/draw/Label.h"
#include "phz/views/card/DeskCard.h"
#include "phz/views/settlement/CardColumnArea.h"
#include "phz/views/settlement/PHZResultCardBox.h"
#include "phz/views/settlement/PHZSettlementScores.h"
#include "phz/views/settlement/SettlementCardBox.h"

namespace {

using phz::PHZSettlementScores;

// Puts score cards and card boxes into a headless scene and reads their labels, visibility,
// positions and sizes back from the node tree. Each score card starts from a room whose base score
// goes into the game data, followed by a settlement record that lists a single player; the card is
// then built from that record and a guid. Counting labels are sampled frame by frame on the
// virtual clock. The box tests pass card columns and hu-xi counts straight in, and the popup is
// given its hand as JSON text.
class ScoreCardsTest : public SettlementBed {
protected:
    // A score card of 1001 for a round where its settle info is `info`, on a room of this base.
    PHZSettlementScores& card(const Json& info, int baseScore = 1, const std::string& guid = "1001") {
        // The base score reaches the card through the game data and not through the settlement, so
        // the room has to be processed before the card is built. The bounds -100 and 100 given to
        // the record are what the capped cases go past.
        Json room = room_records::threeSeats();
        room["baseScore"] = baseScore;
        game().processGameData(room, "1001", false);
        const Json settle = {{"agentInfo", {agent(guid, cards(Json::array(), Json::array()), info)}}};
        record_ = std::make_shared<phz::PHZSettlementData>(finishRoom(settle), Json::array({-100, 100}));
        auto view = std::make_unique<PHZSettlementScores>(record_, guid);
        return hd_.scene().addChild(std::move(view));
    }
    static eng::Label* label(const PHZSettlementScores& c, const char* path) {
        return dynamic_cast<eng::Label*>(c.layout()->getChildByPath(path));
    }
    // A path that leads to no node counts as not shown, so callers need no check of their own.
    static bool shown(const PHZSettlementScores& c, const char* path) {
        const eng::Node* n = c.layout()->getChildByPath(path);
        return n && n->isVisible();
    }
    // The texts the score label shows over a second, each once, from its first.
    std::vector<std::string> counted(const eng::Label& l) {
        // A text is added only when it differs from the one before, so a value that comes back
        // later is listed again. A frame is shorter than the 0.07 s between steps, so no step is
        // skipped, and seven texts take about half a second, well within the 60 frames.
        std::vector<std::string> out = {l.getString()};
        for (int i = 0; i < 60; ++i) {
            advance(1.0 / 60);
            if (out.back() != l.getString()) out.push_back(l.getString());
        }
        return out;
    }
};

TEST_F(ScoreCardsTest, DetailsListTheScoringItemsThreeToALine) {
    struct Case {
        const char* what;
        Json info;
        std::string text;
    };
    const std::string s7 = "       ";
    const Json two = {{{"name", "红胡"}, {"settlementScore", 4}}, {{"name", "黑胡"}, {"settlementScore", 2}}};
    // Every item ends in seven spaces and every third one also in a line break, even when nothing
    // follows, which is why the last case ends in "\n". A zimo of 0 is dropped here, although the
    // gold-table lines keep it. The dao item has two spaces where the others have a colon.
    const std::vector<Case> cases = {
        {"zishu in place of hushu", Json{{"ziShu", 12}}, "胡数:12" + s7},
        {"nothing at all", Json::object(), "胡数:0" + s7},
        {"zimo 0, chongtun and two patterns", Json{{"huShu", 18}, {"ziMo", 0}, {"chongTun", 3}, {"mingTangs", two}},
         "胡数:18" + s7 + "充囤:3" + s7 + "红胡:4" + s7 + "\n黑胡:2" + s7},
        {"dao as a numeral, a pattern without name left out", Json::parse(R"({"huShu": 21, "ziMo": 2, "dao": 2,
                         "mingTangs": [{"settlementScore": 9}, {"name": ""}]})"),
         "胡数:21" + s7 + "自摸:2" + s7 + "倒  二" + s7 + "\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(PHZSettlementScores::detailsText(c.info), c.text) << c.what;
}

TEST_F(ScoreCardsTest, ScoresCountUpInStepsOfSevenFortieths) {
    struct Case {
        double change;
        int base;
        const char* face;
        std::vector<std::string> texts;
    };
    // The change is multiplied by the base, so 15 on base 2 counts to 30. A step is 7/40 of the
    // total: 40 gives 7, 30 gives 5.25 and moves by 5, 3 gives 0.525 and moves by 1. The last step
    // is cut short to land on the total, as from 35 to 40. No change at all uses the lose face,
    // and only the win face writes a plus sign.
    const std::vector<Case> cases = {
        {40, 1, "Score/Win/ScoreWin", {"+0", "+7", "+14", "+21", "+28", "+35", "+40"}},
        {-40, 1, "Score/Lose/ScoreLose", {"0", "-7", "-14", "-21", "-28", "-35", "-40"}},
        {0, 1, "Score/Lose/ScoreLose", {"0"}},
        {15, 2, "Score/Win/ScoreWin", {"+0", "+5", "+10", "+15", "+20", "+25", "+30"}},
        {3, 1, "Score/Win/ScoreWin", {"+0", "+1", "+2", "+3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PHZSettlementScores& view = card({{"scoreChange", c.change}}, c.base);
        eng::Label* l = label(view, c.face);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->getParent()->isVisible());
        // The final text first, then the count from 0 every 0.07 s.
        std::vector<std::string> want = {c.texts.back()};
        // Only a repeat of the text just before is skipped. The final text therefore appears at
        // both ends, as in "+40", "+0", ... "+35", "+40", while a score of 0 leaves a single
        // entry.
        for (const std::string& t : c.texts)
            if (t != want.back()) want.push_back(t);
        EXPECT_EQ(counted(*l), want);
        view.removeFromParent();
    }
    EXPECT_EQ(PHZSettlementScores::countStep(40), 7);
    // The step has no sign even for a loss, and it does not drop to 0 for a small score, as the
    // count would then stand still.
    EXPECT_EQ(PHZSettlementScores::countStep(-5), 1);
}

TEST_F(ScoreCardsTest, FacesAndTagsFollowTheOutcome) {
    // Won by hu with a capped score: the win face with the cap and the hu tag.
    PHZSettlementScores& won = card({{"scoreChange", 120}, {"huShu", 30}, {"resultLabel", 1}});
    EXPECT_TRUE(shown(won, "Score/Win"));
    EXPECT_FALSE(shown(won, "Score/Lose"));
    EXPECT_TRUE(shown(won, "Score/Win/scoreLimit"));
    // The cap mark is placed from the measured width of the score text, so it moves with the
    // number of digits.
    EXPECT_FLOAT_EQ(won.layout()->getChildByPath("Score/Win/scoreLimit")->getPositionX(),
                    0.75f * label(won, "Score/Win/ScoreWin")->getContentSize().width);
    EXPECT_TRUE(shown(won, "Score/Win/HuTag"));
    EXPECT_FALSE(shown(won, "Score/Win/DeatilBg/goldLimitTag"));
    EXPECT_GE(won.layout()->getChildByPath("Score/Win/DeatilBg")->getContentSize().height, 40.f);
    won.removeFromParent();
    // Nothing won and capped below: the lose face, no cap to show; the pao tag only for 2.
    for (int result : {0, 2}) {
        PHZSettlementScores& lost = card({{"scoreChange", -150}, {"resultLabel", result}});
        EXPECT_TRUE(shown(lost, "Score/Lose"));
        EXPECT_FALSE(shown(lost, "Score/Win"));
        EXPECT_EQ(shown(lost, "Score/Lose/Pao"), result == 2);
        lost.removeFromParent();
    }
    // A player the settlement does not list: nothing at all.
    PHZSettlementScores& none = card({{"scoreChange", 5}}, 1, "1002");
    // This card is built only because card() leaves its record in record_. That record lists 1002
    // alone, so a card for 1003 finds no entry.
    hd_.scene().removeChild(none);
    PHZSettlementScores& other = hd_.scene().addChild(std::make_unique<PHZSettlementScores>(record_, "1003"));
    EXPECT_FALSE(shown(other, "Score/Win"));
    EXPECT_FALSE(shown(other, "Score/Lose"));
}

TEST_F(ScoreCardsTest, OnlyTheWinnersBoxCarriesHuXiNumbers) {
    const Json columns = {{1, 2, 3}, {4, 4}, {9}};
    // A count is either a plain number or an object with a huXi field. There are two counts for
    // three columns, so the last column reads "0".
    const Json counts = {6, {{"huXi", 3}}};
    for (bool winner : {false, true}) {
        auto box = std::make_unique<phz::SettlementCardBox>();
        // The winner flag is set before the cards are laid out, since it decides whether the
        // columns get their numbers.
        box->setIsWin(winner);
        phz::SettlementCardBox& b = hd_.scene().addChild(std::move(box));
        b.updateHandCard(columns, counts);
        std::vector<std::string> labels;
        for (const auto& child : b.layout()->getChildByPath("root/Bg/HandRoot")->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(child.get())) labels.push_back(l->getString());
        EXPECT_EQ(labels, (winner ? std::vector<std::string>{"6", "3", "0"} : std::vector<std::string>{}));
        ASSERT_EQ(b.getHandCards().size(), 6u);
        // The first card of a column stands on top.
        EXPECT_GT(b.getHandCards()[0]->getPositionY(), b.getHandCards()[2]->getPositionY());
        EXPECT_FLOAT_EQ(b.getContentSize().width, phz::SettlementCardBox::kMinWidth);
        // Wide enough groups widen the background past its least width.
        b.updateDeskCard(Json(std::vector<Json>(8, {7, 7, 7})), Json::array());
        // The sum is 578: eight desk groups and the three hand columns laid before, each 38 wide,
        // plus the fixed parts. The box measures both areas together, whichever of them was
        // updated.
        EXPECT_FLOAT_EQ(b.getContentSize().width, 110 + 8 * 38 + 10 + 3 * 38 + 10 + 30);
        // An absent list leaves the area as it was.
        b.updateDeskCard(Json(), Json());
        EXPECT_EQ(b.getDeskCards().size(), 24u);
        b.removeFromParent();
        advance(1.0 / 60);
    }
    // An entry that is neither a number nor an object counts as 0.
    EXPECT_EQ(phz::CardColumnArea::huXiAt(Json::array({1, "x"}), 1), 0);
}

TEST_F(ScoreCardsTest, RecordedHandPopupMarksTheFirstWinningCardOnly) {
    eng::Node& parent = hd_.scene().addChild(std::make_unique<eng::Node>());
    for (const char* broken : {"{broken", "", "[1, 2]"})
        EXPECT_EQ(phz::PHZResultCardBox::show(broken, parent), nullptr);
    // Text that does not decode and text that decodes to a list both end in nullptr, with nothing
    // attached to the parent.
    EXPECT_EQ(parent.getChildrenCount(), 0u);
    // The card 9 occurs four times, three of them in the hand and one on the desk, to show that
    // one mark is set and not one per match. The hu counts are filled in although the popup shows
    // no numbers.
    const Json hand = {
        {"handCards", {{3, 9}, {9, 9}}}, {"deskCards", {{9, 10, 11}}}, {"huCard", 9}, {"handCardHuCounts", {1, 2}}};
    phz::PHZResultCardBox* box = phz::PHZResultCardBox::show(hand.dump(), parent);
    ASSERT_NE(box, nullptr);
    advance(1.0 / 60);
    std::vector<int> marked;
    std::vector<int> values;
    eng::Node* root = box->layout()->getChildByName("layoutRoot");
    // The hand is walked before the desk, so the two lists run in reading order and the first 9 is
    // at index 1.
    for (const char* area : {"HandRoot", "DeskRoot"}) {
        for (const auto& column : root->getChildByName(area)->getChildren()) {
            EXPECT_EQ(dynamic_cast<eng::Label*>(column.get()), nullptr) << "no hu-xi labels";
            for (const auto& card : column->getChildren()) {
                auto* c = dynamic_cast<phz::DeskCard*>(card.get());
                if (!c) continue;
                values.push_back(c->getCardVal());
                marked.push_back(c->getChildByName("HuMask") != nullptr);
            }
        }
    }
    EXPECT_EQ(values, (std::vector<int>{3, 9, 9, 9, 9, 10, 11}));
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(root->getContentSize().width, phz::PHZResultCardBox::kMinWidth);
    EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
}

}  // namespace
