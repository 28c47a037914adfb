#include "lobby/controller/LobbyRoomDismissal.h"

#include "club/ClubLocalize.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "lobby/model/JsonText.h"
#include "lobby/views/panel/dismissRoom/DismissPanel.h"
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"
#include "names/LobbyEnums.h"
#include "sdk/utils/code2uid.h"

using namespace lobby::room;

// ---- votes ----

void LobbyRoomDismissal::processVote(const Json& reply) {
    const Json& room = roomOf(reply);
    const Json vote = room.is_object() ? jsonValue(room, "vote") : Json();
    if (!room_.isCurrent(room) || !vote.is_object() || !vote.contains("players") || !vote["players"].is_array()) {
        closeDialogs();
        return;
    }
    RoomData& current = *room_.get();
    bool complete = true;
    for (const Json& entry : vote["players"]) {
        auto player = current.getPlayerByUid(jsonFieldText(entry, "guid"));
        if (!player) continue;
        player->updateVoteData(entry);
        if (player->getVoteType() == LobbyEnums::VoteType::THINKING) complete = false;
    }
    if (vote.contains("endTime") && vote["endTime"].is_number()) {
        voteEndTime_ = TimeUtils::fixToSecondTime(vote["endTime"].get<int64_t>());
    }
    auto me = current.getMyPlayer();
    auto proposer = current.getPlayerByUid(jsonFieldText(vote, "proponent"));
    const std::string gameKey = current.getGameApp();
    if (me && proposer) {
        if (me == proposer) {
            openVotePanel(current.getOtherPlayers(), gameKey);
        } else if (me->getVoteType() == LobbyEnums::VoteType::THINKING) {
            openDismissAlert(proposer, gameKey);
        } else {
            closeDismissAlert();
        }
    }
    if (complete) {
        closeDialogs();
    } else {
        updateVotePanel();
    }
}

void LobbyRoomDismissal::voteDismiss(int idea) {
    log("voteType:" + std::to_string(idea));
    RoomData* room = room_.get();
    if (!room) {
        log("room data is nil");
        closeDismissAlert();
        return;
    }
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_vote,
                                         {{"idea", idea}, {"code", jsonValue(room->serverData(), "code")}});
}

int64_t LobbyRoomDismissal::getVoteLeftTime() const {
    return voteEndTime_ - TimeUtils::getServerTime();
}

// The two dialogs live on the exit-alert layer, outside the panel stack; one that closed itself
// (its countdown ran out) leaves its handle empty and counts as none.
void LobbyRoomDismissal::openDismissAlert(const RoomData::PlayerPtr& proposer, const std::string& gameKey) {
    if (dismissAlert_.get()) return;
    auto alert = std::make_unique<DismissPanel>(proposer, gameKey);
    dismissAlert_ = alert->getRef();
    // Without the layer the dialog is built but not shown.
    if (eng::Node* layer = SceneManager::getInstance().getExitAlertNode()) layer->addChild(std::move(alert));
}

void LobbyRoomDismissal::openVotePanel(const std::vector<RoomData::PlayerPtr>& players, const std::string& gameKey) {
    if (votePanel_.get()) {
        updateVotePanel();
        return;
    }
    auto panel = std::make_unique<DismissVotePanel>(players, gameKey);
    votePanel_ = panel->getRef();
    if (eng::Node* layer = SceneManager::getInstance().getExitAlertNode()) layer->addChild(std::move(panel));
}

void LobbyRoomDismissal::updateVotePanel() {
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) panel->updateInfo();
}

void LobbyRoomDismissal::closeDismissAlert() {
    if (auto* alert = dynamic_cast<DismissPanel*>(dismissAlert_.get())) alert->destroy();
    dismissAlert_ = {};
}

void LobbyRoomDismissal::closeVotePanel() {
    if (auto* panel = dynamic_cast<DismissVotePanel*>(votePanel_.get())) panel->destroy();
    votePanel_ = {};
}

void LobbyRoomDismissal::closeDialogs() {
    closeDismissAlert();
    closeVotePanel();
}

// ---- told dismissals ----

std::string LobbyRoomDismissal::dismissText(const Json& dismiss, bool& forced) const {
    const int type = jsonField<int>(dismiss, "type", 0);
    forced = type == LobbyEnums::DismissType::CLUBDISMISS || type == LobbyEnums::DismissType::SYSDISMISS;
    if (type == LobbyEnums::DismissType::SYSDISMISS) return "房间已被系统解散";
    if (type != LobbyEnums::DismissType::CLUBDISMISS) return "房间已被解散";
    const std::optional<int64_t> uid = code2uid::guid2uid(jsonFieldText(dismiss, "proponent"));
    const std::optional<int64_t> code = uid ? code2uid::getInstance().getCodeByUid(*uid) : std::nullopt;
    return ClubLocalize::format("您当前房间已被${clubOwnerAlias}/管理员【" +
                                jsonField<std::string>(dismiss, "proponentNickname", "") + "（ID：" +
                                (code ? std::to_string(*code) : std::string()) +
                                "）】强制解散，如有疑问，请联系${clubOwnerAlias}。");
}

void LobbyRoomDismissal::processDismiss(const Json& room, bool backToLobby) {
    const Json dismiss = room.is_object() ? jsonValue(room, "dismiss") : Json();
    if (!dismiss.is_object()) return;
    if (jsonFieldText(dismiss, "proponent") == CurrentRoom::selfId()) return;
    bool forced = false;
    const std::string text = dismissText(dismiss, forced);
    RoomData* current = room_.get();
    if (forced || (current && current->isCanLeave())) {
        DisplayUtils::openAlert(
            text, "确定",
            [backToLobby] {
                if (backToLobby) LobbyRoomController::getInstance().enterLobbyAuto();
            },
            {}, {}, true);
        // Told once: a later check (the waiting room closing, the final result) does not tell it again.
        pendingDismiss_.reset();
    }
    room_.forget();
}

void LobbyRoomDismissal::onCheckDismiss(const Json& event) {
    const bool hasData = event.contains("data");
    const Json data = jsonValue(event, "data");
    const bool dataDismiss = data.is_object() && data.contains("dismiss");
    if (!pendingDismiss_ && !dataDismiss) return;
    const Json room = pendingDismiss_ ? *pendingDismiss_ : data["dismiss"];
    processDismiss(room, hasData);
    if (!dataDismiss) pendingDismiss_.reset();
}

// ---- kicking ----

void LobbyRoomDismissal::kickPlayer(const RoomPlayerData& player) {
    RoomData* room = room_.own();
    if (!room) return;
    auto me = room->getMyPlayer();
    if (!me || !me->isCreator()) {
        DisplayUtils::showToast("不是房主，无法踢人");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_kick, {{"code", jsonValue(room->serverData(), "code")},
                                                                   {"guid", jsonValue(player.serverData(), "guid")}});
}

void LobbyRoomDismissal::processKickPlayer(const Json&) {
    DisplayUtils::hideLoading();
}
