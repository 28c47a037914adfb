// The own hand: where its cards stand, the drop column, and dragging by injected touches on a
// headless table, including a touch the system takes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/views/card/HandCard.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace phz {
namespace {

using Columns = std::vector<std::vector<int>>;

class HandCardsLayoutTest : public ::testing::Test {
protected:
    explicit HandCardsLayoutTest(int w = 1334, int h = 750) : hd_(w, h, 1334.f) {
        ResManager::getInstance().addResMap("phz.TextureMap");
        auto view = std::make_unique<HandCardsLayout>();
        view->setModelSource([this] { return &model_; });
        view->setPosition(hd_.director().getVisibleSize().width / 2, -HandCardsLayout::kBelowBottom);
        hand_ = &hd_.scene().addChild(std::move(view), 1);
    }
    void deal(const Columns& cols) {
        model_.updateCardSet(cols);
        hand_->createCards(false);
        hand_->setEnableTouchCard(true);
    }
    // The model's columns, without the empty ones.
    Columns modelColumns() const {
        Columns out;
        for (const auto& c : model_.getCardList()) {
            if (c.getCardCount() > 0) out.push_back(c.getCardList());
        }
        return out;
    }
    Columns viewColumns() const {
        Columns out;
        for (const auto& col : hand_->getCardSet()) {
            out.emplace_back();
            for (const HandCard* c : col) out.back().push_back(c->getCardVal());
        }
        return out;
    }
    // The world point of a card's face centre.
    eng::Vec2 at(int c, int r) const {
        const HandCard* card = hand_->getCardSet()[c - 1][r - 1];
        return card->getParent()->convertToWorldSpace(card->getPosition());
    }
    // World x of hand-space x.
    float worldX(float x) const { return hand_->getPositionX() + x; }
    void touch(eng::TouchPhase phase, eng::Vec2 p) { hd_.director().dispatchTouch(phase, 0, p); }
    void drag(eng::Vec2 from, eng::Vec2 to) {
        touch(eng::TouchPhase::Began, from);
        touch(eng::TouchPhase::Moved, to);
        touch(eng::TouchPhase::Ended, to);
        hd_.advance(0.5);
    }
    float lineY() { return hd_.director().getVisibleSize().height / 2; }

    eng::test::HeadlessDirector hd_;
    PHZCardSetData model_;
    HandCardsLayout* hand_ = nullptr;
};

TEST_F(HandCardsLayoutTest, CardsStandByColumnAndRow) {
    // Columns, then per card (column, row, x, y, drawing order).
    struct Case {
        Columns cols;
        float edge;
        std::vector<std::tuple<int, int, float, float, int>> cards;
    };
    const std::vector<Case> cases = {
        {{{1, 2, 3}, {4, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12}, {13, 13}, {14, 15}},
         315,
         {{1, 1, -270, 270, 11},
          {1, 2, -270, 180, 12},
          {1, 3, -270, 90, 13},
          {2, 2, -180, 90, 22},
          {7, 1, 270, 180, 71}}},
        {{{3, 3, 3}, {9}}, 90, {{1, 1, -45, 270, 11}, {1, 3, -45, 90, 13}, {2, 1, 45, 90, 21}}},
        {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}, {19, 20}, {1, 1}, {2, 2}},
         405,
         {{1, 1, -360, 270, 11}, {9, 2, 360, 90, 92}}},
    };
    for (const Case& c : cases) {
        deal(c.cols);
        EXPECT_FLOAT_EQ(hand_->getMinWidth(), -c.edge);
        EXPECT_FLOAT_EQ(hand_->getMaxWidth(), c.edge);
        EXPECT_EQ(viewColumns(), modelColumns());
        for (auto [col, row, x, y, z] : c.cards) {
            const HandCard* card = hand_->getCardSet()[col - 1][row - 1];
            EXPECT_FLOAT_EQ(card->getPositionX(), x) << col << "," << row;
            EXPECT_FLOAT_EQ(card->getPositionY(), y) << col << "," << row;
            EXPECT_EQ(card->getLocalZOrder(), z) << col << "," << row;
            EXPECT_EQ(card->slot().group, col);
            EXPECT_EQ(card->slot().index, row);
        }
    }
    // Three equal cards lock their column after every layout pass; others stay free.
    deal({{3, 3, 3}, {9}});
    EXPECT_TRUE(hand_->getCardSet()[0][0]->getIsLock());
    EXPECT_FALSE(hand_->getCardSet()[1][0]->getIsLock());
}

