/*
 * Unpacks the finish push once, in the constructor, into per-guid maps that the getters then only
 * look up. Timing is decoded first, then the settlement is checked, and only a usable one goes on
 * to fill the gold results, the extra card info and the player entries. The time getters work
 * differently: they compare the stored start time with the server clock at every call.
 */
#include "phz/round/model/PHZSettlementData.h"

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "core/util/TimeUtils.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr const char* kTag = "PHZSettlementData";

// The record an embedded JSON text holds; nothing when the text is absent or does not decode.
std::optional<Json> embedded(const Json* holder, const char* key) {
    const Json* text = holder ? Record::find(*holder, key) : nullptr;
    if (!text || !text->is_string()) return std::nullopt;
    Json parsed = JsonText::parse(text->get<std::string>());
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace

// `finish` points into the member copy room_, not into the argument, so the record does not depend
// on the caller's Json afterwards.
PHZSettlementData::PHZSettlementData(const Json& room, const Json& scoreRange) : room_(room) {
    const Json* finish = Record::find(room_, "finishInfo");
    // Decoded for this record alone: its parts move into the fields.
    std::optional<Json> settle = embedded(finish, "settleInfo");
    roomInfo_ = embedded(finish, "roomInfo");
    // Timing without a start time is no timing: the overlay then arms its ready button at once.
    if (roomInfo_ && (!roomInfo_->is_object() || !Record::find(*roomInfo_, "nextRoundStartTime"))) roomInfo_.reset();
    // Timing has already been read here, so getNextTime can still count down for a record whose
    // isValid is false.
    if (!settle || !settle->is_object() || !Record::find(*settle, "agentInfo") || !(*settle)["agentInfo"].is_array()) {
        printError("[%s] the round's settlement is unusable; the round result stays empty", kTag);
        return;
    }
    readGoldResults();
    if (Record::find(*settle, "fanXingInfo")) fanXing_ = std::move((*settle)["fanXingInfo"]);
    if (const Json* di = Record::find(*settle, "diCardInfo"); di && di->is_array())
        diCards_ = std::move((*settle)["diCardInfo"]);
    // Must come before readAgents, which walks agents_ and filters it.
    agents_ = std::move((*settle)["agentInfo"]);
    readAgents(scoreRange);
    valid_ = true;
}

void PHZSettlementData::readGoldResults() {
    const std::optional<Json> rates = embedded(Record::find(room_, "finalInfo"), "rateInfos");
    if (!rates) return;
    if (!rates->is_array()) {
        printError("[%s] gold results that are no list are ignored", kTag);
        return;
    }
    for (const Json& entry : *rates) {
        if (!entry.is_object()) continue;
        goldLimit_[Record::id(entry, "guid")] = Record::boolean(entry, "isFengDing");
    }
}

void PHZSettlementData::readAgents(const Json& scoreRange) {
    // Without two numeric bounds no limit is recorded, and getScoreLimitByUid answers false for
    // every player.
    const bool bounded =
        scoreRange.is_array() && scoreRange.size() >= 2 && scoreRange[0].is_number() && scoreRange[1].is_number();
    // Collected apart because agents_ is being iterated; a skipped entry is then missing from the
    // list and the maps alike.
    Json kept = Json::array();
    for (const Json& agent : agents_) {
        const Json* cards = Record::find(agent, "cardsInfo");
        if (!cards || !cards->is_object()) {
            printError("[%s] a player entry without its cards is skipped", kTag);
            continue;
        }
        const std::string guid = Record::id(agent, "guid");
        cardsInfo_[guid] = *cards;
        const Json* settle = Record::find(agent, "settleInfo");
        // An empty object stands in, so getSettleInfoByUid returns null only for a guid that has
        // no kept entry.
        settleInfo_[guid] = settle ? *settle : Json::object();
        // The last positive card wins; with none, huCard_ stays -1.
        if (const int hu = Record::integer(*cards, "huCard"); hu > 0) huCard_ = hu;
        if (bounded) {
            const double score = settle ? Record::number(*settle, "scoreChange") : 0;
            // The range excludes its lower bound and includes its upper one: with -100 and 100, a
            // change of -100 counts as limited, 100 does not and 101 does.
            scoreLimit_[guid] = !(score > scoreRange[0].get<double>() && score <= scoreRange[1].get<double>());
        }
        kept.push_back(agent);
    }
    agents_ = std::move(kept);
}

const Json* PHZSettlementData::getCardsInfoByUid(const std::string& guid) const {
    auto it = cardsInfo_.find(guid);
    return it == cardsInfo_.end() ? nullptr : &it->second;
}

const Json* PHZSettlementData::getSettleInfoByUid(const std::string& guid) const {
    auto it = settleInfo_.find(guid);
    return it == settleInfo_.end() ? nullptr : &it->second;
}

bool PHZSettlementData::getScoreLimitByUid(const std::string& guid) const {
    auto it = scoreLimit_.find(guid);
    return it != scoreLimit_.end() && it->second;
}

bool PHZSettlementData::getGoldLimitByUid(const std::string& guid) const {
    auto it = goldLimit_.find(guid);
    return it != goldLimit_.end() && it->second;
}

// The stored time is divided down to seconds before the subtraction: 90500 becomes 90, and at
// server second 85 the result is 5. It turns negative once the start has passed.
int64_t PHZSettlementData::getNextTime() const {
    if (!roomInfo_) return 0;
    return Record::int64(*roomInfo_, "nextRoundStartTime") / 1000 -
           TimeUtils::fixToSecondTime(TimeUtils::getServerTime());
}

// The ready window is added to the remaining time: 5 seconds left and a readyTime of 10000 give
// 15.
int64_t PHZSettlementData::getReadyTime() const {
    if (!roomInfo_) return 0;
    return getNextTime() + Record::int64(*roomInfo_, "readyTime") / 1000;
}

bool PHZSettlementData::isGameEnd() const {
    const Json* state = Record::find(room_, "playingState");
    // A state that is missing or no integer becomes 0, which matches neither end state.
    const int s = state && state->is_number_integer() ? state->get<int>() : 0;
    return s == enums::ROOM_STATUS::GAMEEND || s == enums::ROOM_STATUS::ROOMEND;
}

}  // namespace phz
