#include "phz/views/result/PHZSirenResultData.h"

#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/result/ResultText.h"

namespace phz {
namespace {

constexpr int kRoomCodeChars = 10;

const Json& nullJson() {
    static const Json none;
    return none;
}

const Json& member(const Json& record, const char* key) {
    if (!record.is_object()) return nullJson();
    auto it = record.find(key);
    return it == record.end() ? nullJson() : *it;
}

}  // namespace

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
    const Json& players = member(result, "players");
    if (players.is_array()) {
        for (const Json& item : players) {
            if (!item.is_object()) continue;
            auto player = std::make_shared<PHZPlayerData>(member(item, "playerInfo"));
            const PHZPlayerData* seated = game ? game->getPlayerByGUid(guidText(member(item, "guid"))) : nullptr;
            if (seated) {
                player->setIsSelf(seated->getIsSelf());
                player->setIsOwner(seated->getIsOwner());
                player->setViewId(seated->getViewId());
            }
            const Json& base = member(item, "baseScore");
            lines.emplace_back(item, std::move(player), base.is_number() ? base.get<double>() : 1.0);
        }
    }
    return PHZSirenResultData(result, std::move(lines));
}

std::string PHZSirenResultData::getRoomCode() const {
    const Json& code = member(record_, "roomCode");
    if (code.is_string()) return StringUtil::clipString(code.get<std::string>(), kRoomCodeChars);
    if (code.is_number()) return StringUtil::clipString(numberText(code), kRoomCodeChars);
    return "";
}

std::string PHZSirenResultData::getGame() const {
    const Json& game = member(record_, "gameId");
    return game.is_string() ? game.get<std::string>() : "跑胡子";
}

int PHZSirenResultData::getCurRound() const {
    const Json& round = member(record_, "round");
    return round.is_number() ? round.get<int>() : 0;
}

int PHZSirenResultData::getTotleRound() const {
    const Json& total = member(member(getRoomFinish(), "config"), "totalRound");
    return total.is_number() ? total.get<int>() : 0;
}

std::string PHZSirenResultData::getType() const {
    const Json& type = member(record_, "paymentType");
    return enums::PAYMENT_TYPE_CN(type.is_number() ? type.get<int>() : 0);
}

std::string PHZSirenResultData::getEndTime() const {
    return TimeUtils::getServerTimeFormat();
}

std::string PHZSirenResultData::getDismissGUid() const {
    const Json& proponent = member(member(record_, "dismiss"), "proponent");
    if (proponent.is_null()) return "0";
    return guidText(proponent);
}

const Json& PHZSirenResultData::getRoomFinish() const {
    return member(record_, "roomFinish");
}

}  // namespace phz
