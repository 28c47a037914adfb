/*
 * Opens the club lobby and the panels around it, handing them JSON copies of the club records. The
 * chosen club and floor live in `ClubManager`; the methods here read them from there, and
 * `lobbyRecord` bundles them for the lobby. `enterClubLobby` runs when club data is ready and
 * depends on `isOpenClubLobbyPanel` having been set beforehand if the lobby is to open.
 * `changePlayWay` stores a new floor and requests its desks, while `changeClub` passes the switch
 * on to `ClubManagerClubController`.
 */
#include "club/controller/ClubLobbyController.h"

#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "common/config/CMNEventConfig.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/net/NetHttp.h"
#include "engine/core/Director.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr int kShareHeadSize = 46;

std::string panelPath(const char* cls) {
    return std::string(ClubLobbyController::PANELS) + cls;
}

// The club's record without the desks its floors hold: the lobby reads those from the live club,
// and a copy of every held desk of every club would cost each entry more than the rest of it.
Json withoutDesks(const Club& club) {
    // Builds a new object field by field, so the live club is never changed. For example, floors
    // [{"playWayId": 1, "deskInfos": [...]}, null] come out as [{"playWayId": 1}, null].
    Json record = Json::object();
    for (const auto& [key, value] : club.root().items()) {
        // A "playWays" value that is not an array is copied as it stands, like any other field.
        if (key != "playWays" || !value.is_array()) {
            record[key] = value;
            continue;
        }
        Json& floors = record[key] = Json::array();
        for (const Json& floor : value) {
            // An entry that is not an object is kept, so the floors keep their count and
            // positions. The reference `head` is good only until the next `emplace_back`, which
            // may move the array's elements; each turn therefore binds its own.
            Json& head = floors.emplace_back(floor.is_object() ? Json::object() : floor);
            if (!floor.is_object()) continue;
            for (const auto& [field, v] : floor.items()) {
                if (field != "deskInfos") head[field] = v;
            }
        }
    }
    return record;
}

Json clubsJson() {
    Json clubs = Json::array();
    for (const auto& club : ClubManager::getInstance().getClubs()) clubs.push_back(withoutDesks(*club));
    return clubs;
}

}  // namespace

bool ClubLobbyController::isLobbyOpen() {
    return PanelManager::getInstance().getPanel("ClubLobbyPanel") != nullptr;
}

Json ClubLobbyController::lobbyRecord() {
    ClubManager& manager = ClubManager::getInstance();
    const std::shared_ptr<Club> club = manager.getDefaultClub();
    // "club" and "playWayId" are present even when nothing is chosen, and are then null.
    Json record{{"clubs", clubsJson()}, {"club", club ? withoutDesks(*club) : Json()}, {"playWayId", nullptr}};
    // The floor stored in the manager wins. Only without one does the club's own default count,
    // and without a club the id stays null.
    if (const auto stored = manager.getDefaultPlayWayId()) {
        record["playWayId"] = *stored;
    } else if (club) {
        if (const auto first = club->getDefaultPlayWayId()) record["playWayId"] = *first;
    }
    return record;
}

// There are three outcomes: an open lobby is refreshed, a wanted one is created, and otherwise the
// push subscriptions are closed.
void ClubLobbyController::enterClubLobby() {
    const Json record = lobbyRecord();
    if (BasePanel* open = PanelManager::getInstance().getPanel("ClubLobbyPanel")) {
        // An open lobby gets the new record through its `init`, so no second lobby is stacked on
        // top of it.
        clubCallPanel(*open, "init", record);
        return;
    }
    if (isOpenClubLobbyPanel) {
        // The wish is good for one opening. If it stayed set, club data arriving after the player
        // has left the lobby would open it again.
        isOpenClubLobbyPanel = false;
        clubCreatePanelWithForceSub(LOBBY_PANEL, record);
        return;
    }
    // The data came while no club lobby is wanted: nothing should keep pushing to us.
    ClubPushSubjectController::getInstance().closeAllSubscribes();
}

