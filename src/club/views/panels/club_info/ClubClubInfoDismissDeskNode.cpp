/*
 * Turns key presses into a desk number and the full number into a dismissal. Each accepted digit
 * is redrawn, and the one that fills the number starts a lookup, whose reply opens the
 * confirmation; only the confirm button there sends the dismissal. The replies arrive later, so
 * they reach the page through a reference that is checked first.
 */
#include "club/views/panels/club_info/ClubClubInfoDismissDeskNode.h"

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/ClubDeskInfo.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

ClubClubInfoDismissDeskInfo::ClubClubInfoDismissDeskInfo(const Json& club)
    : BaseNode("ClubClubInfoDismissDeskInfo", LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0, 0});
}

Json ClubClubInfoDismissDeskInfo::clubId() const {
    return Record::field(club_, "clubId");
}

void ClubClubInfoDismissDeskInfo::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    ClubLayout::fitChildren(*node, getContentSize());
    eng::Node* keys = node->getChildByName("numbers");
    if (!keys) return;
    int place = 0;
    // A key's meaning comes from its position among the children, counted from 1, so reordering
    // them in the layout changes what they type.
    for (const auto& key : keys->getChildren()) {
        const int at = ++place;
        NodeEx::addNodeClick(*key, [this, at] { pressKey(at); });
    }
    redraw();
}

std::string ClubClubInfoDismissDeskInfo::spaced(const std::string& digits) {
    std::string out;
    for (char c : digits) {
        out += "  ";
        out += c;
    }
    return out;
}

void ClubClubInfoDismissDeskInfo::redraw() {
    if (auto* label = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), "node.NOBG.label")))
        label->setString(spaced(inputNumber_));
}

// Clear and delete are tested before the digit range because place 10, the clear key, also lies
// between 1 and ZERO_KEY. Place 7 types '7' and place 11 types '0'; a place outside 1 to 12
// changes nothing.
void ClubClubInfoDismissDeskInfo::pressKey(int place) {
    if (place == CLEAR_KEY) {
        inputNumber_.clear();
    } else if (place == DELETE_KEY) {
        if (!inputNumber_.empty()) inputNumber_.pop_back();
    } else if (place >= 1 && place <= ZERO_KEY) {
        // A full number ignores further digits, so an extra press does not send the lookup again.
        // Deleting a digit and typing one does.
        if (inputNumber_.size() >= MAX_LENGTH) return;
        inputNumber_ += place == ZERO_KEY ? '0' : static_cast<char>('0' + place);
        redraw();
        if (inputNumber_.size() == MAX_LENGTH) lookUp();
        return;
    }
    redraw();
}

void ClubClubInfoDismissDeskInfo::lookUp() {
    ClubManagerClubController::getInstance().getDeskInfo(
        Json{{"clubId", clubId()}, {"code", inputNumber_}}, [self = getRef()](const Json& deskInfo) {
            if (auto* page = static_cast<ClubClubInfoDismissDeskInfo*>(self.get())) page->confirm(deskInfo);
        });
}

void ClubClubInfoDismissDeskInfo::confirm(const Json& deskInfo) {
    // The code comes from the looked-up desk, not from the typed number, and is captured by value:
    // keys pressed later can't change which desk is closed.
    const std::string code = Record::id(deskInfo, "code");
    const std::string text = "牌桌: " + code + " (" + ClubDeskInfo::getStatusFormat(deskInfo) + ")\n是否确认解散?";
    DisplayUtils::openAlert(
        text, "确  定",
        [self = getRef(), clubId = clubId(), code] {
            ClubManagerClubController::getInstance().dismissClubDesk(
                Json{{"clubId", clubId}, {"code", code}}, [self, code](const Json&) {
                    // Only the input needs the page. The success message below appears even when
                    // the page is gone.
                    if (auto* page = static_cast<ClubClubInfoDismissDeskInfo*>(self.get())) {
                        page->inputNumber_.clear();
                        page->redraw();
                    }
                    DisplayUtils::openAlert("牌桌: " + code + "\n解散成功");
                });
        },
        "取  消");
}
