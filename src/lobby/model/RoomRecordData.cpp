/*
 * Turns a finished room's record into round and player objects on construction, and into statistic
 * lines only on demand. The vectors own the rounds and players, while the two maps hold bare
 * pointers into them for lookup by id. A round shares the record's JSON, but a player gets a copy
 * of its own entry. buildStatistics decodes the statistics fields, matches their keys against the
 * label tables and hands the lines to the players, who keep them sorted.
 */
#include "lobby/model/RoomRecordData.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "common/model/RuleTemplateManager.h"
#include "core/message/JsonText.h"
#include "core/util/TimeUtils.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"

namespace {

// Ties a statistics key to its label and its place in the list. With zeroHide set, the line
// appears only for a number above 0.
struct StatLabel {
    std::string_view key;  // a length to compare first: every field of every statistic is looked up
    const char* label;
    int order;
    bool zeroHide;
};

// Orders repeat here: winNum and pingHu are both 1, so a player with both shows them in the order
// they were added.
constexpr StatLabel kDefaultLabels[] = {
    {"winNum", "胜：", 1, false},    {"cardNum", "牌数：", 2, false}, {"bombNum", "炸弹：", 3, false},
    {"zhaNiao", "扎鸟：", 4, true},  {"pingHu", "平胡：", 1, false},  {"ziMo", "自摸：", 2, false},
    {"dianPao", "点炮：", 3, false},
};
constexpr StatLabel kFavourLabels[] = {
    {"pingHu", "平胡：", 1, false},
    {"ziMo", "自摸：", 2, false},
    {"dianPao", "点炮：", 3, true},
};
constexpr StatLabel kChessLabels[] = {
    {"winCount", "胜: ", 1, false},
    {"lossCount", "负: ", 2, false},
    {"heCount", "和: ", 3, false},
    {"maxMultiKill", "连杀: ", 4, false},
};

// Named counts follow every labelled line.
constexpr int kNamedCountOrder = 100;

// Returns null for a key the table does not know, which linesOf takes as a reason to leave the
// field out.
const StatLabel* findLabel(std::span<const StatLabel> table, const std::string& key) {
    for (const StatLabel& entry : table) {
        if (key == entry.key) return &entry;
    }
    return nullptr;
}

// Two kinds of field give lines. An array gives one for each entry with both a name and counts,
// whatever the field's key is; any other value needs its key in the table.
std::vector<RecordResultLine> linesOf(const Json& stats, std::span<const StatLabel> table) {
    std::vector<RecordResultLine> lines;
    if (!stats.is_object()) return lines;
    for (const auto& [key, value] : stats.items()) {
        if (value.is_array()) {
            int position = 0;
            for (const Json& entry : value) {
                // Counted before the check, so skipped entries use up a place: of three entries
                // whose second has no counts, the others get orders 101 and 103.
                ++position;
                if (!entry.is_object() || !entry.contains("name") || !entry.contains("counts")) continue;
                lines.push_back({Record::text(entry, "name") + "：", entry["counts"], kNamedCountOrder + position});
            }
            continue;
        }
        const StatLabel* label = findLabel(table, key);
        if (!label) continue;
        // With the default table, a zhaNiao of 0 or of the text "2" gives no line, while a winNum
        // of 0 still does.
        if (label->zeroHide && !(value.is_number() && value.get<double>() > 0)) continue;
        lines.push_back({label->label, value, label->order});
    }
    return lines;
}

// A statistics field is a JSON text; one that does not decode is skipped.
Json decodeStats(const Json& value) {
    // A value that is already decoded passes through as it is. Null stays null, and the callers'
    // array and object tests then drop it.
    if (!value.is_string()) return value.is_null() ? Json() : value;
    Json decoded = JsonText::parse(value.get_ref<const std::string&>());
    // Not `discarded ? Json() : decoded`: that copies the whole decoded record.
    if (decoded.is_discarded()) return Json();
    return decoded;
}

// A list of per-player objects, or the list held under `key` of a wrapping object.
const Json& listOrField(const Json& value, const char* key) {
    // The result refers into the argument, so the caller must keep that value alive while using
    // the list. An object without the key comes back whole, and addFromList then ignores it
    // because it is not an array.
    if (value.is_object()) {
        if (auto it = value.find(key); it != value.end()) return *it;
    }
    return value;
}

// Each per-player object of a list adds its lines to the player it names; others are skipped.
template <typename FindPlayer>
void addFromList(const Json& list, std::span<const StatLabel> labels, FindPlayer findPlayer) {
    if (!list.is_array()) return;
    for (const Json& stats : list) {
        // An entry whose guid matches no player of the room finds null and adds nothing.
        if (RoomRecordPlayerData* player = findPlayer(Record::id(stats, "guid")))
            player->addResultLines(linesOf(stats, labels));
    }
}

}  // namespace