void ClubLobbyController::closeLobbyPanel() {
    if (isLobbyOpen()) PanelManager::getInstance().closePanelToStackTop("ClubLobbyPanel");
}

// Works without a logged-in user too: head and name are then empty and the code is -1, so the link
// ends in "&referenceId=-1".
Json ClubLobbyController::inviteCard(const Club& club, const Json& setting) {
    UserData* user = LoginController::getInstance().getCurUser();
    const std::string head = user && user->getHead() ? *user->getHead() : "";
    const std::string name = user ? user->getName() : "";
    const int64_t code = user ? user->getUserCode() : -1;
    // The query is appended with its own "?", so the configured address must not already contain
    // one. A missing or non-string setting gives an empty base.
    const std::string base = setting.is_object() && setting.value("inviteUrl", Json()).is_string()
                                 ? setting["inviteUrl"].get<std::string>()
                                 : "";
    // Head and nickname are free text: both go into the query encoded.
    const std::string url = base + "?teaHouseId=" + std::to_string(club.clubId()) +
                            "&iconUrl=" + NetHttp::urlEncode(head) + "&nickName=" + NetHttp::urlEncode(name) +
                            "&referenceId=" + std::to_string(code);
    const std::string clubName =
        club.get("clubName", "").is_string() ? club.get("clubName", "").get<std::string>() : "";
    // Only the fixed words go through the localiser. The nickname and the club name are joined on
    // afterwards, so a "${clubAlias}" typed into either of them stays as it is.
    return Json{{"url", url},
                {"title", name + ClubLocalize::format(" 邀请您加入${clubAlias}, 共同游戏")},
                {"description", ClubLocalize::format("${clubAlias}ID: ") + std::to_string(club.clubId()) + "\n" +
                                    ClubLocalize::format("${clubAlias}名称: ") + clubName},
                {"thumbUrl", clubFormatWeixinHeadUrl(head, kShareHeadSize)}};
}

void ClubLobbyController::showInvite(const Club& club) {
    Json data{{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_FREE_WEB},
              {"data", inviteCard(club, ClubManager::getInstance().getSetting())}};
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE, data);
}

void ClubLobbyController::showGroup(const Club& club) {
    // The tabs arrive later, when the caller's club reference may no longer be valid, so the
    // callback holds a copy of the record. The panel opens only once they are there.
    const Json clubRoot = club.root();
    ClubManagerMemberController::getInstance().getPartnerTabs(
        Json{{"clubId", club.clubId()}}, [clubRoot](const Json& tabs) {
            clubCreatePanel(panelPath("ClubPartnerGroupPanel"), Json{{"club", clubRoot}, {"partnerTabs", tabs}});
        });
}

void ClubLobbyController::showPurchase() {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL);
}

void ClubLobbyController::showPurchaseMonthCards() {
    // The page travels as the event's data; `showPurchase` dispatches the same event without any.
    Json page = LobbyEnums::EnterShopType::YUEKA;
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, page);
}

void ClubLobbyController::showClubInfo(const std::shared_ptr<Club>& club) {
    if (club) clubCreatePanel(panelPath("ClubClubInfoPanel"), Json{{"club", club->root()}});
}

// The method is picked by name at run time, so renaming it in the lobby panel needs the same
// change in the strings passed here. With the lobby closed the call does nothing.
void ClubLobbyController::callTopNode(const char* method) {
    if (BasePanel* open = PanelManager::getInstance().getPanel("ClubLobbyPanel")) clubCallPanel(*open, method, nullptr);
}

void ClubLobbyController::showClubList() {
    callTopNode("showClubList");
}

void ClubLobbyController::hideClubList() {
    callTopNode("hideClubList");
}

// The club is checked before the floor, so at most one alert appears. Callers just stop on an
// empty result, as the player has already been told why.
std::optional<std::pair<std::shared_ptr<Club>, Json>> ClubLobbyController::checkedDefaults() {
    auto [club, playWay] = ClubManager::getInstance().getDefaultClubAndPlayWay();
    if (!club) {
        DisplayUtils::openAlert(ClubLocalize::format("未选中任何${clubAlias}"));
        return std::nullopt;
    }
    if (playWay.is_null()) {
        DisplayUtils::openAlert("未选中任何楼层");
        return std::nullopt;
    }
    return std::make_pair(club, playWay);
}

