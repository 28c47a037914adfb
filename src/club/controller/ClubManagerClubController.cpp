/*
 * Takes a player into a club in steps linked by callbacks: enterClub refreshes the list and proxy,
 * enterClubWithEasy fills in defaults, isCanEnterClub yields a result, and enterByResult asks for
 * the club data or reports the refusal. The caller's callback waits in enterCallback_ meanwhile
 * and is run through runEnterClubCallback. The other requests mostly share one pattern: on success
 * they change the records in the managers first and then close panels, raise events or show
 * alerts, so that whatever redraws reads the new state. Messages sent without a callback are
 * answered through the process methods.
 */
#include "club/controller/ClubManagerClubController.h"

#include <memory>
#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubItemConf.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/util/ScheduleUtils.h"
#include "engine/core/Director.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

namespace R = clubConsts::CLUB_CAN_ENTER_RESULT;
using G = GrpcDefines;

// Club requests name the club application themselves; the standard request adds nothing.
Json withAppId(const Json& request) {
    // A request that is no object, such as the null passed by the plain refreshes, becomes an
    // empty one, so the body then holds appId alone. The caller's request is copied and stays as
    // it was; an appId it already holds is overwritten in the copy.
    Json body = request.is_object() ? request : Json::object();
    body["appId"] = ClubMessage::CLUB_APP_ID;
    return body;
}

std::string panelPath(const char* cls) {
    return std::string(ClubLobbyController::PANELS) + cls;
}

}  // namespace

// --- refreshing ---

void ClubManagerClubController::sendGetDefaultSetting(Callback done) {
    // The setting stored here feeds sendGetClubList, which reads operationModes from it, so a list
    // asked for earlier goes out with whatever setting is held at that moment. The final true
    // sends the request without a loading mask.
    clubCreateSimpleGrpcRequest(
        G::club_getDefaultSetting, withAppId(nullptr),
        [done](const Json& reply) {
            ClubManager::getInstance().initSetting(Record::field(reply, "setting"));
            if (done) done();
        },
        true);
}

void ClubManagerClubController::sendGetClubList(Callback done, Callback failed) {
    ClubManager& manager = ClubManager::getInstance();
    // From here until an answer with clubBriefs comes the list counts as not loaded, so a refused
    // refresh does not leave the old list looking current.
    manager.uninitClubList();
    Json body = withAppId(nullptr);
    // Read at the moment of sending; a setting without the field sends an empty array.
    body["operationModes"] = manager.getSetting().value("operationModes", Json::array());
    clubCreateSimpleGrpcRequest(
        G::club_getClubList, body,
        [done](const Json& reply) {
            // An answer without the field keeps the list marked not loaded.
            if (reply.contains("clubBriefs")) ClubManager::getInstance().initClubList(reply["clubBriefs"]);
            // Goes out even when clubBriefs was missing, so a listener cannot take the event alone
            // as proof that a list was loaded.
            EventUtils::dispatchEvent(CLUB_EVENT_GET_CLUB_LIST);
            if (done) done();
        },
        true, std::move(failed));
}

void ClubManagerClubController::sendIsProxy(Callback done, Callback failed) {
    ClubManager::getInstance().uninitProxy();
    clubCreateSimpleGrpcRequest(
        G::club_isProxy, withAppId(nullptr),
        [done](const Json& reply) {
            // Just these two fields are kept from the answer. enterClub later hands wxCustomer to
            // the panel for players who cannot create a club.
            ClubManager::getInstance().initProxy(
                Json{{"isProxy", Record::field(reply, "isProxy")}, {"wxCustomer", Record::field(reply, "wxCustomer")}});
            if (done) done();
        },
        true, std::move(failed));
}