TEST_F(HandCardsLayoutTest, RebuildsReuseThePooledCards) {
    deal({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}, {19, 20}});
    std::vector<const HandCard*> first;
    for (const auto& col : hand_->getCardSet()) first.insert(first.end(), col.begin(), col.end());
    deal({{1, 2, 3}, {4, 5}});
    EXPECT_EQ(hand_->poolSize(), 15u);
    deal({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}, {19, 20}});
    EXPECT_EQ(hand_->poolSize(), 0u);
    for (const auto& col : hand_->getCardSet()) {
        for (const HandCard* c : col) EXPECT_NE(std::find(first.begin(), first.end(), c), first.end());
    }
}

TEST_F(HandCardsLayoutTest, DropColumnFollowsTheFinger) {
    struct Case {
        int columns;
        float x;
        int expected;
    };
    const std::vector<Case> cases = {
        {5, -300, 0}, {5, 300, 6},  {5, -225, 0}, {5, -224, 1}, {5, 0, 3},
        {5, 225, 5},  {9, -500, 1}, {9, 500, 9},  {9, -405, 0}, {9, 404, 9},
    };
    const Columns five = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 12, 13}, {14, 15}};
    const Columns nine = {{1, 2, 3},    {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15},
                          {16, 17, 18}, {19, 20},  {1, 1},    {2, 2}};
    for (const Case& c : cases) {
        deal(c.columns == 5 ? five : nine);
        EXPECT_EQ(hand_->getSwitchIndex(c.x), c.expected) << c.columns << " columns, x " << c.x;
    }
}

TEST_F(HandCardsLayoutTest, TingWeightsGiveTheirTags) {
    namespace T = enums::TING_STATUS;
    const std::vector<std::pair<int, int>> cases = {
        {203, T::JIAN}, {200, T::DA}, {3, T::DUO}, {0, T::NORMAL}, {-1, T::NOTHING}};
    for (auto [weight, status] : cases) EXPECT_EQ(HandCardsLayout::tingStatusOfWeight(weight), status) << weight;
}

TEST_F(HandCardsLayoutTest, DragIntoANewColumnMovesTheCard) {
    deal({{3, 2, 1}, {6, 5, 4}, {8, 7}});
    drag(at(1, 1), {worldX(200), 150});
    EXPECT_EQ(modelColumns(), (Columns{{2, 1}, {6, 5, 4}, {8, 7}, {3}}));
    EXPECT_EQ(viewColumns(), modelColumns());
    EXPECT_FALSE(hand_->getTouchCard()->isVisible());
    EXPECT_EQ(hand_->getCardSet()[3][0]->getOpacity(), 255);
    EXPECT_FLOAT_EQ(hand_->getCardSet()[3][0]->getPositionX(), 135);
}

TEST_F(HandCardsLayoutTest, RefusedDropsLeaveTheHand) {
    const Columns cols = {{5, 5, 5}, {6, 5, 4}, {8, 7}};
    struct Case {
        const char* what;
        eng::Vec2 from;
        float toX;
    };
    deal(cols);
    const std::vector<Case> cases = {
        {"onto three equal cards", at(3, 1), worldX(-100)},
        {"out of a locked column", at(1, 1), worldX(100)},
    };
    for (const Case& c : cases) {
        deal(cols);
        drag(c.from, {c.toX, 150});
        EXPECT_EQ(modelColumns(), cols) << c.what;
        EXPECT_EQ(viewColumns(), cols) << c.what;
        for (const auto& col : hand_->getCardSet()) {
            for (const HandCard* card : col) EXPECT_EQ(card->face().getOpacity(), 255) << c.what;
        }
    }
    // A full column takes no card either.
    const Columns full = {{4, 3, 2, 1}, {7, 6}};
    deal(full);
    const Columns dealt = modelColumns();
    drag(at(2, 1), {worldX(-45), 150});
    EXPECT_EQ(modelColumns(), dealt);
    EXPECT_EQ(viewColumns(), dealt);
}

