/*
 * Fetches game records and keeps them by id, raises the lobby events for sharing and replaying
 * them, and prepares the rows of the replay list. getRecord answers from the cache when it can and
 * otherwise asks the server and stores the result. showReplayList builds on replayRows, which
 * works purely on the record it is given and needs no earlier getRecord call.
 */
#include "club/controller/ClubRecordController.h"

#include <algorithm>
#include <stdexcept>

#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "engine/core/Director.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

void share(int type, const Json& data) {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE, Json{{"shareFuncType", type}, {"data", data}});
}

}  // namespace

void ClubRecordController::getRecord(const Json& request, std::function<void(const Json&)> callback) {
    const Json recordId = request.value("recordId", Json());
    // An id sent as a number and the same id as text are one record.
    const std::string key = Record::asId(recordId);
    if (const auto it = recordsCache_.find(key); it != recordsCache_.end()) {
        // A cached record reaches the callback before getRecord returns, while a fetched one
        // arrives later. Callers must have their state ready before they call.
        if (callback) callback(it->second);
        return;
    }
    const Json body{
        {"clubId", request.value("clubId", Json())}, {"recordId", recordId}, {"appId", ClubMessage::CLUB_APP_ID}};
    clubCreateSimpleGrpcRequest(GrpcDefines::club_getRecord, body, [this, key, callback](const Json& reply) {
        const Json& record = Record::field(reply, "record");
        // Only a record is kept: an answer without one is asked again next time.
        if (!record.is_object()) return;
        // The assignment copies the record out of the reply, so the cached one outlives the
        // answer.
        recordsCache_[key] = record;
        if (callback) callback(record);
    });
}

void ClubRecordController::startReplay(const Json& replayId, const Json& record) {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_REPLAY_GAME_BY_RECORD,
                              Json{{"replayId", replayId}, {"record", record}});
}

void ClubRecordController::shareImageRecord(const Json& record) {
    share(LobbyEnums::ShareFuncType::SHARE_RECORD_IMG, record);
}

void ClubRecordController::shareTextRecord(const Json& record) {
    share(LobbyEnums::ShareFuncType::SHARE_RECORD_TEXT, record);
}

void ClubRecordController::shareReplay(const Json& replay, const Json& record) {
    // A replay that is not an object leaves replayId null, and the event is still raised with the
    // record.
    share(LobbyEnums::ShareFuncType::SHARE_REPLAY,
          Json{{"record", record}, {"replayId", replay.is_object() ? replay.value("replayId", Json()) : Json()}});
}

Json ClubRecordController::replayRows(const Json& record) {
    Json rows = Json::array();
    const Json& players = Record::list(record, "players");
    const Json& rounds = Record::list(record, "rounds");
    const Json config = record.is_object() ? record.value("config", Json::object()) : Json::object();
    // Rounds are numbered in record order before the sort below, so each row keeps its own number
    // wherever it ends up.
    int position = 0;
    for (const Json& round : rounds) {
        ++position;
        Json seated = Json::array();
        for (const Json& player : players) {
            for (const Json& scored : Record::list(round, "players")) {
                // The outer loop runs over the record's players, so the rows share one seating
                // order whatever order a round lists them in. A player without an entry in the
                // round is left out, and an entry without a score counts as 0. Guids are compared
                // as JSON values, so the number 7 and the text "7" do not match.
                if (!scored.is_object() || !player.is_object() ||
                    scored.value("guid", Json()) != player.value("guid", Json()))
                    continue;
                Json copy = player;
                copy["score"] = scored.value("score", Json(0));
                seated.push_back(copy);
            }
        }
        rows.push_back(Json{{"code", record.value("code", Json())},
                            {"replayId", round.value("replayId", Json())},
                            {"endTime", round.value("endTime", Json(0))},
                            {"round", position},
                            {"totalRound", config.is_object() ? config.value("totalRound", Json()) : Json()},
                            {"game", record.value("game", Json())},
                            {"recordId", record.value("_id", Json())},
                            {"players", seated}});
    }
    // Latest round first: end times 100, 200 and 300 put the rounds in the order 3, 2, 1. An end
    // time that is not a number counts as 0 and sinks below the positive ones, and the stable sort
    // keeps ties in playing order.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        const Json ea = a["endTime"];
        const Json eb = b["endTime"];
        return (ea.is_number() ? ea.get<double>() : 0.0) > (eb.is_number() ? eb.get<double>() : 0.0);
    });
    return rows;
}

// The panel gets both the prepared rows and the whole record, along with the record's own game and
// end time as defaults.
void ClubRecordController::showReplayList(const Club& club, const Json& record) {
    clubCreatePanel("club.views.panels.ClubReplayListPanel",
                    Json{{"club", club.root()},
                         {"replays", replayRows(record)},
                         {"gameFlags", ClubManager::getInstance().getSetting().value("gameFlags", Json())},
                         {"defaultGame", record.value("game", Json())},
                         {"defaultTime", record.value("endTime", Json())},
                         {"record", record}});
}