// Copies the record once into shared storage; the rounds then share that copy.
RoomRecordData::RoomRecordData(const Json& record) : RoomRecordData(std::make_shared<const Json>(record)) {}

// A null pointer is replaced by an empty object, so serverData_ can be dereferenced everywhere
// without a check.
RoomRecordData::RoomRecordData(std::shared_ptr<const Json> record)
    : serverData_(record ? std::move(record) : std::make_shared<const Json>(Json::object())) {
    buildRounds();
    buildPlayers();
}

const Json& RoomRecordData::field(const char* key) const {
    return Record::field(*serverData_, key);
}

const Json& RoomRecordData::config() const {
    return field("config");
}

// Keeps the first round of each number: rounds numbered 1, 2, 2 give two objects, and the second 2
// is dropped together with its replay code.
void RoomRecordData::buildRounds() {
    const Json& rounds = field("rounds");
    if (!rounds.is_array()) return;
    std::vector<int> seen;
    for (const Json& round : rounds) {
        const int number = Record::integer(round, "round");
        if (std::find(seen.begin(), seen.end(), number) != seen.end()) continue;
        seen.push_back(number);
        // This shared pointer points at the one round but shares ownership of the whole record, so
        // nothing is copied and the round's JSON stays valid as long as the round object does.
        rounds_.push_back(std::make_unique<RoomRoundData>(std::shared_ptr<const Json>(serverData_, &round), this));
        // If two kept rounds have the same replay code, the map finds the later one; both stay in
        // rounds_.
        roundMap_[Record::asId(rounds_.back()->getReplayId())] = rounds_.back().get();
    }
}

void RoomRecordData::buildPlayers() {
    const Json& players = field("players");
    if (!players.is_array()) return;
    const std::string owner = Record::asId(field("owner"));
    const Json& dismiss = field("dismiss");
    // Without a proponent no player is marked, and the dismiss flag keeps its default of false.
    const bool hasProponent = dismiss.is_object() && dismiss.contains("proponent");
    int position = 0;
    for (const Json& player : players) {
        // The position starts at 1 because the player falls back on it as its rank.
        auto data = std::make_unique<RoomRecordPlayerData>(player, ++position);
        // The back pointer lets the player ask this record for its statistics when its result list
        // is first read.
        data->setRecord(this);
        const std::string uid = data->getPlayerUid();
        if (hasProponent) data->setDismiss(Record::id(dismiss, "proponent") == uid);
        // The empty check keeps a player without an id from being taken for the creator when the
        // record names no owner either.
        data->setCreator(!uid.empty() && uid == owner);
        // For a repeated id the map keeps the last player, so list statistics go to that one,
        // though both stay in players_.
        playerMap_[uid] = data.get();
        players_.push_back(std::move(data));
    }
}

