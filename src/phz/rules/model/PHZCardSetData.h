#pragma once

#include "phz/rules/model/CardList.h"
#include "phz/rules/model/EatCardSearch.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace phz {

// One player's cards at the table: the hand as a flat list and as the columns the player sees
// and rearranges, the groups laid on the desk with their hu-xi, and the discard row.
// Columns, indexes in a column and desk groups are numbered from 1, as the table views and
// the round controller address them.
class PHZCardSetData {
public:
    static constexpr int MAX_CARD_COUNT = 22;
    static constexpr int DI_CARD_COUNT = 21;
    static constexpr int CARD_COUNT = 20;
    // The number of hand columns a hand always has; a hand may hold more (see Columns below).
    static constexpr int SET_COUNT = 9;

    struct Pos {
        int x = 0;  // column
        int y = 0;  // index in the column
        bool operator==(const Pos&) const = default;
    };
    struct DangDiInfo {
        int card = 0;
        Pos pos;
    };
    using Counts = std::array<int, 21>;

    explicit PHZCardSetData(std::vector<int> cards = {});

    // Whole-hand changes.
    void updateCards(std::vector<int> cards);
    void updateCardSet(const std::vector<std::vector<int>>& groups);
    // Follows the server's hand: the cards it no longer holds leave (those, not any others), and a
    // hand holding cards the server does not is laid out afresh from the server's. True (and the
    // dirty flag set) when the hand changed.
    bool changeUpdateCards(const std::vector<int>& cards);
    void clear();

    // Columns. There are at least SET_COUNT columns, the filled ones first. The arrangement can
    // form ten groups (about 3% of 20-card and 13% of 21-card hands); every card is kept, so such a
    // hand holds a tenth column, and the own hand view lays out as many columns as there are. The
    // rules that speak of the ninth column mean the last one: the dealer's card of a hand with nine
    // groups or more goes to the last column, and a new column at the left needs the last one empty.
    const std::vector<CardList>& getCardList() const { return columns_; }
    const CardList* getCardListDataByIndex(int i) const;
    bool changeCards(int from, int index, int to);
    std::vector<Pos> findCardsPos(const std::vector<int>& cards) const;
    void removeCards(const std::vector<int>& cards);
    void removeCardsByPos(const std::vector<Pos>& positions);
    const std::vector<int>& getOriginalCards() const { return hand_; }
    int getCardNum(int value) const;
    bool isCardDirty();
    void debugFormat() const;

    // Desk groups and discards.
    void addShowCards(const std::vector<int>& cards, int decisionType);
    int findThreeCards(int value) const;
    void insertShowCard(int i, int value, int decisionType);
    void updateShowCard(int i, const std::vector<int>& cards, int decisionType);
    const std::vector<CardList>& getShowCardList() const { return desk_; }
    const CardList* getShowCardListByIndex(int i) const;
    const CardList* getLastShowCard() const;
    int getTotalHuCount() const { return totalHuXi_; }
    void discardCard(int value) { discards_.push_back(value); }
    const std::vector<int>& getDiscardList() const { return discards_; }

    // Chi options for an offered card; empty when it cannot be eaten.
    std::vector<EatOption> getEatCards(int value);
    std::vector<EatOption> findEatCards(int value) const;
    // The dealer's extra card into the hand: where the own hand view is to show it.
    DangDiInfo handleDangDi(int value);
    // The same insertion, answering the card lists of the columns as they stand afterwards (the
    // whole new order when the hand had to be re-arranged).
    std::vector<std::vector<int>> insertDangDiCard(int value);
    // Takes one card of the value back out of the rightmost column holding it; false when the
    // hand has none.
    bool removeDangdiCard(int value);

    // The groups of the last arrangement or updateCardSet, plus a column the dealer's card opened.
    const std::vector<std::vector<int>>& getCardSet() const { return arranged_; }

    // Ting marks of the hand: the first value becomes the best ting card, and each value maps to
    // how often the hand holds it. Absent until filled.
    void updateTingMap(const std::vector<int>& tingCards);
    const std::optional<std::map<int, int>>& getTingCardMap() const { return tingMap_; }
    std::optional<int> getJianCardVal() const { return bestTing_; }
    void cleanTingMap();

private:
    DangDiInfo placeDangDi(int value);
    void setColumns(const std::vector<std::vector<int>>& groups);
    void rebuildCounts();
    void rebuildTotal();
    void moveToEnd(std::size_t column);
    void removeFromHand(int value);
    CardList* column(int i);
    CardList* deskGroup(int i);

    std::vector<int> hand_;
    std::vector<std::vector<int>> arranged_;
    std::vector<CardList> columns_;
    std::vector<CardList> desk_;
    std::vector<int> discards_;
    Counts counts_{};
    int totalHuXi_ = 0;
    bool dirty_ = false;
    std::optional<std::map<int, int>> tingMap_;
    std::optional<int> bestTing_;
};

}  // namespace phz
