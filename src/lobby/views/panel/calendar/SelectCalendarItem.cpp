/*
 * Draws one day cell and reports taps on it. The look is derived in refresh from the date, the
 * forbidden flag and the selected flag alone, so a cell can be bound to another day at any time. A
 * tap on an allowed day marks the cell first and then calls the owner, which receives the cell
 * itself.
 */
#include "lobby/views/panel/calendar/SelectCalendarItem.h"

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/views/common/LobbyPicture.h"
#include "record/Record.h"

namespace {

const eng::Color3B kSelectedColour{187, 54, 21};
const eng::Color3B kPlainColour{182, 129, 85};

}  // namespace

SelectCalendarItem::SelectCalendarItem(Json date, bool forbidden, Callback callback)
    : BaseNode("SelectCalendarItem", LAYOUT_PATH),
      data_(std::move(date)),
      forbidden_(forbidden),
      callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({SIZE, SIZE});
}

void SelectCalendarItem::onLoad() {
    if (eng::Node* item = layout() ? layout()->getChildByName("item") : nullptr) {
        NodeEx::addNodeClick(
            *item, [this] { tapped(); }, true);
    }
    refresh();
}

// Clears the selection because the cell may have shown a chosen day before; a caller that wants
// the new day marked must call select afterwards.
void SelectCalendarItem::updateData(const Json& date, bool forbidden) {
    data_ = date;
    forbidden_ = forbidden;
    selected_ = false;
    refresh();
}

void SelectCalendarItem::select(bool selected) {
    // A forbidden cell ignores the call, so selected_ stays false as updateData left it.
    if (forbidden_) return;
    selected_ = selected;
    refresh();
}

void SelectCalendarItem::tapped() {
    if (forbidden_) {
        DisplayUtils::showToast("不在可选日期范围");
        return;
    }
    select(true);
    if (callback_) tryCall(callback_, *this);
}

void SelectCalendarItem::refresh() {
    eng::Node* item = layout() ? layout()->getChildByName("item") : nullptr;
    // Without its layout node a cell only keeps its state; onLoad draws it later through its own
    // refresh.
    if (!item) return;
    const bool marked = selected_ && !forbidden_;
    // Exactly one of the three backgrounds shows: back2 for a forbidden day, sel for a marked one,
    // back1 for the rest.
    if (eng::Node* back = item->getChildByName("back1")) back->setVisible(!marked && !forbidden_);
    if (eng::Node* back = item->getChildByName("back2")) back->setVisible(forbidden_);
    if (eng::Node* sel = item->getChildByName("sel")) sel->setVisible(marked);
    const eng::Color3B colour = marked ? kSelectedColour : kPlainColour;
    const int day = Record::integer(data_, "day");
    if (auto* label = dynamic_cast<eng::Label*>(item->getChildByName("day"))) {
        label->setString(std::to_string(day));
        LobbyPicture::paint(*label, colour);
    }
    // Only the first of a month shows its month; a hidden label is not drawn again for nothing.
    if (auto* label = dynamic_cast<eng::Label*>(item->getChildByName("month"))) {
        label->setVisible(day == 1);
        if (day == 1) {
            label->setString(std::to_string(Record::integer(data_, "month")));
            LobbyPicture::paint(*label, colour);
        }
    }
}
