/*
 * Runs the vote on dissolving the current room, tells the player about a dismissal and sends the
 * creator's kicks. A vote reply is first written into the room's players, and their vote types
 * then decide which of the two dialogs opens, refreshes or closes. A dismissal can arrive before
 * it may be shown, so its room record waits as pending until a check event passes it to
 * processDismiss. That method reads the current room before forgetting it, so the order of its
 * steps matters.
 */
#include "lobby/controller/LobbyRoomDismissal.h"

#include <cstdint>
#include <optional>

#include "club/ClubLocalize.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "lobby/views/panel/dismissRoom/DismissPanel.h"
#include "lobby/views/panel/dismissRoom/DismissVotePanel.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"
#include "sdk/utils/code2uid.h"

using namespace lobby::room;

// ---- votes ----

void LobbyRoomDismissal::processVote(const Json& reply) {
    const Json& room = roomOf(reply);
    const Json& vote = Record::object(room, "vote");
    const Json* voters = Record::find(vote, "players");
    // A reply about another room, or one without a list of voters, counts as "no vote running" and
    // takes down both dialogs.
    if (!room_.isCurrent(room) || !voters || !voters->is_array()) {
        closeDialogs();
        return;
    }
    RoomData& current = *room_.get();
    // Starts true and falls on the first voter still THINKING. With votes of A given and B
    // THINKING it ends false; an empty list leaves it true, so the dialogs close below.
    bool complete = true;
    for (const Json& entry : *voters) {
        auto player = current.getPlayerByUid(Record::id(entry, "guid"));
        // A voter who is not in the local room is skipped and so cannot hold the vote open.
        if (!player) continue;
        player->updateVoteData(entry);
        if (player->getVoteType() == LobbyEnums::VoteType::THINKING) complete = false;
    }
    // A reply without a readable endTime keeps the end taken from an earlier one.
    if (const std::optional<int64_t> end = Record::toInt64(Record::field(vote, "endTime"))) {
        voteEndTime_ = TimeUtils::fixToSecondTime(*end);
    }
    auto me = current.getMyPlayer();
    auto proposer = current.getPlayerByUid(Record::id(vote, "proponent"));
    const std::string gameKey = current.getGameApp();
    // If either player cannot be found, no dialog is opened or closed here; only the completeness
    // check below still applies.
    if (me && proposer) {
        if (me == proposer) {
            openVotePanel(current.getOtherPlayers(), gameKey);
        } else if (me->getVoteType() == LobbyEnums::VoteType::THINKING) {
            openDismissAlert(proposer, gameKey);
        } else {
            // The player has already voted, so an alert still asking for an answer has to go.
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
    // The alert is not closed here. It goes once a vote reply shows that the player is no longer
    // THINKING, or that the vote is complete.
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_vote,
                                         {{"idea", idea}, {"code", Record::field(room->serverData(), "code")}});
}

int64_t LobbyRoomDismissal::getVoteLeftTime() const {
    // Both values must be in seconds: an end of 1000 gives 30 at server time 970 and -5 at 1005.
    // Until a first endTime arrives the end is 0, which reads as long over.
    return voteEndTime_ - TimeUtils::getServerTime();
}

// The two dialogs live on the exit-alert layer, outside the panel stack; one that closed itself
// (its countdown ran out) leaves its handle empty and counts as none.
void LobbyRoomDismissal::openDismissAlert(const RoomData::PlayerPtr& proposer, const std::string& gameKey) {
    // Vote replies repeat while the vote runs; an alert already open stays as it is, with the
    // proposer it was built for.
    if (dismissAlert_.get()) return;
    auto alert = std::make_unique<DismissPanel>(proposer, gameKey);
    // The handle has to be taken before the move into the layer, which leaves the local pointer
    // empty.
    dismissAlert_ = alert->getRef();
    // Without the layer the dialog is built but not shown.
    if (eng::Node* layer = SceneManager::getInstance().getExitAlertNode()) layer->addChild(std::move(alert));
}

void LobbyRoomDismissal::openVotePanel(const std::vector<RoomData::PlayerPtr>& players, const std::string& gameKey) {
    // Unlike the alert, an open panel is refreshed, since it shows how the other players' votes
    // change.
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
    // The cast gives null for an empty handle, so closing twice, or after the dialog closed
    // itself, does nothing.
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
    const int type = Record::integer(dismiss, "type");
    // Forced means ended by the club or the system. The caller shows such a dismissal even when
    // the room can no longer be left.
    forced = type == LobbyEnums::DismissType::CLUBDISMISS || type == LobbyEnums::DismissType::SYSDISMISS;
    if (type == LobbyEnums::DismissType::SYSDISMISS) return "房间已被系统解散";
    if (type != LobbyEnums::DismissType::CLUBDISMISS) return "房间已被解散";
    // The id shown is found in two steps, guid to uid and uid to code. If either fails, the
    // brackets after "ID：" stay blank and the message is still shown.
    const std::optional<int64_t> uid = code2uid::guid2uid(Record::id(dismiss, "proponent"));
    const std::optional<int64_t> code = uid ? code2uid::getInstance().getCodeByUid(*uid) : std::nullopt;
    return ClubLocalize::format(
        "您当前房间已被${clubOwnerAlias}/管理员【" + Record::text(dismiss, "proponentNickname") + "（ID：" +
        (code ? std::to_string(*code) : std::string()) + "）】强制解散，如有疑问，请联系${clubOwnerAlias}。");
}

void LobbyRoomDismissal::processDismiss(const Json& room, bool backToLobby) {
    const Json* dismiss = Record::find(room, "dismiss");
    if (!dismiss || !dismiss->is_object()) return;
    // The proposer knows of the dismissal already. Returning here also leaves the room and any
    // pending record untouched.
    if (Record::id(*dismiss, "proponent") == CurrentRoom::selfId()) return;
    bool forced = false;
    const std::string text = dismissText(*dismiss, forced);
    RoomData* current = room_.get();
    // An ordinary dismissal during a running game raises no alert here, but the room is still
    // forgotten below. With no current room, only a forced one is told.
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
    // Must stay behind the isCanLeave check, which reads the room that is dropped here.
    room_.forget();
}

void LobbyRoomDismissal::onCheckDismiss(const Json& event) {
    const Json* data = Record::find(event, "data");
    const Json* told = data ? Record::find(*data, "dismiss") : nullptr;
    // When both exist, the pending record is used before the one in the event.
    if (!pendingDismiss_ && !told) return;
    // A copy: telling the dismissal drops the pending one.
    const Json room = pendingDismiss_ ? *pendingDismiss_ : *told;
    processDismiss(room, data != nullptr);
    // A check without a record of its own uses up the pending one, even if processDismiss showed
    // nothing. With a record in the event, the pending one goes only if an alert was shown.
    if (!told) pendingDismiss_.reset();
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
    // Shown only after the checks above, because an early return sends no request whose reply
    // would hide it again.
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(
        &GrpcDefines::room_kick,
        {{"code", Record::field(room->serverData(), "code")}, {"guid", Record::field(player.serverData(), "guid")}});
}

void LobbyRoomDismissal::processKickPlayer(const Json&) {
    // The reply is not read, so a refused kick takes the loading sign away just like a successful
    // one.
    DisplayUtils::hideLoading();
}
