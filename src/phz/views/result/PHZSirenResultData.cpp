/*
 * Joins a room's final record with one item per player. fromResult builds the items, borrowing
 * seat flags from the running game where it can, and the constructor then marks the proposer of a
 * dismissal. The other getters mostly read the kept JSON on demand and supply fallbacks for absent
 * fields.
 */
#include "phz/views/result/PHZSirenResultData.h"

#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr int kRoomCodeChars = 10;

}  // namespace

// Anything but an object is replaced by an empty one, so the getters always search an object. The
// guid "0" means no dismissal and ends the marking early, so an item whose own guid reads "0" is
// not marked.
PHZSirenResultData::PHZSirenResultData(Json record, std::vector<PHZSirenResultItemData> players)
    : record_(record.is_object() ? std::move(record) : Json::object()), players_(std::move(players)) {
    const std::string proponent = getDismissGUid();
    if (proponent == "0") return;
    for (PHZSirenResultItemData& item : players_) {
        if (item.getGUid() == proponent) item.setDissmis(true);
    }
}

PHZSirenResultData PHZSirenResultData::fromResult(const Json& result, const PHZGameData* game) {
    std::vector<PHZSirenResultItemData> lines;
    const Json& players = Record::field(result, "players");
    if (players.is_array()) {
        for (const Json& item : players) {
            if (!item.is_object()) continue;
            // Each line gets its own player object, so setting flags here leaves the table's
            // player untouched. They must be set before the move below, since the item holds the
            // player as const.
            auto player = std::make_shared<PHZPlayerData>(Record::field(item, "playerInfo"));
            // Without a game, or for a guid it does not seat, the player keeps what its playerInfo
            // gave.
            const PHZPlayerData* seated = game ? game->getPlayerByGUid(Record::id(item, "guid")) : nullptr;
            if (seated) {
                player->setIsSelf(seated->getIsSelf());
                player->setIsOwner(seated->getIsOwner());
                player->setViewId(seated->getViewId());
            }
            // A missing baseScore counts as 1, which leaves the final score unscaled.
            lines.emplace_back(item, std::move(player), Record::number(item, "baseScore", 1.0));
        }
    }
    return PHZSirenResultData(result, std::move(lines));
}

std::string PHZSirenResultData::getRoomCode() const {
    return StringUtil::clipString(Record::id(record_, "roomCode"), kRoomCodeChars);
}

std::string PHZSirenResultData::getGame() const {
    return Record::text(record_, "gameId", "跑胡子");
}

int PHZSirenResultData::getCurRound() const {
    return Record::integer(record_, "round");
}

// The total comes from the configuration inside roomFinish, while the current round is read from
// the record's top level.
int PHZSirenResultData::getTotleRound() const {
    return Record::integer(Record::field(getRoomFinish(), "config"), "totalRound");
}

std::string PHZSirenResultData::getType() const {
    return enums::PAYMENT_TYPE_CN(Record::integer(record_, "paymentType"));
}

std::string PHZSirenResultData::getEndTime() const {
    return TimeUtils::getServerTimeFormat();
}

std::string PHZSirenResultData::getDismissGUid() const {
    return Record::id(Record::field(record_, "dismiss"), "proponent", "0");
}

const Json& PHZSirenResultData::getRoomFinish() const {
    return Record::field(record_, "roomFinish");
}

}  // namespace phz
