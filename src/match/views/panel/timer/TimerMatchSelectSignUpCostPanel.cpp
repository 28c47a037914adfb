/*
 * Builds the fee rows and keeps one of them chosen. A touch and an automatic choice take the same
 * path: the row's onClick() leads to updateClickState(), which marks the row, tells the screen and
 * hides the list.
 */
#include "match/views/panel/timer/TimerMatchSelectSignUpCostPanel.h"

#include "engine/ui/ListView.h"
#include "match/views/MatchViewKit.h"

TimerMatchSelectSignUpCostPanel::TimerMatchSelectSignUpCostPanel(const Json& fees, SelectCallback selectCallback)
    : BaseNode("TimerMatchSelectSignUpCostPanel", MatchViewKit::layoutPath(LAYOUT)),
      selectCallback_(std::move(selectCallback)) {
    auto* list = dynamic_cast<eng::ListView*>(MatchViewKit::find(layout(), "list"));
    if (!list || !fees.is_array()) return;
    list->removeAllItems();
    int index = 0;
    for (const Json& fee : fees) {
        auto item = std::make_unique<TimerMatchSignUpCostItem>(
            fee, index++, [this](const TimerFeeChoice& choice) { updateClickState(choice); });
        // The list takes ownership of the row just below; this raw pointer is valid only while the
        // list keeps the row.
        costListItem.push_back(item.get());
        list->pushBackCustomItem(std::move(item));
    }
    curIndex = 0;
    for (TimerMatchSignUpCostItem* item : costListItem) {
        if (item->isFit) {
            curIndex = item->choice().index;
            break;
        }
    }
    // This runs the screen's callback before the constructor returns, so the caller has no pointer
    // to this panel yet. If the first of three fees is too dear and the others fit, curIndex is 1.
    if (!costListItem.empty()) costListItem[static_cast<std::size_t>(curIndex)]->onClick();
}

void TimerMatchSelectSignUpCostPanel::updateClickState(const TimerFeeChoice& choice) {
    for (TimerMatchSignUpCostItem* item : costListItem) item->changeState(item->choice().index == choice.index);
    curIndex = choice.index;
    if (selectCallback_) selectCallback_(choice);
    setVisible(false);
}

void TimerMatchSelectSignUpCostPanel::updateItem() {
    // The rows are checked first because the choice passed on carries a copy of isFit. The current
    // fee stays chosen even if it no longer fits.
    for (TimerMatchSignUpCostItem* item : costListItem) item->checkFit();
    if (curIndex >= 0 && static_cast<std::size_t>(curIndex) < costListItem.size())
        costListItem[static_cast<std::size_t>(curIndex)]->onClick();
}