void ClubManagerClubController::initEnter(Callback done, Callback failed) {
    clubShowLoading();
    // Counts the successes still awaited, in whatever order they come: the first takes 2 to 1 and
    // returns, the second takes 1 to 0, hides the mask and runs done. After one refusal the count
    // cannot reach 0, so done and failed never both run. It is shared on the heap because both
    // callbacks outlive this call.
    auto left = std::make_shared<int>(2);
    auto bothDone = [left, done] {
        if (--*left != 0) return;
        clubHideLoading();
        if (done) done();
    };
    // A refused refresh hides the mask at once instead of at its own time-out, and whoever
    // waits on the refresh hears of it once.
    auto refused = std::make_shared<bool>(false);
    auto onRefusal = [refused, failed] {
        if (*refused) return;
        *refused = true;
        clubHideLoading();
        if (failed) failed();
    };
    sendGetClubList(bothDone, onRefusal);
    sendIsProxy(bothDone, onRefusal);
}

// --- entering ---

void ClubManagerClubController::runEnterClubCallback(bool arrived) {
    // The callback is taken out and the member cleared before the call, so a callback that starts
    // another entry can store its own without having it wiped afterwards. The explicit nullptr
    // matters, as a moved-from std::function is in an unspecified state. A second call for the
    // same entry finds nothing and does nothing.
    EnterCallback callback = std::move(enterCallback_);
    enterCallback_ = nullptr;
    if (callback) callback(arrived);
}

void ClubManagerClubController::enterClub(const Json& clubId, const Json& playWayId, EnterCallback callback) {
    ClubLobbyController::getInstance().isOpenClubLobbyPanel = true;
    enterCallback_ = std::move(callback);
    // Given to initEnter as its failure path, so a refused list or proxy request still tells the
    // waiting caller false.
    auto stopped = [this] { runEnterClubCallback(false); };
    initEnter(
        [this, clubId, playWayId] {
            ClubManager& manager = ClubManager::getInstance();
            // Two successful answers do not yet prove that there is data: a list answer without
            // clubBriefs leaves the list marked not loaded. The check must come before the count,
            // or such a player would be told that he has no club.
            if (!manager.isInit()) {
                DisplayUtils::openAlert(ClubLocalize::format("正在初始化${clubAlias}数据"));
                runEnterClubCallback(false);
                return;
            }
            // With no club there is nothing to enter, so the player gets a hint panel, to create a
            // club if he may and otherwise to join one. The entry ends with false in both cases.
            if (manager.getAllClubCount() == 0) {
                if (manager.isCanCreateClub()) {
                    clubCreatePanel(panelPath("ClubHintCreateClubPanel"));
                } else {
                    clubCreatePanel(panelPath("ClubHintJoinClubPanel"),
                                    Json{{"wxCustomer", Record::field(manager.getProxy(), "wxCustomer")}});
                }
                runEnterClubCallback(false);
                return;
            }
            // The callback leaves the member here and is stored again by enterClubWithEasy, so it
            // stays pending through the remaining steps.
            enterClubWithEasy(clubId, playWayId, std::move(enterCallback_));
        },
        stopped);
}

// The entry without the refresh: it works on the club list as it is held now, so the list must
// have been loaded before. Null ids mean the stored defaults; an id that was passed wins over
// them.
void ClubManagerClubController::enterClubWithEasy(const Json& clubId, const Json& playWayId, EnterCallback callback) {
    // An empty callback is replaced by one that does nothing. The assignment also drops a callback
    // left from before, so it cannot be run by this entry.
    enterCallback_ = callback ? std::move(callback) : EnterCallback([](bool) {});
    ClubManager& manager = ClubManager::getInstance();
    Json id = clubId;
    if (id.is_null()) {
        const auto defaultId = manager.getDefaultClubId();
        if (defaultId) id = *defaultId;
    }
    Json floor = playWayId;
    if (floor.is_null()) {
        if (const auto stored = manager.getDefaultPlayWayId()) floor = *stored;
    }
    // The ids are captured by value because the result may come after this call has returned, when
    // a card list is needed or the result waits for the next tick.
    isCanEnterClub(id, [this, id, floor](int result, const Json& cards) { enterByResult(result, id, floor, cards); });
}

