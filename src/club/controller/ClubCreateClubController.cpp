/*
 * Takes a player from the choice of club mode to a newly created club. `openCreateClub` picks the
 * month card path or the cost path, and both end in the same dialog, the first one only when the
 * player has cards to offer. `sendCreate` sends what the dialog collected and splits on the mode:
 * a cost club is fetched at once, while a month card club goes through `afterMonthCardCreate`,
 * which equips a lone card itself or opens the chooser. Nothing is stored between the steps, so
 * the callbacks carry what they need as copies.
 */
#include "club/controller/ClubCreateClubController.h"

#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/message/ClubItemConf.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "record/Record.h"

namespace {

namespace MODE = clubConsts::OPERATION_MODE;

}  // namespace

// `opened` runs only once the create dialog has been requested. It stays uncalled when the player
// picks no mode or has no card to use. Any mode that is neither month card only nor both counts as
// cost mode.
void ClubCreateClubController::openCreateClub(std::function<void()> opened) {
    ClubManager& manager = ClubManager::getInstance();
    if (manager.isOnlyMonthCardMode()) {
        openMonthCardPath(opened);
    } else if (manager.isAllMode()) {
        // The button callbacks run after this function has returned, so each holds its own copy of
        // `opened`.
        DisplayUtils::openAlert(
            ClubLocalize::format("请选择${clubAlias}模式"), ClubLocalize::format("${monthCardAlias}模式"),
            [opened] { openMonthCardPath(opened); }, "消耗模式", [opened] { openCostPath(opened); });
    } else {
        openCostPath(opened);
    }
}

void ClubCreateClubController::openMonthCardPath(const std::function<void()>& opened) {
    clubGetUserMonthCards([opened](const Json& cards) {
        // Null, an empty array and a value of another type all count as having no cards and lead
        // to the purchase alert. With one card or more, the whole array goes to the dialog.
        if (cards.is_array() && !cards.empty()) {
            clubCreatePanel(CREATE_PANEL, Json{{"operationMode", MODE::MONTH_CARD}, {"monthCards", cards}});
            if (opened) opened();
            return;
        }
        DisplayUtils::openAlert(
            ClubLocalize::format("创建${clubAlias}需要持有未被装备的${clubAlias}${monthCardAlias}\n在${monthCardAlias}"
                                 "有效期内才可使用${clubAlias}功能。\n请先购买${monthCardAlias}"),
            ClubLocalize::format("购买${monthCardAlias}"),
            [] { ClubLobbyController::getInstance().showPurchaseMonthCards(); }, "我再想想");
    });
}

void ClubCreateClubController::openCostPath(const std::function<void()>& opened) {
    // The dialog gets no parameters here, so it sees neither a mode nor cards. A request that
    // comes back without a mode is sent as cost by `sendCreate`.
    clubCreatePanel(CREATE_PANEL);
    if (opened) opened();
}

void ClubCreateClubController::sendCreate(const Json& request, const Json& monthCards) {
    // `request` has to be an object, since `value` throws on other types. Missing fields are
    // filled in: no name is sent as an empty one, which leaves the verdict to the server's reply.
    Json body{{"clubName", request.value("clubName", Json(""))},
              {"operationMode", request.value("operationMode", Json(MODE::COST))},
              {"appId", ClubMessage::CLUB_APP_ID},
              {"gameType", ClubMessage::CLUB_GAME_TYPE}};
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::club_create, body, [body, monthCards](const Json& reply) {
        clubHideLoading();
        // A reply object without a result becomes -1, which is none of the CREATE_RESULT codes and
        // therefore takes the failure branch.
        const Json result = reply.is_object() ? reply.value("result", Json(-1)) : Json(-1);
        if (result != Json(clubConsts::CREATE_RESULT::OK)) {
            // The dialog is looked up when the reply arrives, because it may have been closed in
            // the meantime. On failure it stays open and shows the server's message.
            if (BasePanel* dialog = PanelManager::getInstance().getPanel("ClubCreateClubPanel"))
                clubCallPanel(*dialog, "showOther", reply.value("msg", Json("")));
            return;
        }
        // The mode is read from the body that was sent, so the branch does not depend on the reply
        // repeating it.
        if (body["operationMode"] == Json(MODE::MONTH_CARD)) {
            afterMonthCardCreate(reply, monthCards);
            return;
        }
        // The club is made: a second tap on the dialog must not make another one.
        clubClosePanel("ClubCreateClubPanel");
        ClubManagerClubController::getInstance().sendGetClubInfo(reply.value("clubId", Json()));
    });
}

void ClubCreateClubController::afterMonthCardCreate(const Json& reply, const Json& monthCards) {
    const Json clubId = reply.value("clubId", Json());
    const std::string clubName = Record::text(reply, "clubName");
    ClubManagerClubController& clubs = ClubManagerClubController::getInstance();
    clubs.sendGetBriefById(Json{{"clubId", clubId}});
    const Json cards = monthCards.is_array() ? monthCards : Json::array();
    // Only a single card leaves nothing to choose. With two cards the chooser opens with both; a
    // value that is no array was turned into an empty list above and opens the chooser too.
    if (cards.size() != 1) {
        ClubMonthCardController::getInstance().openEquipMonthCard(Json{
            {"title1", "创建成功!"},
            {"clubName", clubName},
            {"clubId", clubId},
            {"monthCards", cards},
            {"title2", ClubLocalize::format("您的${clubAlias}: ") + clubName + "(ID: " + Record::asId(clubId) + ")"}});
        // On this path the create dialog goes at once, whereas after a lone card it stays until
        // the player confirms the success alert.
        clubClosePanel("ClubCreateClubPanel");
        return;
    }
    const Json card = cards[0];
    ClubMonthCardController::getInstance().useMonthCard(
        Json{{"itemId", card.value("itemId", Json())},
             {"userGoodsId", card.value("userGoodsId", Json())},
             {"clubId", clubId}},
        [clubId, clubName, card](const Json&) {
            // The brief requested before the card was used cannot show that card, so it is
            // requested again, and the expiry is read only in the callback of this second request.
            ClubManagerClubController::getInstance().sendGetBriefById(Json{{"clubId", clubId}}, [clubId, clubName,
                                                                                                 card] {
                const auto club = ClubManager::getInstance().findClub(clubId);
                std::string shown = "创建成功";
                if (club) {
                    const Json held = club->get("monthCard");
                    // A club without a card, or a card without a numeric expiry, yields 0 here, so
                    // the text is still built. If the club is not found at all, the short success
                    // text stands alone.
                    const Json expire = held.is_object() ? held.value("expireTime", Json(0)) : Json(0);
                    shown =
                        ClubLocalize::format("创建成功！\n您的${clubAlias}：") + clubName +
                        "(ID: " + Record::asId(clubId) + ")\n" + ClubLocalize::format("当前装备${monthCardAlias}：") +
                        Record::text(card, "itemName") + "\n(剩余时间 " +
                        StringUtil::getExpireTimeInDetailWithMS(expire.is_number() ? expire.get<int64_t>() : 0) + ")";
                }
                DisplayUtils::openAlert(shown, ClubLocalize::format("进入${clubAlias}"), [clubId] {
                    clubClosePanel("ClubCreateClubPanel");
                    ClubManagerClubController::getInstance().sendGetClubInfo(clubId);
                });
            });
        });
}