TEST_F(HandCardsLayoutTest, AboveTheLineAPlayIsAskedOnlyOnTheTurn) {
    std::vector<bool> crossings;
    EventUtils::registeEventListener("test", eventIdx::EVENT_RELEASE_PLAYCARD, [&](Json& e) {
        const Json& d = e.contains("data") ? e["data"] : e;
        crossings.push_back(d.value("isReleasePlayCard", false));
    });
    const Columns cols = {{3, 2, 1}, {6, 5, 4}, {8, 7}};
    // Not the player's turn: the card goes to the column under the finger, no line is told.
    deal(cols);
    drag(at(1, 1), {worldX(30), lineY() + 100});
    EXPECT_EQ(modelColumns(), (Columns{{2, 1}, {3, 6, 5, 4}, {8, 7}}));
    EXPECT_EQ(viewColumns(), modelColumns());
    EXPECT_TRUE(crossings.empty());
    EXPECT_EQ(hand_->getSelCard(), nullptr);

    // The player's turn: the card is sent, stays in the hand, locked, and the crossing told once.
    deal(cols);
    hand_->setEnablePlayCard(true);
    const HandCard* card = hand_->getCardSet()[2][0];
    touch(eng::TouchPhase::Began, at(3, 1));
    touch(eng::TouchPhase::Moved, {worldX(100), lineY() + 50});
    touch(eng::TouchPhase::Moved, {worldX(100), lineY() + 80});
    touch(eng::TouchPhase::Ended, {worldX(100), lineY() + 80});
    EXPECT_EQ(crossings, std::vector<bool>{true});
    EXPECT_EQ(hand_->getSelCard(), card);
    EXPECT_TRUE(card->getIsLock());
    EXPECT_EQ(modelColumns(), cols);

    // A play of another value arrives: that card flies out, and the one sent is free again.
    bool shown = false;
    hand_->playCard(7, {600, 500}, [&] { shown = true; });
    hd_.advance(0.3);
    EXPECT_TRUE(shown);
    EXPECT_EQ(modelColumns(), (Columns{{3, 2, 1}, {6, 5, 4}, {8}}));
    EXPECT_EQ(viewColumns(), modelColumns());
    EXPECT_FALSE(hand_->getCardSet()[2][0]->getIsLock());
    EventUtils::removeAllListeners("test");
}

TEST_F(HandCardsLayoutTest, ACancelledTouchEndsTheDrag) {
    const Columns cols = {{3, 2, 1}, {6, 5, 4}, {8, 7}};
    deal(cols);
    touch(eng::TouchPhase::Began, at(1, 1));
    touch(eng::TouchPhase::Moved, {worldX(200), 150});
    ASSERT_TRUE(hand_->getTouchCard()->isVisible());
    // What losing the window's focus does to every claimed touch.
    hd_.director().getTouchDispatcher().cancelAll();
    EXPECT_FALSE(hand_->getTouchCard()->isVisible());
    EXPECT_EQ(modelColumns(), cols);
    EXPECT_EQ(hand_->getCardSet()[0][0]->face().getOpacity(), 255);
    EXPECT_FLOAT_EQ(hand_->getCardSet()[0][0]->getPositionY(), 270);
    // A new touch is taken again.
    drag(at(1, 1), {worldX(200), 150});
    EXPECT_EQ(modelColumns(), (Columns{{2, 1}, {6, 5, 4}, {8, 7}, {3}}));
}

// A chi's cards still flying, the model already without them: a layout pass then (what closing
// the ting panel at a touch's end runs) hands the held card back to the pool. The drag ends as
// a cancelled one instead of leaving its copy up to block every later touch.
TEST_F(HandCardsLayoutTest, ADragWhoseCardALayoutPassTookEndsAsCancelled) {
    deal({{1, 2, 3}, {4, 5, 6}, {7, 8}});
    hand_->handCardsFlyToPos({1, 2, 3}, {100, 600});
    touch(eng::TouchPhase::Began, at(3, 1));
    touch(eng::TouchPhase::Moved, {worldX(200), 150});
    hand_->lihgtTingCard(false);
    touch(eng::TouchPhase::Ended, {worldX(200), 150});
    EXPECT_FALSE(hand_->getTouchCard()->isVisible());
    hd_.advance(0.5);
    EXPECT_EQ(viewColumns(), modelColumns());
    // The hand takes touches again.
    drag(at(1, 1), {worldX(200), 150});
    EXPECT_EQ(modelColumns(), (Columns{{5, 4}, {8, 7}, {6}}));
}

TEST_F(HandCardsLayoutTest, ASecondTouchDuringADragTakesNothing) {
    deal({{3, 2, 1}, {6, 5, 4}});
    touch(eng::TouchPhase::Began, at(1, 1));
    EXPECT_FALSE(hd_.director().getTouchDispatcher().hasClaim(1) ||
                 (hd_.director().dispatchTouch(eng::TouchPhase::Began, 1, at(2, 1)),
                  hd_.director().getTouchDispatcher().hasClaim(1)));
    EXPECT_EQ(hand_->getTouchCard()->getCardVal(), 3);
}