void ClubManagerClubController::isCanEnterClub(const Json& clubId, std::function<void(int, const Json&)> callback) {
    const std::shared_ptr<Club> club = ClubManager::getInstance().findClub(clubId);
    // An id that finds no club is treated as INVALID and ends in the alert for an invalid club.
    const int result = club ? club->isCanEnter() : R::INVALID;
    if (result == R::EXPIRE_WITH_OWNER) {
        clubGetUserMonthCards(
            [callback](const Json& cards) {
                // EXPIRE_WITH_OWNER is never passed on as such: the card list splits it in two.
                // Two cards give the HAS_MONTH_CARDS result with both cards; an empty list, or an
                // answer that is no array, gives NO_MONTH_CARDS with an empty array.
                const bool any = cards.is_array() && !cards.empty();
                callback(any ? R::EXPIRE_WITH_OWNER_HAS_MONTH_CARDS : R::EXPIRE_WITH_OWNER_NO_MONTH_CARDS,
                         any ? cards : Json::array());
            },
            club);
        return;
    }
    // Success calls back at once, before isCanEnterClub returns, so a caller must have its state
    // ready before the call.
    if (result == R::SUCCESS) {
        callback(result, Json::array());
        return;
    }
    // The other results come on the next tick, under the mask, as the card answers would.
    clubShowLoading();
    ScheduleUtils::getInstance().performWithDelay(
        [callback, result] {
            clubHideLoading();
            callback(result, Json::array());
        },
        0);
}

void ClubManagerClubController::enterByResult(int result, const Json& clubId, const Json& playWayId,
                                              const Json& monthCards) {
    ClubManager& manager = ClubManager::getInstance();
    if (result == R::SUCCESS) {
        // The defaults are stored before the data is asked for, because the lobby builds its
        // record from the default club and floor. A null floor clears the stored one instead of
        // keeping a floor that may belong to another club.
        manager.setDefaultClubId(clubId);
        manager.setDefaultPlayWayId(playWayId.is_null() ? std::nullopt
                                                        : std::optional<std::string>(Record::asId(playWayId)));
        sendGetClubInfo(clubId, playWayId);
        return;
    }
    // Looked up again for the name and id in the expiry alert. If the club is gone by now, that
    // branch is skipped and the entry just ends with false.
    const std::shared_ptr<Club> club = manager.findClub(clubId);
    if (result == R::INVALID) {
        DisplayUtils::openAlert(ClubLocalize::format("无效的${clubAlias}"));
    } else if (result == R::EXPIRE_WITH_NOT_OWNER && club) {
        DisplayUtils::openAlert(
            ClubLocalize::format("${clubAlias}: ") + Record::asText(club->get("clubName")) +
            "(ID: " + std::to_string(club->clubId()) + ")\n" +
            ClubLocalize::format("${monthCardAlias}已过期，无法进入。\n请联系${clubOwnerAlias}续费。"));
    } else if (result == R::EXPIRE_WITH_OWNER_HAS_MONTH_CARDS) {
        // The dialog itself is left to the listeners. The cards travel along, so they need not be
        // asked for a second time, and isEnterClub tells that the offer came out of an entry.
        EventUtils::dispatchEvent(CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS,
                                  Json{{"isEnterClub", true}, {"clubId", clubId}, {"monthCards", monthCards}});
    } else if (result == R::EXPIRE_WITH_OWNER_NO_MONTH_CARDS) {
        EventUtils::dispatchEvent(CLUB_EVENT_RECOMMEND_PURCHASE_MONTH_CARDS, Json{{"clubId", clubId}});
    }
    // All results but SUCCESS end here. SUCCESS returned above and leaves the callback pending
    // until the subscription is refused or the club data answer is processed.
    runEnterClubCallback(false);
}

void ClubManagerClubController::sendGetClubInfo(const Json& clubId, const Json& playWayId) {
    const Json request{{"clubId", clubId}, {"playWayId", playWayId}};
    // The data request leaves only from the success callback of the subscription, so club data is
    // not shown for a club whose pushes were refused. The mask goes up with the request and is
    // taken down by processGetClubInfo.
    ClubPushSubjectController::getInstance().openClubSubscribes(
        Json{{"clubId", clubId}, {"subjects", ClubPushSubjectController::CLUB_SBJS()}},
        [request] {
            clubShowLoading();
            clubSendMsg(G::club_getClubInfo, request);
        },
        // A refused subscription ends the entry: its caller hears of it once.
        [this] {
            clubHideLoading();
            runEnterClubCallback(false);
        });
}

