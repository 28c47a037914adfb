/*
 * Reads one finished gold-table game out of its JSON room record into lookups by player guid. The
 * constructor seats the players first, then stores the gold results and the settlement, whose
 * entries are matched against the seated players. Players are owned by players_, while byGuid_ and
 * each Result point into it. The getters only look things up, and for an unknown guid they answer
 * with null, 0 or an empty list, so a partly readable push still gives a usable result.
 */
#include "phz/views/result/PHZRateResultData.h"

#include <cmath>

#include "core/Global.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/result/ResultText.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr const char* kTag = "PHZRateResultData";
constexpr const char* kGameName = "跑胡子";

}  // namespace

// Accepts the whole push or the bare room: without a "room" field the push itself is taken as the
// room. readPlayers must run before readResults, which drops each entry whose guid is not yet in
// byGuid_.
PHZRateResultData::PHZRateResultData(const Json& push, std::string ownGuid, int flyType)
    : room_(Record::find(push, "room") ? push["room"] : push), ownGuid_(std::move(ownGuid)), flyType_(flyType) {
    readPlayers();
    readGoldResults();
    readResults();
}

// The own player is view 1 and the players after it in the list follow; a viewer who is not
// seated sees the last listed player in its place. The panel's list starts with the last view.
void PHZRateResultData::readPlayers() {
    const Json& list = Record::list(room_, "players");
    for (const Json& entry : list) {
        auto player = std::make_unique<PHZPlayerData>(entry);
        player->setIsSelf(player->getGUid() == ownGuid_);
        // With a repeated guid the later entry wins the lookup, though both stay in players_ and
        // count in getPlayerNum.
        byGuid_[player->getGUid()] = player.get();
        players_.push_back(std::move(player));
    }
    const std::size_t n = players_.size();
    if (n == 0) return;
    // Preset to the last player, which is what remains when no entry is the viewer's own.
    std::size_t own = n - 1;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (players_[i]->getIsSelf()) {
            own = i;
            found = true;
        }
    }
    if (!found) printLog(kTag, "not find self,please check it. >>");
    std::vector<std::string> byView(n);
    // Walks the table in a circle from the own seat. For players A, B, C with B as the viewer, B
    // gets view 1, C view 2 and A view 3; listSeq_ then becomes A, B, C, the last view moved to
    // the front.
    for (std::size_t k = 0; k < n; ++k) {
        PHZPlayerData& p = *players_[(own + k) % n];
        p.setViewId(static_cast<int>(k) + 1);
        byView[k] = p.getGUid();
    }
    listSeq_.push_back(byView.back());
    listSeq_.insert(listSeq_.end(), byView.begin(), byView.end() - 1);
}

// Keeps the gold entries of all players by guid, although the getters read just the viewer's.
// Entries that are no objects are passed over, and a repeated guid keeps the last one.
void PHZRateResultData::readGoldResults() {
    const std::optional<Json> rates = embeddedRecord(Record::find(room_, "finalInfo"), "rateInfos");
    if (!rates) return;
    if (!rates->is_array()) {
        printError("[%s] gold results that are no list are ignored", kTag);
        return;
    }
    for (const Json& entry : *rates) {
        if (entry.is_object()) goldResults_[Record::id(entry, "guid")] = entry;
    }
}

// Without a readable agent list results_ stays empty and isWin_ false, so every score reads as 0.
void PHZRateResultData::readResults() {
    const std::optional<Json> settle = embeddedRecord(Record::find(room_, "finishInfo"), "settleInfo");
    const Json* agents = settle ? Record::find(*settle, "agentInfo") : nullptr;
    if (!agents || !agents->is_array()) {
        printError("[%s] the game's settlement is missing; no cards or scores are shown", kTag);
        return;
    }
    for (const Json& agent : *agents) {
        const std::string guid = Record::id(agent, "guid");
        auto seated = byGuid_.find(guid);
        if (seated == byGuid_.end()) {
            printError("[%s] a settlement entry of a player not in the room is skipped", kTag);
            continue;
        }
        Result r;
        r.player = seated->second;
        const Json& c = Record::object(agent, "cardsInfo");
        r.handCards = Record::list(c, "handCards");
        r.deskCards = Record::list(c, "deskCards");
        r.handCardHuCounts = Record::list(c, "handCardHuCounts");
        r.deskCardHuCounts = Record::list(c, "deskCardHuCounts");
        r.huCard = Record::integer(c, "huCard", r.huCard);
        const Json* info = Record::find(agent, "settleInfo");
        // Score and scoring lines are taken together or not at all: without scoreChange the score
        // stays 0 and the lines stay empty, even if other scoring fields are present.
        if (info && Record::find(*info, "scoreChange")) {
            r.finalScore = Record::number(*info, "scoreChange");
            r.mingtangs = alignScoreLines(scoreLinesOf(*info));
        }
        // Winning means a gain above 0 for the viewer; a score of 0 does not count as a win.
        if (guid == ownGuid_ && r.finalScore > 0) isWin_ = true;
        results_[guid] = std::move(r);
    }
}