TEST_F(HandCardsLayoutTest, TheDealFadesColumnsInFromTheLeft) {
    model_.updateCardSet({{1, 2, 3}, {4, 5, 6}, {7, 8}});
    hand_->createCards(true);
    auto opacity = [&](int c, int r) { return hand_->getCardSet()[c - 1][r - 1]->getOpacity(); };
    hd_.advance(0.18);
    EXPECT_EQ(opacity(1, 3), 0);
    hd_.advance(0.07);  // 0.25 s: the first column's bottom card is fading in, its top card not yet
    EXPECT_GT(opacity(1, 3), 0);
    EXPECT_EQ(opacity(1, 1), 0);
    EXPECT_FALSE(hand_->isTouchEnabled());
    hd_.advance(0.85);  // 1.10 s
    EXPECT_EQ(opacity(3, 1), 255);
    EXPECT_FALSE(hand_->isTouchEnabled());
    hd_.advance(0.1);  // past 1.15 s
    EXPECT_TRUE(hand_->isTouchEnabled());
}

TEST_F(HandCardsLayoutTest, CardsLeavingForTheDeskVanishAndTheRestClosesUp) {
    deal({{1, 2, 3}, {4, 5, 6}, {7, 8}});
    std::vector<HandCard*> leaving(hand_->getCardSet()[1].begin(), hand_->getCardSet()[1].end());
    hand_->handCardsFlyToPos({4, 5, 6}, {100, 600});
    for (const HandCard* c : leaving) EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(modelColumns(), (Columns{{3, 2, 1}, {8, 7}}));
    hd_.advance(0.15);  // still flying: the view keeps its three columns
    EXPECT_EQ(hand_->getCardSet().size(), 3u);
    hd_.advance(0.3);
    EXPECT_EQ(viewColumns(), modelColumns());
    EXPECT_FLOAT_EQ(hand_->getCardSet()[1][0]->getPositionX(), 45);
    EXPECT_FLOAT_EQ(hand_->getMinWidth(), -90);

    // Values the hand does not hold take nothing, and the hand still closes up.
    hand_->handCardsFlyToPos({20}, {100, 600});
    hd_.advance(0.3);
    EXPECT_EQ(modelColumns(), (Columns{{3, 2, 1}, {8, 7}}));
    EXPECT_EQ(viewColumns(), modelColumns());
}