void ClubManagerClubController::processGetClubInfo(const Json& reply) {
    clubHideLoading();
    // Both conditions are needed: a zero result without a clubInfo object would leave nothing to
    // store, so it takes the alert branch like a refusal.
    if (Record::field(reply, "result") == Json(0) && Record::field(reply, "clubInfo").is_object()) {
        const Json info = reply["clubInfo"];
        const Json clubId = info.value("clubId", Json());
        // The members held for this club are dropped, so the next member list starts from the
        // server and not from pages loaded during an earlier visit.
        ClubMemberManager::getInstance().cleanMembersWithClubId(clubId);
        ClubManager& manager = ClubManager::getInstance();
        // The record and the default id must be in place before enterClubLobby, which shows the
        // default club. The id comes from the answer and so replaces the one stored when the
        // request was made.
        manager.updateClubList(Json::array({info}));
        manager.setDefaultClubId(clubId);
        ClubLobbyController::getInstance().enterClubLobby();
        const std::shared_ptr<Club> club = manager.findClub(clubId);
        // Join requests are asked for just for an admin, after the lobby call, so a slow answer
        // does not hold up the lobby.
        if (club && club->isAdmin()) sendGetApproveList(Json{{"clubId", clubId}});
        EventUtils::dispatchEvent(CLUB_EVENT_GET_CLUB_INFO, Json{{"clubId", clubId}});
    } else {
        DisplayUtils::openAlert(Record::text(reply, "msg"));
    }
    // Runs for a refused answer too, since the flag says that an answer came and not that the club
    // was opened.
    runEnterClubCallback(true);
}

// --- leaving and coming back ---

void ClubManagerClubController::leaveClub() {
    ClubPushSubjectController::getInstance().closeAllSubscribes();
    ClubLobbyController::getInstance().closeLobbyPanel();
}

// Leaving first closes the old subscriptions and the lobby, so the new entry starts from nothing.
// No ids are passed, so enterClubWithEasy picks the default club and floor.
void ClubManagerClubController::reenterClub() {
    leaveClub();
    enterClub();
}

// Without an open lobby only the two records are refreshed, with no mask and nobody waiting. With
// one, the lobby stays open during the refresh, and its club data is then asked for again.
void ClubManagerClubController::comeBack() {
    if (!ClubLobbyController::isLobbyOpen()) {
        sendGetClubList();
        sendIsProxy();
        return;
    }
    PanelManager::getInstance().closePanelToStackTop("ClubLobbyPanel", true, "RoomPanel");
    initEnter([this] {
        ClubManager& manager = ClubManager::getInstance();
        if (manager.isInit() && manager.getAllClubCount() > 0) {
            const auto id = manager.getDefaultClubId();
            const auto floor = manager.getDefaultPlayWayId();
            // Goes straight to the subscription and the data, without isCanEnterClub, since the
            // player is already in the lobby. A missing default is sent as null.
            sendGetClubInfo(id ? Json(*id) : Json(), floor ? Json(*floor) : Json());
            return;
        }
        // Reached when the list did not load or holds no club any more; the lobby would have no
        // club to show.
        ClubLobbyController::getInstance().closeLobbyPanel();
    });
}

// --- floors and rule sets ---