std::vector<ScoreLine> PHZRateResultData::scoreLinesOf(const Json& settleInfo) {
    std::vector<ScoreLine> lines;
    // Gives the field only when it is a number above 0, so zero counts produce no line.
    auto positive = [&](const char* key) {
        const Json* v = Record::find(settleInfo, key);
        return v && v->is_number() && v->get<double>() > 0 ? v : nullptr;
    };
    // Unlike its neighbours, ziMo is listed at any number. With huShu 15, ziMo 0 and chongTun 0
    // the result is a "胡数:" and a "自摸:" line and no "充囤:" line.
    if (const Json* v = positive("huShu")) lines.push_back({"胡数:", numberText(*v)});
    if (const Json* v = Record::find(settleInfo, "ziMo"); v && v->is_number())
        lines.push_back({"自摸:", numberText(*v)});
    if (const Json* v = positive("chongTun")) lines.push_back({"充囤:", numberText(*v)});
    // The value is cut to a whole number before NUM_CN turns it into its display text.
    if (const Json* v = positive("dao")) lines.push_back({"倒:", enums::NUM_CN(static_cast<int>(v->get<double>()))});
    if (const Json* list = Record::find(settleInfo, "mingTangs"); list && list->is_array()) {
        for (const Json& m : *list) {
            const Json* name = Record::find(m, "name");
            if (!name || !name->is_string()) continue;
            // A pattern without a score is still listed, with "0"; one without a text name is
            // skipped above.
            const Json* score = Record::find(m, "settlementScore");
            lines.push_back({name->get<std::string>() + ":", score ? numberText(*score) : "0"});
        }
    }
    return lines;
}

// The pointer leads into results_ and lives as long as this object. The getters below use it to
// tell a player without a settlement from one with empty fields.
const PHZRateResultData::Result* PHZRateResultData::resultOf(const std::string& guid) const {
    auto it = results_.find(guid);
    return it == results_.end() ? nullptr : &it->second;
}

const PHZPlayerData* PHZRateResultData::getPlayerDataByGUid(const std::string& guid) const {
    auto it = byGuid_.find(guid);
    return it == byGuid_.end() ? nullptr : it->second;
}

double PHZRateResultData::getFinalscoreByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->finalScore : 0;
}

Json PHZRateResultData::getHandsByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->handCards : Json::array();
}

Json PHZRateResultData::getDesksByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->deskCards : Json::array();
}

Json PHZRateResultData::getHandCardScoresByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->handCardHuCounts : Json::array();
}

Json PHZRateResultData::getDeskCardScoresByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->deskCardHuCounts : Json::array();
}

// 0 stands both for a player without a result and for a settlement that names no huCard.
int PHZRateResultData::getHuCardByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->huCard : 0;
}

std::vector<std::string> PHZRateResultData::getMingtangsByGUid(const std::string& guid) const {
    const Result* r = resultOf(guid);
    return r ? r->mingtangs : std::vector<std::string>{};
}

// The gold getters below all go through this entry, so a viewer without one reads as no change and
// false flags.
const Json* PHZRateResultData::getRateInfos() const {
    auto it = goldResults_.find(ownGuid_);
    return it == goldResults_.end() ? nullptr : &it->second;
}

double PHZRateResultData::getGoldChange() const {
    const Json* r = getRateInfos();
    return r ? Record::number(*r, "changeGold") : 0;
}

double PHZRateResultData::getChangeAbilityScore() const {
    const Json* r = getRateInfos();
    return r ? Record::number(*r, "changeAbilityScore") : 0;
}

bool PHZRateResultData::getNoAbilityScore() const {
    const Json* r = getRateInfos();
    return r && Record::boolean(*r, "noAbilityScore");
}

bool PHZRateResultData::getIsGoldFengDing() const {
    const Json* r = getRateInfos();
    return r && Record::boolean(*r, "isFengDing");
}

// Null JSON when the room has no such record, so callers must check before reading fields.
Json PHZRateResultData::getRateRoomInfo() const {
    const Json* v = Record::find(room_, "rateRoomInfo");
    return v ? *v : Json();
}

Json PHZRateResultData::getSeats() const {
    return Record::list(room_, "seats");
}

// Without a room name the title reads "跑胡子 — 平民场".
std::string PHZRateResultData::getRoomName() const {
    return std::string(kGameName) + " — " + Record::text(Record::field(room_, "rateRoomInfo"), "name", "平民场");
}

}  // namespace phz
