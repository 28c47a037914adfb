/*
 * Keeps a hand as a flat list, the same hand laid out in columns, and the groups on the desk.
 * hand_ and columns_ must hold the same cards, so operations that add or remove a hand card change
 * both; counts_ is derived from hand_ by rebuildCounts, and the hu-xi total from desk_ by
 * rebuildTotal. Column and desk indexes are 1-based at the interface. A column emptied by a move
 * or removal goes to the end, which renumbers the columns behind it.
 */
#include "phz/rules/model/PHZCardSetData.h"

#include "phz/rules/RuleLog.h"
#include "phz/rules/ToskRule.h"
#include "phz/rules/model/HandArrangement.h"

#include <algorithm>
#include <iterator>

namespace phz {
namespace {

constexpr const char* kTag = "PHZCardSetData";

bool validIndex(int i, std::size_t size) {
    return i >= 1 && static_cast<std::size_t>(i) <= size;
}

}  // namespace

PHZCardSetData::PHZCardSetData(std::vector<int> cards) {
    updateCards(std::move(cards));
}

// Discards the current layout and arranges the hand anew; the desk groups stay as they are.
void PHZCardSetData::updateCards(std::vector<int> cards) {
    hand_ = std::move(cards);
    const auto groups = HandArrangement::arrange(hand_);
    setColumns(groups);
    rebuildCounts();
    debugFormat();
}

// Here the caller's grouping is the source and hand_ is built from it, the reverse of updateCards.
void PHZCardSetData::updateCardSet(const std::vector<std::vector<int>>& groups) {
    setColumns(groups);
    hand_.clear();
    for (const auto& g : groups) hand_.insert(hand_.end(), g.begin(), g.end());
    rebuildCounts();
}

bool PHZCardSetData::changeUpdateCards(const std::vector<int>& cards) {
    std::vector<int> mine = hand_;
    std::vector<int> theirs = cards;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    std::vector<int> gone;
    std::vector<int> missing;
    // Both lists are sorted, as set_difference requires, and duplicates count: mine 3 3 5 against
    // theirs 3 5 8 gives gone 3 and missing 8.
    std::set_difference(mine.begin(), mine.end(), theirs.begin(), theirs.end(), std::back_inserter(gone));
    std::set_difference(theirs.begin(), theirs.end(), mine.begin(), mine.end(), std::back_inserter(missing));
    const bool changed = !gone.empty() || !missing.empty();
    // A new card forces a full arrangement; when cards have only gone, they are taken out of the
    // columns and the rest of the layout survives.
    if (!missing.empty()) {
        updateCards(cards);
    } else if (!gone.empty()) {
        removeCards(gone);
    }
    // Stays set until isCardDirty reads it, even if later calls find no change.
    dirty_ = dirty_ || changed;
    rebuildCounts();
    debugFormat();
    return changed;
}

void PHZCardSetData::clear() {
    desk_.clear();
    discards_.clear();
    rebuildTotal();
}

const CardList* PHZCardSetData::getCardListDataByIndex(int i) const {
    return validIndex(i, columns_.size()) ? &columns_[static_cast<std::size_t>(i - 1)] : nullptr;
}

CardList* PHZCardSetData::column(int i) {
    return validIndex(i, columns_.size()) ? &columns_[static_cast<std::size_t>(i - 1)] : nullptr;
}

bool PHZCardSetData::changeCards(int from, int index, int to) {
    if (to == 0) {
        // The last column, empty, becomes the new first one.
        const bool lastEmpty = !columns_.empty() && columns_.back().getCardCount() == 0;
        const int firstKind = columns_.empty() ? 0 : columns_.front().getCardType();
        if (!lastEmpty || (firstKind != CARD_TYPE::OHTER && firstKind != CARD_TYPE::TWO)) return false;
        // Checked before the rotation so that a refused move leaves the columns as they were.
        const CardList* source = column(from);
        if (source == nullptr || !validIndex(index, source->getCardList().size())) return false;
        std::rotate(columns_.begin(), columns_.end() - 1, columns_.end());
        to = 1;
        // The rotation shifted the other columns right by one: a move from 3 to 0 becomes one from
        // 4 to 1.
        ++from;
    }
    CardList* source = column(from);
    CardList* target = column(to);
    if (source == nullptr || target == nullptr || target->getCardCount() >= 4 ||
        !validIndex(index, source->getCardList().size())) {
        return false;
    }
    const int card = source->removeCardByIndex(index);
    // Appended at the end because columnOrder brings the last of four cards to the front.
    target->insertCard(card, false);
    source->sortColumn();
    target->sortColumn();
    // Must follow the last use of source and target, since the rotation changes which columns
    // these pointers refer to.
    if (source->getCardCount() == 0) moveToEnd(static_cast<std::size_t>(from - 1));
    debugFormat();
    return true;
}

std::vector<PHZCardSetData::Pos> PHZCardSetData::findCardsPos(const std::vector<int>& cards) const {
    std::vector<Pos> found;
    std::vector<int> request = cards;
    for (int x = static_cast<int>(columns_.size()); x >= 1 && !request.empty(); --x) {
        const CardList& col = columns_[static_cast<std::size_t>(x - 1)];
        // Remembers the places used in this column, so that a request for 5 5 on a column 5 5
        // yields y 1 and then y 2.
        std::vector<int> taken;
        for (auto it = request.begin(); it != request.end();) {
            int y = col.findCard(*it, 1);
            while (y != -1 && std::find(taken.begin(), taken.end(), y) != taken.end()) y = col.findCard(*it, y + 1);
            if (y == -1) {
                ++it;
                continue;
            }
            taken.push_back(y);
            found.push_back({x, y});
            it = request.erase(it);
        }
    }
    return found;
}

void PHZCardSetData::removeCards(const std::vector<int>& cards) {
    for (int v : cards) removeFromHand(v);
    std::vector<int> request = cards;
    // moveToEnd(i) shifts only the columns behind i, and going backwards those have been visited
    // already.
    for (std::size_t i = columns_.size(); i-- > 0 && !request.empty();) {
        columns_[i].removeCards(request);
        if (columns_[i].getCardCount() == 0) moveToEnd(i);
    }
    rebuildCounts();
}

// Each position is read against the columns as the earlier removals left them. Taking y 1 out of a
// column turns its y 2 into y 1, so within a column the higher y should come first, and across
// columns the higher x.
void PHZCardSetData::removeCardsByPos(const std::vector<Pos>& positions) {
    for (const Pos& p : positions) {
        CardList* col = column(p.x);
        if (col == nullptr || !validIndex(p.y, col->getCardList().size())) {
            RuleLog::print("WARNING", "removeCardsByPos find pos:" + std::to_string(p.x) + " error");
            continue;
        }
        removeFromHand(col->removeCardByIndex(p.y));
        if (col->getCardCount() == 0) moveToEnd(static_cast<std::size_t>(p.x - 1));
    }
    rebuildCounts();
}

int PHZCardSetData::getCardNum(int value) const {
    return value >= 0 && value <= 20 ? counts_[value] : 0;
}

bool PHZCardSetData::isCardDirty() {
    const bool was = dirty_;
    dirty_ = false;
    return was;
}

void PHZCardSetData::debugFormat() const {
    if (!RuleLog::enabled()) return;
    std::string list = "ORIGIN LIST:";
    for (int c : hand_) list += std::to_string(c) + " ";
    std::string map = "ORIGIN MAP: ";
    for (int v = 0; v <= 20; ++v) {
        if (counts_[v] > 0) map += std::to_string(v) + ": " + std::to_string(counts_[v]) + ", ";
    }
    RuleLog::print(kTag, list);
    RuleLog::print(kTag, map);
    RuleLog::print(kTag, "FORMAT CARD SET CARDS:");
    for (std::size_t i = 0; i < columns_.size(); ++i) columns_[i].format(static_cast<int>(i + 1));
}

void PHZCardSetData::addShowCards(const std::vector<int>& cards, int decisionType) {
    CardList group(cards, true);
    // Needs the finished group, because the constructor resets the hu-xi to 0; the total is
    // rebuilt once the group is on the desk.
    group.setActionType(decisionType);
    desk_.push_back(std::move(group));
    rebuildTotal();
}

int PHZCardSetData::findThreeCards(int value) const {
    for (std::size_t i = 0; i < desk_.size(); ++i) {
        const auto& cards = desk_[i].getCardList();
        if (desk_[i].getCardType() == CARD_TYPE::THREE && std::find(cards.begin(), cards.end(), value) != cards.end()) {
            return static_cast<int>(i + 1);
        }
    }
    return -1;
}

CardList* PHZCardSetData::deskGroup(int i) {
    return validIndex(i, desk_.size()) ? &desk_[static_cast<std::size_t>(i - 1)] : nullptr;
}

void PHZCardSetData::insertShowCard(int i, int value, int decisionType) {
    CardList* group = deskGroup(i);
    if (group == nullptr) return;
    group->insertCard(value, false);
    // The hu-xi is computed from the cards, so this follows the insert. It also runs when a group
    // of four refused the card.
    group->setActionType(decisionType);
    rebuildTotal();
}

void PHZCardSetData::updateShowCard(int i, const std::vector<int>& cards, int decisionType) {
    CardList* group = deskGroup(i);
    if (group == nullptr) return;
    group->resetData(cards, false);
    group->setActionType(decisionType);
    rebuildTotal();
}

const CardList* PHZCardSetData::getShowCardListByIndex(int i) const {
    return validIndex(i, desk_.size()) ? &desk_[static_cast<std::size_t>(i - 1)] : nullptr;
}

const CardList* PHZCardSetData::getLastShowCard() const {
    return desk_.empty() ? nullptr : &desk_.back();
}

// Rebuilds counts_ first, whereas findEatCards relies on counts_ as it stands.
std::vector<EatOption> PHZCardSetData::getEatCards(int value) {
    rebuildCounts();
    return findEatCards(value);
}

std::vector<EatOption> PHZCardSetData::findEatCards(int value) const {
    return EatCardSearch::find(value, counts_);
}

PHZCardSetData::DangDiInfo PHZCardSetData::handleDangDi(int value) {
    return placeDangDi(value);
}

std::vector<std::vector<int>> PHZCardSetData::insertDangDiCard(int value) {
    placeDangDi(value);
    std::vector<std::vector<int>> order;
    for (const auto& col : columns_) {
        if (col.getCardCount() > 0) order.push_back(col.getCardList());
    }
    return order;
}

PHZCardSetData::DangDiInfo PHZCardSetData::placeDangDi(int value) {
    // Fewer than nine groups leave an empty column right after them; otherwise the card joins the
    // last column, the tenth when the arrangement formed ten groups.
    const bool opensColumn = arranged_.size() < SET_COUNT;
    std::size_t target = opensColumn ? arranged_.size() + 1 : columns_.size();  // 1-based
    bool rearrange = false;
    const int held = getCardNum(value);
    // Two or three held copies draw the card to the last column that holds one, where it can make
    // a triple or a four. If the column to its left is neither of these, the hand is arranged
    // anew, which puts fours and triples first; column 1 has nothing to its left and needs no such
    // step.
    if (held == 2 || held == 3) {
        const auto positions = findCardsPos({value});
        if (!positions.empty()) {
            target = static_cast<std::size_t>(positions.front().x);
            const int before = target > 1 ? columns_[target - 2].getCardType() : 0;
            rearrange = target > 1 && before != CARD_TYPE::THREE && before != CARD_TYPE::FOUR;
        }
    }
    while (columns_.size() < target) columns_.emplace_back();
    // Taken only after the vector has grown, as emplace_back may reallocate.
    CardList& col = columns_[target - 1];
    // Recorded before the insert, so y is the old size plus one; it is not updated if the hand is
    // arranged anew below.
    const DangDiInfo info{value, {static_cast<int>(target), col.getCardCount() + 1}};
    hand_.push_back(value);
    // A full column cannot take the card; the new arrangement finds it a place.
    if (!col.insertCard(value, true) || col.checkIsIllegal()) rearrange = true;
    if (rearrange) {
        RuleLog::print(kTag, "insert dangdi illegal! resort. >>");
        // Rebuilds columns_ from hand_, which already includes the new card; col must not be used
        // after this.
        updateCards(hand_);
    } else {
        // Counts the newly opened column as a group, so the next card that opens a column takes
        // the one after it.
        if (opensColumn && target == arranged_.size() + 1) arranged_.push_back(col.getCardList());
        RuleLog::print(kTag, "insert dangdi ok. >>");
        rebuildCounts();
    }
    return info;
}

bool PHZCardSetData::removeDangdiCard(int value) {
    if (getCardNum(value) == 0) return false;
    removeCards({value});
    return true;
}

void PHZCardSetData::updateTingMap(const std::vector<int>& tingCards) {
    // An empty list still leaves a map, only without entries, while cleanTingMap leaves none. The
    // counts are a snapshot and do not follow later changes of the hand.
    tingMap_.emplace();
    for (int v : tingCards) (*tingMap_)[v] = getCardNum(v);
    bestTing_ = tingCards.empty() ? std::nullopt : std::optional<int>(tingCards.front());
}

void PHZCardSetData::cleanTingMap() {
    tingMap_.reset();
    bestTing_.reset();
}

void PHZCardSetData::setColumns(const std::vector<std::vector<int>>& groups) {
    // groups must not refer to arranged_ itself, which is emptied here before groups is read.
    columns_.clear();
    arranged_.clear();
    for (const auto& g : groups) {
        columns_.emplace_back(g, false);
        arranged_.push_back(columns_.back().getCardList());
    }
    while (columns_.size() < SET_COUNT) columns_.emplace_back();
}

void PHZCardSetData::rebuildCounts() {
    counts_.fill(0);
    for (int c : hand_) {
        if (c >= 0 && c <= 20) ++counts_[c];
    }
}

void PHZCardSetData::rebuildTotal() {
    totalHuXi_ = 0;
    for (const auto& g : desk_) totalHuXi_ += g.getCardHuCount();
}

// With columns A B C D and index 1 the result is A C D B; the others keep their order.
void PHZCardSetData::moveToEnd(std::size_t index) {
    if (index >= columns_.size()) return;
    std::rotate(columns_.begin() + static_cast<std::ptrdiff_t>(index),
                columns_.begin() + static_cast<std::ptrdiff_t>(index) + 1, columns_.end());
}

// Removes one copy only, so duplicates need one call each; an absent value is ignored.
void PHZCardSetData::removeFromHand(int value) {
    auto it = std::find(hand_.begin(), hand_.end(), value);
    if (it != hand_.end()) hand_.erase(it);
}

}  // namespace phz