void ClubManagerClubController::sendCreatePlayWay(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_createPlayWay, withAppId(request), [request](const Json& reply) {
        ClubManager& manager = ClubManager::getInstance();
        const Json floor = Record::field(reply, "playWay");
        // Without a floor record there is nothing to add, so the dialog stays open and the default
        // floor stays as it was.
        if (!floor.is_object()) return;
        manager.addPlayWay(request.value("clubId", Json()), floor);
        // The new floor becomes the default before the pair is read below, so the desk event is
        // raised for the new floor. It works from the desks held locally and sends no request.
        manager.setDefaultPlayWayId(Record::id(floor, "playWayId"));
        ClubLobbyController::getInstance().closeCreatePlayWay();
        auto [club, playWay] = manager.getDefaultClubAndPlayWay();
        if (club && playWay.is_object())
            manager.dispatchGetDeskInfosWithLocal(club->clubId(), playWay.value("playWayId", Json()));
    });
}

void ClubManagerClubController::sendDeletePlayWay(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_deletePlayWay, withAppId(request), [request](const Json&) {
        ClubManager& manager = ClubManager::getInstance();
        manager.deletePlayWay(request.value("clubId", Json()), request.value("playWayId", Json()));
        // Clears the default floor, which may be the one just deleted. The settings panel closes
        // only once the player confirms the alert.
        manager.setDefaultPlayWayId();
        DisplayUtils::openAlert("【操作成功】", "", [] { ClubLobbyController::getInstance().closePlayWaySettings(); });
    });
}

void ClubManagerClubController::sendSavePlayWay(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_savePlayWay, withAppId(request), [request](const Json&) {
        ClubManager& manager = ClubManager::getInstance();
        const Json clubId = request.value("clubId", Json());
        const std::string notice = Record::text(request, "notice");
        // The answer is not read; the local floor takes the values that were sent. Callers
        // therefore send the name along with the notice, as a missing name is written as an empty
        // one.
        manager.updatePlayWay(clubId, request.value("playWayId", Json()),
                              Json{{"playWayName", request.value("playWayName", Json(""))}, {"notice", notice}});
        manager.syncNotice(clubId, request.value("syncNotice", false), notice);
        DisplayUtils::openAlert("【保存成功】");
    });
}

void ClubManagerClubController::sendCreateCustomConfig(const Json& request, RuleSetCallback callback) {
    clubCreateSimpleGrpcRequest(G::club_createCustomConfig, withAppId(request), [request, callback](const Json& reply) {
        // The new rule set is taken from the answer, unlike in sendSaveCustomConfig, which keeps
        // the one that was sent. It is added before the callback runs, so the callback finds it in
        // the manager. The callback must cope with a config that is no object, as it runs then
        // too.
        const Json config = Record::field(reply, "customConfig");
        const Json clubId = request.value("clubId", Json());
        const Json playWayId = request.value("playWayId", Json());
        if (config.is_object()) ClubManager::getInstance().addCustomConfig(clubId, playWayId, config);
        ClubSetRulesPanelController::getInstance().closePanel();
        DisplayUtils::openAlert("【创建成功】");
        if (callback) callback(clubId, playWayId, config);
    });
}

void ClubManagerClubController::sendSaveCustomConfig(const Json& request, RuleSetCallback callback) {
    clubCreateSimpleGrpcRequest(G::club_saveCustomConfig, withAppId(request), [request, callback](const Json&) {
        const Json config = request.value("customConfig", Json());
        const Json clubId = request.value("clubId", Json());
        const Json playWayId = request.value("playWayId", Json());
        if (config.is_object()) ClubManager::getInstance().updateCustomConfig(clubId, playWayId, config);
        ClubSetRulesPanelController::getInstance().closePanel();
        DisplayUtils::openAlert("【保存成功】");
        if (callback) callback(clubId, playWayId, config);
    });
}

void ClubManagerClubController::sendDeleteCustomConfig(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_deleteCustomConfig, withAppId(request), [request](const Json&) {
        ClubManager::getInstance().deleteCustomConfig(
            request.value("clubId", Json()), request.value("playWayId", Json()), request.value("configId", Json()));
        DisplayUtils::openAlert("【删除成功】");
    });
}

// --- desks ---

void ClubManagerClubController::sendGetDeskInfosWithFirst(const Json& request) {
    const Json clubId = Record::field(request, "clubId");
    const Json playWayId = Record::field(request, "playWayId");
    // Emptied when the request is sent, not when it is answered, so until then the floor has no
    // desks held. The index -1 asks for the list from its start.
    ClubManager::getInstance().cleanDeskInfos(clubId, playWayId);
    sendGetDeskInfos(clubId, playWayId, -1);
}