void RoomRecordData::buildStatistics() const {
    if (statisticsBuilt_) return;
    // Set before the early return and the work, so a record without usable finalInfo is not tried
    // again. Running twice would add every line a second time, since addResultLines appends.
    statisticsBuilt_ = true;
    const Json& finalInfo = field("finalInfo");
    if (players_.empty() || !finalInfo.is_object()) return;
    auto source = [&finalInfo](const char* key) {
        auto it = finalInfo.find(key);
        return it == finalInfo.end() ? Json() : decodeStats(*it);
    };
    auto find = [this](const std::string& userId) { return playerByUid(userId); };
    addFromList(source("scoreInfo"), kDefaultLabels, find);
    // Held in a local because listOrField returns a reference into it.
    const Json settle = source("settleInfo");
    addFromList(listOrField(settle, "data"), kDefaultLabels, find);
    // Unlike the lists, this field is an object keyed by player id, so the loop goes over the
    // players and looks each one up.
    const Json favour = source("favourCountsByGuid");
    if (favour.is_object()) {
        // A player missing from the object still gets two lines, pingHu and ziMo with 0; dianPao
        // is left out, and its label would hide a zero anyway.
        const Json noEntry = {{"pingHu", 0}, {"ziMo", 0}};
        for (const auto& player : players_) {
            auto entry = favour.find(player->getPlayerUid());
            player->addResultLines(linesOf(entry == favour.end() ? noEntry : *entry, kFavourLabels));
        }
    }
    const Json chess = source("xq");
    addFromList(listOrField(chess, "players"), kChessLabels, find);
}

RoomRecordPlayerData* RoomRecordData::playerByUid(const std::string& userId) const {
    auto it = playerMap_.find(userId);
    return it == playerMap_.end() ? nullptr : it->second;
}

const RoomRoundData* RoomRecordData::getRoundById(const Json& replayId) const {
    // Both sides go through asId, so a numeric code and the same code as text meet at one key.
    auto it = roundMap_.find(Record::asId(replayId));
    return it == roundMap_.end() ? nullptr : it->second;
}

std::string RoomRecordData::getRecordId() const {
    return Record::asId(field("_id"));
}
std::string RoomRecordData::getRoomCode() const {
    return Record::asId(field("code"));
}

std::string RoomRecordData::getGame() const {
    // The record's own game comes first; the room config is asked only when that is empty.
    std::string game = Record::asText(field("game"));
    return game.empty() ? Record::text(config(), "game") : game;
}

int64_t RoomRecordData::getEndTime() const {
    return Record::int64(*serverData_, "endTime");
}

std::string RoomRecordData::getEndTimeDes() const {
    const std::optional<int64_t> endTime = Record::toInt64(field("endTime"));
    if (!endTime) return "结束时间：" + TimeUtils::getServerTimeFormat();
    return "结束时间：" + TimeUtils::getServerTimeFormat(*endTime);
}

int RoomRecordData::getTotalRound() const {
    return Record::integer(config(), "totalRound");
}
int RoomRecordData::getCurRound() const {
    // A record without a round number counts as being in round 1.
    return Record::integer(*serverData_, "round", 1);
}
int RoomRecordData::getPaymentType() const {
    return Record::integer(config(), "paymentType", LobbyEnums::PayType::AA);
}

std::string RoomRecordData::getPaymentName() const {
    std::string name = LobbyEnums::PayTypeName(getPaymentType());
    // A payment type that has no name is shown as "AA", the same type getPaymentType takes when
    // the config has none.
    return name.empty() ? "AA" : name;
}

std::string RoomRecordData::getRuleTemplate() const {
    return Record::id(config(), "templateId");
}

bool RoomRecordData::isClubRoom() const {
    // Both tests must hold: the config's type says club room and the record's roomType says
    // private. getRuleChannel relies on this to choose between the two channels.
    if (!config().is_object()) return false;
    return Record::integer(config(), "type") == LobbyEnums::PrivateRoomType::CLUB_PRIVATE &&
           Record::integer(*serverData_, "roomType") == LobbyEnums::RoomType::PRIVATE;
}

int RoomRecordData::getRuleChannel() const {
    return isClubRoom() ? RuleTemplateManager::CHANNEL::CLUB : RuleTemplateManager::CHANNEL::PRIVATE;
}
