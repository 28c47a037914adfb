/*
 * Shows one fee as a row and reports it when it is chosen. The price text and the check against
 * the player's holdings both use the first cost of the fee, while the choice passed to the
 * callback carries the whole record.
 */
#include "match/views/panel/timer/TimerMatchSignUpCostItem.h"

#include "common/controller/ItemController.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerFeeColours.h"
#include "record/Record.h"

TimerMatchSignUpCostItem::TimerMatchSignUpCostItem(Json fee, int index, Callback callback)
    : BaseNode("TimerMatchSignUpCostItem", MatchViewKit::layoutPath(LAYOUT)),
      fee_(std::move(fee)),
      index_(index),
      callback_(std::move(callback)) {
    const Json& costs = Record::list(fee_, "costs");
    // A missing or malformed first cost becomes an empty object, so the reads below work on an
    // object in either case. It must be set before priceOf() and checkFit() use it.
    feeCostData = !costs.empty() && costs[0].is_object() ? costs[0] : Json::object();
    txt = priceOf(feeCostData);
    eng::Node* root = layout();
    if (!root) return;
    if (const eng::Node* bg = root->getChildByName("back")) setContentSize(bg->getContentSize());
    MatchViewKit::setText(root, "lab", txt);
    MatchViewKit::show(root, "bg", false);
    NodeEx::addNodeClick(*root, [this] { onClick(); });
    checkFit();
}

std::string TimerMatchSignUpCostItem::priceOf(const Json& cost) {
    const int64_t amount = Record::int64(cost, "amount");
    if (amount == 0) return FREE_TEXT;
    return StringUtil::formatNum(static_cast<double>(amount)) + Record::text(cost, "name");
}

bool TimerMatchSignUpCostItem::checkFit() {
    const int itemId = Record::integer(feeCostData, "itemId");
    // Holding exactly the amount is enough. The result is a snapshot: after the holdings change,
    // isFit and the colour stay as they were until this is called again.
    isFit = ItemController::getInstance().getItemCount(itemId) >= Record::int64(feeCostData, "amount");
    if (eng::Label* lab = MatchViewKit::label(layout(), "lab")) lab->setTextColor(TimerFeeColours::of(isFit));
    return isFit;
}

// A fee that doesn't fit is reported too, with isFit false in the choice, so the receiver has to
// look at it.
void TimerMatchSignUpCostItem::onClick() {
    if (callback_) callback_(choice());
}

void TimerMatchSignUpCostItem::changeState(bool selected) {
    MatchViewKit::show(layout(), "bg", selected);
}

float TimerMatchSignUpCostItem::getSizeHeight() const {
    const eng::Node* bg = MatchViewKit::find(layout(), "bg");
    return bg ? bg->getContentSize().height : 0;
}