void ClubManagerClubController::sendGetDeskInfosWithLastest(const Json& request) {
    const Json clubId = Record::field(request, "clubId");
    const Json playWayId = Record::field(request, "playWayId");
    // The index sent is that of the last desk held: with 20 desks held it is 19. With none held it
    // is -1, the same as a first load.
    const int held = static_cast<int>(ClubManager::getInstance().findDeskInfos(clubId, playWayId).size());
    sendGetDeskInfos(clubId, playWayId, held - 1);
}

void ClubManagerClubController::sendGetDeskInfos(const Json& clubId, const Json& playWayId, int index) {
    const Json body{{"clubId", clubId},
                    {"playWayId", playWayId},
                    {"index", index},
                    {"num", clubConsts::QUERY_NUM},
                    {"appId", ClubMessage::CLUB_APP_ID}};
    clubCreateSimpleGrpcRequest(G::club_getDeskInfos, body, [clubId, playWayId](const Json& reply) {
        ClubManager& manager = ClubManager::getInstance();
        const Json desks = Record::field(reply, "deskInfos");
        // An empty page adds nothing, but the event below is still raised, so a view waiting for
        // the page can finish.
        if (desks.is_array() && !desks.empty()) manager.addDeskInfos(clubId, playWayId, desks);
        manager.dispatchGetDeskInfosWithLocal(clubId, playWayId);
    });
}

void ClubManagerClubController::getPlayingRooms(Callback free) {
    clubShowLoading();
    clubSendWithCallback(G::room_getPlayingRooms, Json::object(), [free](const Json& reply) {
        clubHideLoading();
        const Json rooms = Record::field(reply, "playingRooms");
        if (rooms.is_array() && !rooms.empty()) {
            // The first room alone decides the prompt. Its code may be text or a number: text is
            // shown as it is, because dump would put quotes around it, while dump turns a number
            // like 123 into "123". The raw value is what goes back in the sync request.
            const Json code = rooms[0].is_object() ? rooms[0].value("code", Json()) : Json();
            const std::string shown = code.is_string() ? code.get<std::string>() : code.dump();
            DisplayUtils::openAlert(
                "您已在牌桌(" + shown + ")中\n是否返回牌桌?", "重回游戏",
                [code] {
                    clubSendWithCallback(G::room_sync, Json{{"code", code}}, [](const Json&) {});
                },
                "再逛逛");
            return;
        }
        if (free) free();
    });
}

void ClubManagerClubController::sendCreateDesk(const Json& request) {
    const Json body{{"clubId", Record::field(request, "clubId")},
                    {"playWayId", Record::field(request, "playWayId")},
                    {"configId", Record::field(request, "configId")}};
    // The desk is requested only after the check for a current room, so a player who sits at a
    // desk is offered the way back instead. The body is built beforehand from three fields; others
    // in the request are not sent.
    getPlayingRooms([body] {
        clubShowLoading();
        clubSendMsg(G::club_createDesk, body);
    });
}

void ClubManagerClubController::processCreateDesk(const Json& reply) {
    clubHideLoading();
    if (Record::field(reply, "result") == Json(0) && Record::field(reply, "room").is_object()) {
        // A copy, since the reply is constant and statusCode has to be added before the room is
        // handed to the listeners.
        Json room = reply["room"];
        room["statusCode"] = 0;
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM, room);
        return;
    }
    DisplayUtils::openAlert(Record::text(reply, "msg"));
}

// --- club settings ---

void ClubManagerClubController::sendChangeClubName(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_changeClubName, withAppId(request), [request](const Json&) {
        // Passes just the id and the new name, not a whole club record.
        ClubManager::getInstance().updateClubList(Json::array(
            {Json{{"clubId", request.value("clubId", Json())}, {"clubName", request.value("clubName", Json(""))}}}));
        DisplayUtils::openAlert("操作成功");
    });
}

