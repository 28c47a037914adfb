#pragma once

#include <string>
#include <vector>

namespace phz {

// One hand column or one desk group: its cards in display order, its kind and, for a desk
// group, the decision that made it and the hu-xi it earns.
class CardList {
public:
    explicit CardList(std::vector<int> cards = {}, bool keepOrder = false);

    void resetData(std::vector<int> cards, bool keepOrder = false);

    const std::vector<int>& getCardList() const { return cards_; }
    int getCardCount() const { return static_cast<int>(cards_.size()); }
    int getCardType() const { return kind_; }

    void setActionType(int decisionType);
    int getActionType() const { return actionType_; }
    int getCardHuCount() const { return huXi_; }

    // First index at or after `from` (1-based) holding the value; -1 when none.
    int findCard(int value, int from = 1) const;
    // Refused (false) when the list already holds four cards.
    bool insertCard(int value, bool atFront);
    // 1-based; returns the removed card, 0 when there is no such index.
    int removeCardByIndex(int index);
    // Removes one card per requested value that this list holds and takes each satisfied value
    // off the request, leaving there what this list could not supply.
    void removeCards(std::vector<int>& request);

    bool checkLock() const;
    bool checkCanInsert() const;
    bool checkIsIllegal() const;

    // Puts the cards in column order in place.
    void sortColumn();
    // Logs the index, a colon and the cards.
    void format(int index) const;

private:
    void refreshKind();

    std::vector<int> cards_;
    int kind_ = 0;
    int actionType_ = -1;
    int huXi_ = 0;
};

}  // namespace phz