TEST_F(HandCardsLayoutTest, AChiAndItsExtraTripleLeaveTheHandTogether) {
    // The chi's triples come one right after another, the first still flying when the next
    // leaves: the view must send off the cards of each, not look them up by the model's
    // positions, which no longer hold the first triple.
    deal({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    std::vector<HandCard*> leaving;
    for (int c : {0, 1}) leaving.insert(leaving.end(), hand_->getCardSet()[c].begin(), hand_->getCardSet()[c].end());
    hand_->handCardsFlyToPos({1, 2, 3}, {100, 600});
    hand_->handCardsFlyToPos({4, 5, 6}, {100, 600});
    for (const HandCard* c : leaving) EXPECT_FALSE(c->isVisible()) << c->getCardVal();
    for (const HandCard* c : hand_->getCardSet()[2]) EXPECT_TRUE(c->isVisible()) << c->getCardVal();
    EXPECT_EQ(modelColumns(), (Columns{{9, 8, 7}}));
    hd_.advance(0.5);
    EXPECT_EQ(viewColumns(), modelColumns());
}

TEST_F(HandCardsLayoutTest, TheOwnWinningCardJoinsTheHandWithItsMask) {
    EXPECT_EQ(hand_->huCardAction(5), (eng::Vec2{0, 0}));  // no hand yet
    deal({{1, 2, 3}, {4, 5}});
    const eng::Vec2 top = hand_->getCardSet()[1][0]->getPosition();
    const eng::Vec2 to = hand_->huCardAction(5);
    EXPECT_FLOAT_EQ(to.x, worldX(top.x));
    EXPECT_FLOAT_EQ(to.y, hand_->getPositionY() + 180);
    // The round engine has put the winning card into the model by the time the delay ends.
    model_.updateCardSet({{1, 2, 3}, {4, 5, 5}});
    hd_.advance(0.25);
    EXPECT_EQ(viewColumns(), modelColumns());
    // Exactly one card wears the mask: the first 5, columns from the left, each from the top.
    std::vector<int> masked;
    for (const auto& col : hand_->getCardSet()) {
        for (const HandCard* c : col) {
            if (c->face().getChildByName(HandCard::HU_MASK)->isVisible()) masked.push_back(c->getCardVal());
        }
    }
    EXPECT_EQ(masked, std::vector<int>{5});
    const HandCard* first5 = nullptr;
    for (const auto& col : hand_->getCardSet()) {
        for (const HandCard* c : col) {
            if (!first5 && c->getCardVal() == 5) first5 = c;
        }
    }
    ASSERT_NE(first5, nullptr);
    EXPECT_TRUE(first5->face().getChildByName(HandCard::HU_MASK)->isVisible());

    // By a full last column the card stands one and a half steps to its right, at 90.
    deal({{1, 2, 3}, {4, 4, 5, 6}});
    const eng::Vec2 full = hand_->huCardAction(7);
    EXPECT_FLOAT_EQ(full.x, worldX(hand_->getCardSet()[1][0]->getPositionX() + 135));
    EXPECT_FLOAT_EQ(full.y, hand_->getPositionY() + 90);
}

TEST_F(HandCardsLayoutTest, TheDealersExtraCardWaitsHiddenUntilTheDangdiEnds) {
    deal({{1, 2, 3}, {4, 5, 6}, {7, 8}});
    const PHZCardSetData::DangDiInfo info = model_.handleDangDi(20);
    const eng::Vec2 to = hand_->createDangdiCard(info.card, info.pos.x, info.pos.y);
    EXPECT_FALSE(hand_->isTouchEnabled());
    const int filled = static_cast<int>(modelColumns().size());
    EXPECT_FLOAT_EQ(to.x, worldX(-45.f * filled + 90.f * (info.pos.x - 1) + 45));
    EXPECT_FLOAT_EQ(to.y, hand_->getPositionY() + 90.f * info.pos.y);
    const HandCard* extra = hand_->getCardSet()[info.pos.x - 1][info.pos.y - 1];
    EXPECT_FALSE(extra->isVisible());
    // No drag while it waits.
    touch(eng::TouchPhase::Began, at(1, 1));
    EXPECT_FALSE(hand_->getTouchCard()->isVisible());
    touch(eng::TouchPhase::Ended, at(1, 1));
    hand_->dangdiDone();
    EXPECT_TRUE(hand_->isTouchEnabled());
    EXPECT_EQ(viewColumns(), modelColumns());
    for (const auto& col : hand_->getCardSet()) {
        for (const HandCard* c : col) EXPECT_TRUE(c->isVisible());
    }
}

TEST_F(HandCardsLayoutTest, UnmarkingTakesTheTingMarksOffWithoutMovingCards) {
    namespace T = enums::TING_STATUS;
    deal({{1, 2, 3}, {4, 5, 6}});
    for (const auto& col : hand_->getCardSet()) {
        for (HandCard* c : col) {
            c->setTingTag(T::JIAN);
            c->setGray();
        }
    }
    // A card on its way out of the hand stays where it flies.
    HandCard* flying = hand_->getCardSet()[1][0];
    flying->setPosition(300, 400);
    hand_->unMarkTingCard();
    for (const auto& col : hand_->getCardSet()) {
        for (const HandCard* c : col) {
            EXPECT_EQ(c->getTingTag(), T::NOTHING);
            EXPECT_FALSE(c->isGray());
        }
    }
    EXPECT_FLOAT_EQ(flying->getPositionX(), 300);
}

TEST_F(HandCardsLayoutTest, TheDraggedCopyWearsItsSkirtOnlyWhileMoving) {
    deal({{3, 2, 1}, {6, 5, 4}});
    const HandCard* copy = hand_->getTouchCard();
    touch(eng::TouchPhase::Began, at(1, 1));
    EXPECT_TRUE(copy->skirt() == nullptr || !copy->skirt()->isVisible());
    touch(eng::TouchPhase::Moved, {worldX(100), 200});
    ASSERT_NE(copy->skirt(), nullptr);
    EXPECT_TRUE(copy->skirt()->isVisible());
    hand_->disableTouchCard();
    EXPECT_FALSE(copy->skirt()->isVisible());
    touch(eng::TouchPhase::Ended, {worldX(100), 200});
}

// Screens of a dealt hand at the three design sizes, kept for looking at.
class HandScreenTest : public HandCardsLayoutTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    HandScreenTest() : HandCardsLayoutTest(GetParam().first, GetParam().second) {}
};

TEST_P(HandScreenTest, DealtHandIsDrawn) {
    hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{30, 90, 60, 255}, 4000.f, 4000.f), -1);
    deal({{1, 2, 3}, {12, 17, 20}, {4, 4}, {5, 15}, {6, 7, 8}, {9, 10, 19}, {11, 11, 11}});
    const auto [w, h] = GetParam();
    hd_.stepFrames(2);
    shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "table",
                "hand_" + std::to_string(w) + "x" + std::to_string(h));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HandScreenTest,
                         ::testing::Values(std::pair{1334, 750}, std::pair{1334, 1000}, std::pair{1624, 750}));

}  // namespace
}  // namespace phz