void ClubManagerClubController::sendExitClub(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_exitClub, withAppId(request), [this, request](const Json&) {
        ClubManager::getInstance().deleteClub(request.value("clubId", Json()));
        // The club leaves the local list first, and the player enters again only after confirming
        // the alert.
        DisplayUtils::openAlert("【退出成功】", "", [this] { reenterClub(); });
    });
}

void ClubManagerClubController::sendDismissClub(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_dismissClub, withAppId(request), [request](const Json&) {
        ClubManager& manager = ClubManager::getInstance();
        const std::shared_ptr<Club> club = manager.findClub(request.value("clubId", Json()));
        // The record is copied before deleteClub, because the success panel still shows the club
        // and a lookup afterwards would not find it. If the club was already gone, the panel gets
        // null.
        const Json record = club ? club->root() : Json();
        manager.deleteClub(request.value("clubId", Json()));
        clubCreatePanel(panelPath("ClubDismissClubSuccessPanel"), Json{{"club", record}});
    });
}

void ClubManagerClubController::getVerifyCode(int type, Callback done) {
    clubCreateSimpleGrpcRequest(
        G::club_getVerifyCode, Json{{"type", type}},
        [done](const Json&) {
            if (done) done();
        },
        true);
}

void ClubManagerClubController::getDeskInfo(const Json& request, ReplyCallback callback) {
    clubCreateSimpleGrpcRequest(G::club_getDeskInfo, withAppId(request), [callback](const Json& reply) {
        if (callback) callback(Record::field(reply, "deskInfo"));
    });
}

void ClubManagerClubController::dismissClubDesk(const Json& request, ReplyCallback callback) {
    clubCreateSimpleGrpcRequest(G::club_dismissClubDesk, withAppId(request), [callback](const Json& reply) {
        if (callback) callback(reply);
    });
}

void ClubManagerClubController::sendGetBriefById(const Json& request, Callback done) {
    // A caller that waits for the answer gets the loading mask; a refresh in the background,
    // without done, runs unseen.
    const bool masked = static_cast<bool>(done);
    clubCreateSimpleGrpcRequest(
        G::club_getBriefById, withAppId(Json{{"clubId", Record::field(request, "clubId")}}),
        [done](const Json& reply) {
            const Json brief = Record::field(reply, "clubBrief");
            if (brief.is_object()) ClubManager::getInstance().updateClubList(Json::array({brief}));
            if (done) done();
        },
        !masked);
}

void ClubManagerClubController::sendGetApproveList(const Json& request) {
    const Json clubId = Record::field(request, "clubId");
    clubCreateSimpleGrpcRequest(
        G::club_getApproveList, withAppId(Json{{"clubId", clubId}}),
        [clubId](const Json& reply) {
            ClubApproveManager& approve = ClubApproveManager::getInstance();
            // The answer replaces the held requests instead of adding to them, so asking twice
            // gives no duplicates. They are cleared only on success, so a refusal keeps the old
            // ones.
            approve.cleanJoinAsks(clubId);
            approve.setJoinsEnabled(clubId, true);
            const Json asks = Record::field(reply, "joinAsks");
            if (asks.is_array()) approve.addJoinAsks(clubId, asks);
        },
        true);
}

void ClubManagerClubController::sendGetRedDotInLobby() {
    clubSendMsg(G::club_getRedDot, Json{{"appId", ClubMessage::CLUB_APP_ID}, {"dotType", clubConsts::DOT_TYPE::LOBBY}});
}

void ClubManagerClubController::processRedDot(const Json& reply) {
    // Dots of other types are ignored here. For the lobby, anything but a true in show, a missing
    // field included, hides the dot.
    if (Record::field(reply, "dotType") != Json(clubConsts::DOT_TYPE::LOBBY)) return;
    EventUtils::dispatchEvent(Record::field(reply, "show") == Json(true) ? CLUB_EVENT_SHOW_LOBBY_RED_POINT
                                                                         : CLUB_EVENT_HIDE_LOBBY_RED_POINT);
}
