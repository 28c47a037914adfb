/*
 * Shows one pushed invitation to a club room and lets the player join it or put it off. The
 * constructor copies the push and the flag that the player is already in a game; onLoad fills in
 * the inviter's head and name, then the room and club rows, then binds the buttons that suit the
 * flag. Joining closes the dialog and passes the room code to the join controller.
 */
#include "club/views/panels/ClubPushInviteJoinRoomPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/model/ClubFormatter.h"
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/views/common/LobbyPicture.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubPushInviteJoinRoomPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    // Invitations are not merged: each push has a dialog of its own.
    o.singleton = false;
    return o;
}

}  // namespace

ClubPushInviteJoinRoomPanel::ClubPushInviteJoinRoomPanel(const Json& params)
    : BasePanel("ClubPushInviteJoinRoomPanel", options()),
      push_(Record::object(params, "pushInviteGame")),
      isGaming_(Record::asBool(Record::field(params, "isGaming"))) {}

void ClubPushInviteJoinRoomPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubPushInviteJoinRoomPanel>(params); });
}

// Picks the picture by game code; two literal codes share the CS_MJ picture, and any code not
// listed, an empty one included, falls back to 6.png.
const char* ClubPushInviteJoinRoomPanel::gamePicture(const std::string& game) {
    namespace G = clubConsts::GAME;
    if (game == G::PK) return "club/invite/8.png";
    if (game == G::CS_MJ || game == "vxzzmj" || game == "vxhzmj") return "club/invite/7.png";
    if (game == G::XQ) return "club/invite/9.png";
    return "club/invite/6.png";
}

// Gives the price text in three cases. No array or an empty one reads as free; costs without a
// gold item give an empty text, so other items are not mistaken for free; otherwise it is name and
// amount, so a gold item named "Gold" with amount 200 reads "Gold*200".
std::string ClubPushInviteJoinRoomPanel::costText(const Json& costs) {
    if (!costs.is_array() || costs.empty()) return "免费";
    const Json* gold = nullptr;
    // The loop does not stop at the first match, so with several gold entries the last one is
    // shown.
    for (const Json& cost : costs) {
        if (Record::toInt64(Record::field(cost, "itemId")) == clubConsts::GOLD_ITEM_ID) gold = &cost;
    }
    if (!gold) return "";
    // An amount that cannot be read as a number counts as 0 and is still shown, as "Gold*0".
    const auto amount = Record::toInt64(Record::field(*gold, "amount")).value_or(0);
    return formatString("%s*%d", Record::text(*gold, "name").c_str(), static_cast<int>(amount));
}

eng::Node* ClubPushInviteJoinRoomPanel::part(const char* route) const {
    return clubGetChildByRoute(layout(), route);
}

void ClubPushInviteJoinRoomPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    const Json& user = Record::object(push_, "userInfo");
    clubPutRectRoundHead(part("bg.head"), Record::text(user, "avatar"), HEAD_SIZE);
    ClubLobbyTexts::setText(part("bg"), "nickName", Record::text(user, "nickName"));
    fillRows();
    bindButtons();
}

void ClubPushInviteJoinRoomPanel::fillRows() {
    const Json& room = Record::object(push_, "roomInfo");
    const Json& club = Record::object(push_, "clubInfo");
    LobbyPicture::set(part("bg.details.game"), gamePicture(Record::text(room, "game")));
    eng::Node* rows = part("bg.details");
    ClubLobbyTexts::setText(clubGetChildByRoute(rows, "row1"), "value", Record::id(room, "code"));
    ClubLobbyTexts::setText(clubGetChildByRoute(rows, "row2"), "value", Record::text(room, "ruleName"));
    // The unit is appended to whatever the id text is, so round 8 reads "8局".
    ClubLobbyTexts::setText(clubGetChildByRoute(rows, "row3"), "value", Record::id(room, "round") + "局");
    ClubLobbyTexts::setText(clubGetChildByRoute(rows, "row4"), "value",
                            ClubFormatter::getPaymentString(Record::field(room, "paymentType")).value_or(""));
    ClubLobbyTexts::setText(clubGetChildByRoute(rows, "row5"), "value", costText(Record::field(room, "costs")));
    // A missing or unreadable club id is shown as "ID: 0" on the second line of the row, under the
    // club name.
    const auto id = Record::toInt64(Record::field(club, "clubId")).value_or(0);
    ClubLobbyTexts::setText(
        clubGetChildByRoute(rows, "row6"), "value",
        formatString("%s\nID: %lld", Record::text(club, "clubName").c_str(), static_cast<long long>(id)));
}

void ClubPushInviteJoinRoomPanel::bindButtons() {
    // Shows or hides one button and attaches its action only if it is shown. A route missing from
    // the layout is skipped, so the other buttons still work.
    const auto button = [this](const char* route, bool shown, std::function<void()> fn) {
        eng::Node* node = part(route);
        if (!node) return;
        node->setVisible(shown);
        if (shown) NodeEx::addNodeClick(*node, std::move(fn));
    };
    // The flag splits the buttons into two sets: a player in a game can only acknowledge, anyone
    // else chooses between later and join.
    button("bg.btnKnow", isGaming_, [this] { destroy(); });
    button("bg.btnLater", !isGaming_, [this] { destroy(); });
    button("bg.btnJoin", !isGaming_, [this] { join(); });
}

void ClubPushInviteJoinRoomPanel::join() {
    // The code is copied into a local before destroy(), because push_ belongs to the panel and
    // must not be read after it. The join request then uses only that copy.
    const std::string code = Record::id(Record::object(push_, "roomInfo"), "code");
    destroy();
    ClubJoinClubController::getInstance().sendJoin(code);
}