void ClubLobbyController::showPlayWaySettings() {
    if (const auto defaults = checkedDefaults())
        clubCreatePanel(panelPath("ClubPlayWayPanel"),
                        Json{{"club", defaults->first->root()}, {"playWay", defaults->second}});
}

void ClubLobbyController::closePlayWaySettings() {
    clubClosePanel("ClubPlayWayPanel");
}

void ClubLobbyController::showMembers() {
    const std::shared_ptr<Club> club = ClubManager::getInstance().getDefaultClub();
    // Unlike the panels that go through `checkedDefaults`, this one opens without a chosen club as
    // well and then receives null for it.
    clubCreatePanel(panelPath("ClubMemberInfoPanel"), Json{{"club", club ? club->root() : Json()}});
}

void ClubLobbyController::showRecords(const std::shared_ptr<Club>& club, const Json& playWayId,
                                      const std::optional<int64_t>& userCode) {
    if (!club) return;
    // An unknown floor id falls back to the club's default floor, and a club without floors passes
    // null. The pointer refers to data held by the club, so the floor is copied into the
    // parameters before the panel is created.
    const Json* floor = club->findPlayWayWithPlayWayId(playWayId);
    if (!floor) floor = club->getDefaultPlayWay();
    Json params{{"club", club->root()},
                {"gameFlags", ClubManager::getInstance().getSetting().value("gameFlags", Json())},
                {"userCode", userCode ? Json(*userCode) : Json()},
                {"playWay", floor ? *floor : Json()}};
    clubCreatePanel(panelPath("ClubRecordPanel"), params);
}

void ClubLobbyController::showMemberRecordsWithToday(const std::shared_ptr<Club>& club, const Json& member) {
    if (!club) return;
    // No "playWay" is passed here, in contrast to `showRecords`. A member that is no object, or
    // one without a code, gives a null "userCode".
    clubCreatePanel(panelPath("ClubRecordPanel"),
                    Json{{"club", club->root()},
                         {"gameFlags", ClubManager::getInstance().getSetting().value("gameFlags", Json())},
                         {"userCode", member.is_object() ? member.value("code", Json()) : Json()}});
}

void ClubLobbyController::showStart() {
    if (const auto defaults = checkedDefaults())
        clubCreatePanel(panelPath("ClubLobbyRuleListStartPanel"),
                        Json{{"club", defaults->first->root()}, {"playWay", defaults->second}});
}

void ClubLobbyController::showCreatePlayWay(const Json& params) {
    clubCreatePanel(panelPath("ClubCreatePlayWayPanel"), params);
}

void ClubLobbyController::closeCreatePlayWay() {
    clubClosePanel("ClubCreatePlayWayPanel");
}

void ClubLobbyController::changePlayWay(const Club& club, const Json& playWay) {
    if (!playWay.is_object()) return;
    const std::string playWayId = Record::id(playWay, "playWayId");
    // Stored before the desks are requested, so code that asks the manager for the chosen floor
    // while the request is under way already gets the new one.
    ClubManager::getInstance().setDefaultPlayWayId(playWayId);
    ClubManagerClubController::getInstance().sendGetDeskInfosWithFirst(
        Json{{"clubId", club.clubId()}, {"playWayId", playWay.value("playWayId", Json())}});
    // The notice is dispatched for a floor without one too, with an empty "content", so listeners
    // still learn of the change of floor.
    Json notice{{"clubId", club.clubId()},
                {"playWayId", playWay.value("playWayId", Json())},
                {"content", playWay.value("notice", Json(""))}};
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CLUBBROADPUSH, notice);
}

void ClubLobbyController::changeClub(const Club& club) {
    const auto first = club.getDefaultPlayWayId();
    // The club's default floor goes along as the one to enter; a club that has none sends null in
    // its place.
    ClubManagerClubController::getInstance().enterClubWithEasy(club.clubId(), first ? Json(*first) : Json());
}
