/*
 * Holds one group of cards and keeps its kind in step with them by calling refreshKind after each
 * change. The hu-xi is different: setActionType computes it from the cards present at that moment,
 * so a desk group needs that call again after its cards change. Card indexes are 1-based.
 */
#include "phz/rules/model/CardList.h"

#include "phz/rules/RuleLog.h"
#include "phz/rules/ToskRule.h"
#include "phz/rules/model/HandArrangement.h"

#include <algorithm>

namespace phz {

CardList::CardList(std::vector<int> cards, bool keepOrder) {
    resetData(std::move(cards), keepOrder);
}

void CardList::resetData(std::vector<int> cards, bool keepOrder) {
    cards_ = std::move(cards);
    if (!keepOrder) HandArrangement::columnOrder(cards_);
    actionType_ = -1;
    huXi_ = 0;
    refreshKind();
}

void CardList::setActionType(int decisionType) {
    actionType_ = decisionType;
    huXi_ = ToskRule::getCardsHuCount(cards_, decisionType);
}

int CardList::findCard(int value, int from) const {
    for (int i = std::max(from, 1); i <= getCardCount(); ++i) {
        if (cards_[static_cast<std::size_t>(i - 1)] == value) return i;
    }
    return -1;
}

bool CardList::insertCard(int value, bool atFront) {
    if (cards_.size() >= 4) return false;
    cards_.insert(atFront ? cards_.begin() : cards_.end(), value);
    refreshKind();
    return true;
}

int CardList::removeCardByIndex(int index) {
    if (index < 1 || index > getCardCount()) return 0;
    const auto it = cards_.begin() + (index - 1);
    const int card = *it;
    cards_.erase(it);
    refreshKind();
    return card;
}

// Working on the request itself lets a caller pass it from column to column: cards 3 3 5 and
// request 3 7 leave 3 5 here and 7 still to find.
void CardList::removeCards(std::vector<int>& request) {
    for (auto it = request.begin(); it != request.end();) {
        auto found = std::find(cards_.begin(), cards_.end(), *it);
        if (found == cards_.end()) {
            ++it;
            continue;
        }
        cards_.erase(found);
        it = request.erase(it);
    }
    refreshKind();
}

// True means the kind is below THREE, that is, the column is not locked.
bool CardList::checkLock() const {
    return kind_ < CARD_TYPE::THREE;
}

bool CardList::checkCanInsert() const {
    return cards_.size() < 4 && kind_ < CARD_TYPE::THREE;
}

bool CardList::checkIsIllegal() const {
    return ToskRule::isGroupIllegal(cards_);
}

// With four cards columnOrder moves the last one to the front instead of sorting, so a second call
// can change the order again.
void CardList::sortColumn() {
    HandArrangement::columnOrder(cards_);
    refreshKind();
}

void CardList::format(int index) const {
    if (!RuleLog::enabled()) return;
    std::string line = std::to_string(index) + ":";
    for (int c : cards_) line += std::to_string(c) + " ";
    RuleLog::print("PHZCardSetData", line);
}

void CardList::refreshKind() {
    kind_ = ToskRule::getCardType(cards_);
}

}  // namespace phz
