/*
 * Connects the club to the rest of the game: registerListeners ties each event to a small handler,
 * which passes the event's data on to the club managers and controllers. A close counter on the
 * director links several handlers. Lost connections raise it and a login clears it, and while it
 * is above zero, entering the lobby or leaving a room closes the club's lobby panel instead of
 * refreshing it. createCounter therefore has to run before any of these events arrive.
 */
#include "club/ClubEventsRegister.h"

#include <string>

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubInviteJoinRoomController.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/views/ClubViewKit.h"
#include "common/config/CMNEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/Service.h"
#include "core/util/StringUtil.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"

namespace {

constexpr const char* kTag = "ClubEventsRegister";

// Held as a director service instead of a static, so each director has its own count that starts
// at 0.
struct CloseCounter {
    int count = 0;
};

CloseCounter& counter() {
    return currentService<CloseCounter>();
}

// Clears the three club managers together with the callback and subject caches, so that nothing
// cached for the old connection outlives the data it belonged to.
void dropClubData() {
    ClubManager::getInstance().reset();
    ClubMemberManager::getInstance().reset();
    ClubApproveManager::getInstance().reset();
    clubResetCallbackCache();
    ClubPushSubjectController::getInstance().cleanLocalSubjectsCache();
}

// Gives a reference into the event, valid only as long as the event is, or a shared null value
// when there is no "data". Handlers can thus be sent null and have to check for an object before
// reading keys.
const Json& dataOf(const Json& event) {
    static const Json none;
    return event.is_object() && event.contains("data") ? event["data"] : none;
}

// A value of another type, null included, becomes an empty string, where a direct get would throw.
std::string text(const Json& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

// A club named Red with id 12 gives "Red(ID: 12)".
std::string clubLine(const Club& club) {
    return text(club.get("clubName")) + "(ID: " + std::to_string(club.clubId()) + ")";
}

void onGrpcClose() {
    printLog(kTag, "==>> 网络连接断开, grpcCloseCount = %d", counter().count);
    // Only the first loss since the last login drops the data. Three losses in a row reset once
    // and leave the count at 3; after a login sets it to 0, the next loss resets again.
    if (counter().count == 0) {
        printLog(kTag, "==>> 重置俱乐部数据");
        dropClubData();
    }
    ++counter().count;
}

void onLogin() {
    printLog(kTag, "==>> CMN_EVT_LOGINSUCESS");
    // Cleared before the requests go out, so whatever they trigger already sees a connected state.
    counter().count = 0;
    // comeBack waits for the default settings, as it runs from that request's callback.
    ClubManagerClubController::getInstance().sendGetDefaultSetting(
        [] { ClubManagerClubController::getInstance().comeBack(); });
    if (!PlatformManager::getInstance().isIOSReview()) ClubSetRulesPanelController::getInstance().sendGetPrivateInfo();
}

void onSceneEnter(const Json& data) {
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    // Other scenes are ignored; the rest concerns the lobby alone.
    if (!scene || scene->getClsName() != "LobbyScene") return;
    ClubManagerClubController::getInstance().sendGetRedDotInLobby();
    // A count above 0 means no login has followed the loss, so the panel would show data that has
    // been dropped. With 0, an open panel is told to push its play way notice.
    if (counter().count > 0) {
        ClubLobbyController::getInstance().closeLobbyPanel();
    } else if (BasePanel* lobby = PanelManager::getInstance().getPanel("ClubLobbyPanel")) {
        clubCallPanel(*lobby, "pushPlayWayNotice", nullptr);
    }
}

void onPanelDestroy(const Json& data) {
    // Compares whole Json values, so a missing or non-string clsName simply differs and does not
    // throw.
    if (!data.is_object() || data.value("clsName", Json()) != Json("RoomPanel")) return;
    clubClosePanel("ClubInviteJoinRoomPanel");
    if (counter().count > 0) {
        ClubLobbyController::getInstance().closeLobbyPanel();
        return;
    }
    // The same payload as every other GET_DESK_INFOS: the club by its live token.
    auto [club, playWay] = ClubManager::getInstance().getDefaultClubAndPlayWay();
    // Asks for the desks again only when there is a default club and its play way is an object; a
    // play way without an id passes null.
    if (club && playWay.is_object())
        ClubManager::getInstance().dispatchGetDeskInfosWithLocal(club->clubId(), playWay.value("playWayId", Json()));
}

// Asks the controller to enter a club, with null for an id the event lacks. The optional callback
// is a token that is looked up in EventCallbacks; an unknown token leaves the callback empty.
void onEnterClub(const Json& data) {
    ClubManagerClubController::EnterCallback callback;
    if (data.is_object() && EventCallbacks::getInstance().has(data.value("enterClubCallback", Json()))) {
        // Copied because the closure can run after the event, and the data reference with it, is
        // gone.
        const Json token = data["enterClubCallback"];
        callback = [token](bool arrived) { EventCallbacks::getInstance().call(token, Json(arrived)); };
    }
    const Json clubId = data.is_object() ? data.value("clubId", Json()) : Json();
    const Json playWayId = data.is_object() ? data.value("playWayId", Json()) : Json();
    ClubManagerClubController::getInstance().enterClub(clubId, playWayId, std::move(callback));
}

}  // namespace

void ClubEventsRegister::createCounter(eng::Director& director) {
    director.createService<CloseCounter>();
}

int ClubEventsRegister::grpcCloseCount() {
    return counter().count;
}

void ClubEventsRegister::recommendPurchase(const Json& data) {
    const auto club = ClubManager::getInstance().findClub(data.is_object() ? data.value("clubId", Json()) : Json());
    if (!club) return;
    // The club name is joined outside the format calls, so a name that contains "${clubAlias}" is
    // shown as typed.
    const std::string body = ClubLocalize::format("您的${clubAlias}：\n") + text(club->get("clubName")) + "（ID：" +
                             std::to_string(club->clubId()) + "）\n" +
                             ClubLocalize::format("${monthCardAlias}已过期，无法进入。\n请先续费。");
    DisplayUtils::openAlert(
        body, "马上续费", [] { ClubLobbyController::getInstance().showPurchaseMonthCards(); }, "取消");
}

// Opens the equip dialog with titles for one of two cases: a club that already has a month card
// shows the card's name and remaining time, and one without shows that none is equipped. A club
// that is not found opens nothing.
void ClubEventsRegister::recommendEquip(const Json& data) {
    const auto club = ClubManager::getInstance().findClub(data.is_object() ? data.value("clubId", Json()) : Json());
    if (!club) return;
    const Json card = club->get("monthCard");
    // Any object counts as an equipped card, even one past its time. The same flag goes out as
    // isExtraTime, so the titles and the dialog's mode agree.
    const bool held = card.is_object();
    std::string title1;
    std::string title2;
    if (held) {
        // A missing or non-numeric expiry is treated as 0 when the remaining time is written.
        const Json expire = card.value("expireTime", Json(0));
        title1 = ClubLocalize::format("您当前的${clubAlias}: ") + clubLine(*club);
        title2 =
            ClubLocalize::format("现已装备${monthCardAlias}: ") + text(card.value("itemName", Json(""))) +
            "(剩余时间: " + StringUtil::getExpireTimeInDetailWithMS(expire.is_number() ? expire.get<int64_t>() : 0) +
            ")";
    } else {
        title1 = ClubLocalize::format("还未装备${monthCardAlias}");
        title2 = ClubLocalize::format("您的${clubAlias}: ") + clubLine(*club);
    }
    ClubMonthCardController::getInstance().openEquipMonthCard(
        Json{{"clubName", club->get("clubName")},
             {"clubId", club->clubId()},
             {"monthCards", data.value("monthCards", Json::array())},
             {"title1", title1},
             {"title2", title2},
             {"isExtraTime", held},
             {"isEnterClub", data.value("isEnterClub", false)}});
}

void ClubEventsRegister::registerListeners() {
    // Takes plain function pointers, so handlers cannot capture anything and reach their state
    // through the services. Each one receives only the event's "data" part.
    auto on = [](const char* name, void (*handler)(const Json&)) {
        EventUtils::registeEventListener(TAG, name, [handler](Json& event) { handler(dataOf(event)); });
    };
    on(CORE_GRPC_CLOSE, [](const Json&) { onGrpcClose(); });
    on(CMNEventConfig::CMN_EVT_LOGINSUCESS, [](const Json&) { onLogin(); });
    on(CORE_SCENE_ENTER, onSceneEnter);
    on(CORE_PANEL_ONDESTROY, onPanelDestroy);
    // Starting a game leaves the club, whatever data the event carries.
    on(LobbyEventConfig::LOBBY_EVT_GAME_INIT, [](const Json&) {
        printLog(kTag, "==>> LOBBY_EVT_GAME_INIT");
        ClubManagerClubController::getInstance().leaveClub();
    });
    on(CLUB_EVENT_REQUEST_OPEN_CREATE_ROOM,
       [](const Json&) { ClubSetRulesPanelController::getInstance().openPrivateCreateRoom(); });
    on(CLUB_EVENT_OPEN_JOIN_ROOM, [](const Json&) { ClubJoinClubController::getInstance().openJoinRoom(); });
    on(CLUB_EVENT_REQUEST_OPEN_JOIN_CLUB, [](const Json&) { ClubJoinClubController::getInstance().openJoinClub(); });
    on(CLUB_EVENT_REQUEST_ENTER_CLUB, onEnterClub);
    // The panel always gets both keys; one that the event lacks arrives as null.
    on(CLUB_EVENT_OPEN_FRIEND_LIST, [](const Json& data) {
        clubCreatePanel("club.views.panels.ClubInviteJoinRoomPanel",
                        Json{{"clubInfo", data.is_object() ? data.value("clubInfo", Json()) : Json()},
                             {"room", data.is_object() ? data.value("room", Json()) : Json()}});
    });
    on(CLUB_EVENT_RECOMMEND_PURCHASE_MONTH_CARDS, recommendPurchase);
    on(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS, recommendEquip);
    // Without an object there is no item to equip, so the request is dropped. Inside one, a
    // missing itemInfo becomes an empty object, but a missing itemConf becomes null.
    on(CLUB_EVENT_REQUEST_EQUIP_MONTH_CARD, [](const Json& data) {
        if (!data.is_object()) return;
        ClubMonthCardController::getInstance().equipMonthCardToClubsInBag(data.value("itemInfo", Json::object()),
                                                                          data.value("itemConf", Json()));
    });
}
