/*
 * Turns the server's end-of-room push into the data of the final result panel. openResultView
 * unwraps the room, buildResult merges it with the round controller's game data, and finalItems
 * adds one line per score record. The result is kept in result_ and handed to the panel.
 */
#include "phz/round/controller/PHZBattleController.h"

#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/message/JsonText.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZPlayerData.h"
#include "record/Record.h"

namespace phz {
namespace {

// The per-player final records of the room: the decoded `scoreInfo` text of `finalInfo`, or an
// empty list when there is none or it is not a list of records.
Json scoreInfoOf(const Json& room) {
    // scoreInfo is JSON held inside a string, so it needs a second parse. A missing text gives an
    // empty list silently; an unreadable one is logged as well.
    const Json* final = Record::find(room, "finalInfo");
    const Json* text = final ? Record::find(*final, "scoreInfo") : nullptr;
    if (!text || !text->is_string()) return Json::array();
    Json list = JsonText::parse(text->get<std::string>());
    if (list.is_discarded() || !list.is_array()) {
        printError("[PHZBattleController] the room's final scores do not read; the result has no player lines");
        return Json::array();
    }
    return list;
}

}  // namespace

void PHZBattleController::openResultView(const Json& push) {
    const Json* wrapped = Record::find(push, "room");
    // The room may come under "room" or be the push itself.
    result_ = buildResult(wrapped ? *wrapped : push);
    PanelManager::getInstance().createPanel(RESULT_PANEL, {}, true, false, result_);
}

Json PHZBattleController::buildResult(const Json& room) {
    const PHZGameData& data = game_.getGameData();
    const Json* roomCode = Record::find(data.getRoomData(), "code");
    // Works on a copy, since the push is const; a room that is not an object is replaced by an
    // empty one so that the keyed writes below cannot throw.
    Json finish = room.is_object() ? room : Json::object();
    finish["config"] = data.getConfig();
    finish["round"] = data.getCurRound();
    // Ranks first, so that every player line carries its player's rank.
    if (const Json* players = Record::find(room, "players"); players && players->is_array()) {
        for (const Json& entry : *players) {
            PHZPlayerData* player = data.getPlayerByGUid(Record::id(entry, "guid"));
            // Writes into the shared player data, so building a result has this side effect;
            // unknown guids are skipped.
            if (player) player->setRank(Record::field(entry, "rank"));
        }
    }
    return {{"gameId", GAME_NAME},
            {"dismiss", Record::field(room, "dismiss")},
            {"roomCode", roomCode ? *roomCode : Json("")},
            {"round", data.getCurRound()},
            {"paymentType", data.getPaymentType()},
            {"roomFinish", std::move(finish)},
            {"players", finalItems(room)}};
}

Json PHZBattleController::finalItems(const Json& room) const {
    const PHZGameData& data = game_.getGameData();
    Json items = Json::array();
    for (Json item : scoreInfoOf(room)) {
        // Adding a key to a number or text would throw, so such entries are dropped.
        if (!item.is_object()) continue;
        const PHZPlayerData* player = data.getPlayerByGUid(Record::id(item, "guid"));
        // A score whose player is not found keeps its line, with a null playerInfo.
        item["playerInfo"] = player ? player->getServerData() : Json();
        item["baseScore"] = data.getBaseScore();
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace phz
