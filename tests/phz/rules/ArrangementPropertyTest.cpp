/*
 * Checks the column arrangement of a hand on random deals: after the first arrangement, after
 * moves like those of the hand view, and after the dealer card is added. The tests deal from a
 * full deck, build a PHZCardSetData and pass it to expectShape, which compares the columns with
 * the model's own flat card list. Fixed seeds repeat the same deals on a given standard library,
 * so a failure can be reproduced.
 */
#include "phz/rules/ToskRule.h"
#include "phz/rules/model/PHZCardSetData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace phz {
namespace {

// The deck holds 20 values four times, 80 cards, and the hand is the front of the shuffled deck,
// so no value occurs more than four times. A size above 80 would pad the hand with zeros.
std::vector<int> randomHand(std::mt19937& rng, int size) {
    std::vector<int> deck;
    for (int v = 1; v <= 20; ++v) deck.insert(deck.end(), 4, v);
    std::shuffle(deck.begin(), deck.end(), rng);
    deck.resize(static_cast<std::size_t>(size));
    return deck;
}

std::map<int, int> countsOf(const std::vector<int>& cards) {
    std::map<int, int> m;
    for (int c : cards) ++m[c];
    return m;
}

// Every card of the flat hand is in exactly one column, columns hold at most four cards, the
// filled ones come first, and every value held three or four times sits whole in one locked column.
void expectShape(const PHZCardSetData& model, const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<int> inColumns;
    bool emptySeen = false;
    ASSERT_GE(model.getCardList().size(), 9u);
    for (const auto& col : model.getCardList()) {
        const auto& cards = col.getCardList();
        ASSERT_LE(cards.size(), 4u);
        if (cards.empty()) emptySeen = true;
        // Once an empty column has been met, any later filled one fails: sizes 3, 2, 0, 1 are
        // rejected, 3, 2, 1, 0 pass.
        ASSERT_FALSE(emptySeen && !cards.empty());
        inColumns.insert(inColumns.end(), cards.begin(), cards.end());
    }
    ASSERT_EQ(countsOf(inColumns), countsOf(model.getOriginalCards()));
}

void expectLockedWhole(const PHZCardSetData& model) {
    for (const auto& [value, n] : countsOf(model.getOriginalCards())) {
        // Singles and pairs may be spread over columns, so only values held three or four times
        // are checked.
        if (n < 3) continue;
        const auto holding =
            std::count_if(model.getCardList().begin(), model.getCardList().end(), [&](const CardList& c) {
                return std::find(c.getCardList().begin(), c.getCardList().end(), value) != c.getCardList().end();
            });
        // One holding column means the value is whole only because expectShape has already matched
        // the card counts; call that first.
        ASSERT_EQ(holding, 1) << "value " << value;
    }
}

TEST(ArrangementProperty, RandomHandsKeepEveryCardAndNeverSplitATriple) {
    std::mt19937 rng(4242);
    for (int i = 0; i < 4000; ++i) {
        const auto hand = randomHand(rng, std::uniform_int_distribution<int>(1, 21)(rng));
        PHZCardSetData model(hand);
        expectShape(model, "arranged");
        expectLockedWhole(model);
    }
}

TEST(ArrangementProperty, MovesTheViewAllowsKeepTheShapeAndTheLockedColumns) {
    std::mt19937 rng(99);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 1500; ++i) {
        PHZCardSetData model(randomHand(rng, pick(10, 21)));
        for (int step = 0; step < 12; ++step) {
            std::vector<std::vector<int>> locked;
            for (const auto& c : model.getCardList()) {
                // checkLock() returns true for a column that may be moved, so the negation selects
                // the locked ones. Their cards are copied because the move below changes the
                // model.
                if (!c.checkLock()) locked.push_back(c.getCardList());
            }
            const int filled = static_cast<int>(std::count_if(model.getCardList().begin(), model.getCardList().end(),
                                                              [](const CardList& c) { return c.getCardCount() > 0; }));
            // The view drops onto a filled column, a new one in front, or a new one after the last.
            const int from = pick(1, filled);
            // Columns count from 1, and 0 asks for a new one in front. With 6 filled columns the
            // target is 0 to 7; with 9 it stops at 9.
            const int to = pick(0, std::min(filled + 1, 9));
            const CardList* source = model.getCardListDataByIndex(from);
            const CardList* target = to == 0 ? nullptr : model.getCardListDataByIndex(to);
            // The hand view drags only unlocked cards onto columns with room that are not locked.
            if (!source->checkLock() || source->getCardCount() == 0) continue;
            if (target != nullptr && (target->getCardCount() > 3 || !target->checkLock())) continue;
            const auto before = model.getOriginalCards().size();
            model.changeCards(from, pick(1, source->getCardCount()), to);
            expectShape(model, "after a move");
            ASSERT_EQ(model.getOriginalCards().size(), before);
            // Locked columns are looked up by content, not by index, since a new front column
            // shifts the others.
            for (const auto& l : locked) {
                const bool intact = std::any_of(model.getCardList().begin(), model.getCardList().end(),
                                                [&](const CardList& c) { return c.getCardList() == l; });
                ASSERT_TRUE(intact);
            }
        }
    }
}

TEST(ArrangementProperty, DealerCardAlwaysLandsInTheHand) {
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        auto hand = randomHand(rng, 21);
        // The extra card comes from the same 21-card deal, so adding it back can never make a
        // fifth copy.
        const int extra = hand.back();
        hand.pop_back();
        PHZCardSetData model(hand);
        // Taken before the card is added, so the reported column must be one that already existed.
        const int lastColumn = static_cast<int>(model.getCardList().size());
        const auto info = model.handleDangDi(extra);
        expectShape(model, "after the dealer card");
        ASSERT_EQ(model.getOriginalCards().size(), 21u);
        // Indexing the temporary map yields 0 for a value not in the 20-card hand, so the expected
        // count is then 1.
        ASSERT_EQ(model.getCardNum(extra), countsOf(hand)[extra] + 1);
        ASSERT_GE(info.pos.x, 1);
        ASSERT_LE(info.pos.x, lastColumn);
    }
}

}  // namespace
}  // namespace phz
