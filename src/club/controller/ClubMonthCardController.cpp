/*
 * Takes a month card picked in the bag, leads the player to a club that can hold it, and sends the
 * request that equips it. On the bag path equipMonthCardToClubsInBag fetches the card and then the
 * club list, offerFromBag chooses between creating and equipping, and equipFromBag settles on a
 * club. Those choices rest on the counts and lists held by ClubManager, so they come after the
 * list request has been answered. Nothing is stored here between the steps: the card travels along
 * in the callbacks.
 */
#include "club/controller/ClubMonthCardController.h"

#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/message/ClubItemConf.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/message/GrpcDefines.h"
#include "engine/core/Director.h"
#include "record/Record.h"

// A field absent from the request goes out as null. The body is captured by value because the
// answer arrives after this call has returned, and its clubId then names the club whose brief is
// fetched.
void ClubMonthCardController::useMonthCard(const Json& request, std::function<void(const Json&)> callback) {
    const Json body{{"itemId", request.value("itemId", Json())},
                    {"userGoodsId", request.value("userGoodsId", Json())},
                    {"clubId", request.value("clubId", Json())},
                    {"appId", 2}};
    clubCreateSimpleGrpcRequest(GrpcDefines::club_useMonthCard, body, [body, callback](const Json& reply) {
        ClubManagerClubController::getInstance().sendGetBriefById(Json{{"clubId", body["clubId"]}}, [callback, reply] {
            if (callback) callback(reply);
        });
    });
}

void ClubMonthCardController::openEquipMonthCard(const Json& params) {
    clubCreatePanel("club.views.panels.ClubEquipMonthCardPanel", params);
}

void ClubMonthCardController::openEquipMonthCardInBag(const Json& club, const Json& monthCard) {
    clubCreatePanel("club.views.panels.ClubEquipMonthCardInBagPanel",
                    Json{{"club", club}, {"newMonthCard", monthCard}});
}

void ClubMonthCardController::createFromBag(const Json& card) {
    clubCreatePanel(CREATE_PANEL, Json{{"operationMode", clubConsts::OPERATION_MODE::MONTH_CARD},
                                       {"monthCards", Json::array({card})}});
}

void ClubMonthCardController::equipFromBag(const Json& card) {
    ClubManager& manager = ClubManager::getInstance();
    // This list holds the month-card clubs alone, while the count below takes no mode. One created
    // club of another mode therefore gives a count of 1 and an empty list, which skips both ways
    // of equipping.
    const auto own = manager.getCreatedClubs(clubConsts::OPERATION_MODE::MONTH_CARD);
    if (manager.getCreatedClubCount() != 1) {
        // With a count other than 1 the player picks the club. Three created clubs, two of them in
        // month-card mode, give a chooser with two entries.
        Json clubs = Json::array();
        for (const auto& c : own) clubs.push_back(c->root());
        clubCreatePanel("club.views.panels.ClubSelectEquipMonthCardClub",
                        Json{{"clubs", clubs}, {"newMonthCard", card}});
        return;
    }
    if (!own.empty()) {
        const auto& club = own.front();
        // The in-bag dialog compares the new card with the club's current one; a club that
        // holds none gets the card at once, as the club chooser does.
        if (!club->get("monthCard").is_object()) {
            useMonthCard(Json{{"itemId", card.value("itemId", Json())},
                              {"userGoodsId", card.value("userGoodsId", Json())},
                              {"clubId", club->clubId()}});
            return;
        }
        openEquipMonthCardInBag(club->root(), card);
        return;
    }
    // Reached when the one created club is not in month-card mode. Nothing can be equipped, so the
    // player is offered a new club if one is still allowed, and otherwise just told the mode of
    // the existing one.
    if (manager.isCanCreateClub()) {
        DisplayUtils::openAlert(
            ClubLocalize::format("暂无${monthCardAlias}模式${clubAlias}"), "创 建", [card] { createFromBag(card); },
            "取 消");
        return;
    }
    DisplayUtils::showToast(ClubLocalize::format("当前已创建的是消耗模式${clubAlias}"));
}

// With no room for another club the card can only be equipped. With room but no club yet, creating
// is the one choice; with room and at least one club, the player decides.
void ClubMonthCardController::offerFromBag(const Json& card) {
    ClubManager& manager = ClubManager::getInstance();
    if (!manager.isCanCreateClub()) {
        equipFromBag(card);
        return;
    }
    if (manager.getCreatedClubCount() == 0) {
        DisplayUtils::openAlert(
            ClubLocalize::format("您当前还未创建任何${clubAlias}, 无法装备\n请先创建${clubAlias}"), "马上创建",
            [card] { createFromBag(card); }, "等会再去");
        return;
    }
    DisplayUtils::openAlert(
        "请选择创建还是装备", "创 建", [card] { createFromBag(card); }, "装 备", [this, card] { equipFromBag(card); });
}

void ClubMonthCardController::equipMonthCardToClubsInBag(const Json& itemInfo, const Json& itemConf) {
    const Json request{{"itemId", itemInfo.value("itemId", Json())},
                       {"userGoodsId", itemInfo.value("userGoodsId", Json())}};
    clubGetOneMonthCard(
        request,
        [this, request](const Json& card) {
            if (!card.is_object()) {
                DisplayUtils::openAlert("monthCard == nil\nitemId = " + Record::asId(request["itemId"]) +
                                        ", userGoodsId = " + Record::asId(request["userGoodsId"]));
                return;
            }
            clubShowLoading();
            // offerFromBag reads the created clubs from ClubManager, so the list is requested
            // first. The loading mask covers that wait and is taken down before a dialog opens.
            ClubManagerClubController::getInstance().sendGetClubList([this, card] {
                clubHideLoading();
                offerFromBag(card);
            });
        },
        itemConf);
}
