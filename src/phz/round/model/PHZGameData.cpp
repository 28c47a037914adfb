#include "phz/round/model/PHZGameData.h"

#include <set>

#include "core/Global.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

constexpr const char* kTag = "PHZGameData";
constexpr int kMaxSeats = 4;

const Json* find(const Json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

int64_t intOr(const Json* v, int64_t fallback) {
    return v && v->is_number() ? v->get<int64_t>() : fallback;
}

bool isGuid(const Json& v) {
    return (v.is_number_integer() || (v.is_string() && !v.get<std::string>().empty()));
}

bool cardsInRange(const Json* list, std::string* why, const std::string& what) {
    if (!list) return true;
    if (!list->is_array()) {
        if (why) *why = what + " is not a list";
        return false;
    }
    for (const Json& c : *list) {
        if (!c.is_number_integer() || c.get<int64_t>() < 0 || c.get<int64_t>() > 20) {
            if (why) *why = what + " holds " + c.dump();
            return false;
        }
    }
    return true;
}

bool checkPlayer(const Json& p, std::string* why) {
    if (!p.is_object() || !find(p, "guid") || !isGuid(p["guid"])) {
        if (why) *why = "a player without guid";
        return false;
    }
    if (!cardsInRange(find(p, "cards"), why, "player cards")) return false;
    const Json* decisions = find(p, "fixedDecisions");
    if (!decisions) return true;
    if (!decisions->is_array()) {
        if (why) *why = "fixedDecisions is not a list";
        return false;
    }
    for (const Json& d : *decisions) {
        if (!d.is_object() || !cardsInRange(find(d, "cards"), why, "decision cards") ||
            !cardsInRange(find(d, "keyCards"), why, "decision keyCards"))
            return false;
    }
    return true;
}

}  // namespace

std::optional<int64_t> roomCodeOf(const Json& room) {
    const Json* code = find(room, "code");
    if (!code) return std::nullopt;
    if (code->is_number_integer()) return code->get<int64_t>();
    if (code->is_string()) {
        const std::string& s = code->get_ref<const std::string&>();
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(s);
    }
    return std::nullopt;
}

bool PHZGameData::checkRoom(const Json& room, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!room.is_object()) return fail("the room is not a record");
    if (!roomCodeOf(room)) return fail("the room has no code");
    const Json* config = find(room, "config");
    if (config && !config->is_object()) return fail("config is not a record");
    const int64_t maxPlayers = config ? intOr(find(*config, "maxPlayers"), 3) : 3;
    if (maxPlayers < 1 || maxPlayers > kMaxSeats) return fail("maxPlayers out of range");
    const Json* seats = find(room, "seats");
    const Json* players = find(room, "players");
    if (!seats || !seats->is_array() || !players || !players->is_array()) return fail("seats or players missing");
    if (static_cast<int64_t>(seats->size()) > maxPlayers) return fail("more seats than maxPlayers");
    std::set<std::string> seen;
    for (const Json& g : *seats) {
        if (!isGuid(g) || !seen.insert(guidText(g)).second) return fail("a seat without a distinct guid");
    }
    std::set<std::string> known;
    for (const Json& p : *players) {
        if (!checkPlayer(p, why)) return false;
        if (!known.insert(guidText(p["guid"])).second) return fail("a player listed twice");
    }
    return cardsInRange(find(room, "cards"), why, "room cards");
}

void PHZGameData::clear() {
    room_ = nullptr;
    selfGuid_ = "0";
    selfSeat_ = 1;
    seatCount_ = 3;
    byGuid_.clear();
    byView_.clear();
    self_ = nullptr;
    owner_ = nullptr;
    players_.clear();
    dealer_.reset();
    dangDi_ = 0;
    cardCount_ = 0;
    timeScale_ = 1.0;
    emojis_.clear();
    sendCardEnd_ = false;
}

void PHZGameData::processGameData(const Json& room, const std::string& selfGuid, bool keep) {
    if (!keep) clear();
    selfGuid_ = selfGuid;
    room_ = room;
    const Json* players = find(room_, "players");
    if (players && players->is_array() && !players->empty()) {
        bool present = false;
        for (const Json& p : *players) present = present || guidText(p.value("guid", Json())) == selfGuid_;
        // A replay of someone else's round: its first player is seen from.
        if (!present) selfGuid_ = guidText((*players)[0].value("guid", Json()));
    }
    printLog(kTag, "my id = %s", selfGuid_.c_str());
    if (const Json* config = find(room_, "config"))
        seatCount_ = static_cast<int>(intOr(find(*config, "maxPlayers"), 3));
    joinPlayers(room_);
    const Json* dealer = find(room_, "dealer");
    if (dealer && guidText(*dealer) != "0" && !guidText(*dealer).empty()) setDealerGUid(guidText(*dealer));
    readEmojis();
}

std::vector<PHZPlayerData*> PHZGameData::joinPlayers(const Json& room) {
    std::map<std::string, int> seatOf;
    if (const Json* seats = find(room, "seats"); seats && seats->is_array()) {
        for (std::size_t i = 0; i < seats->size(); ++i) {
            const std::string guid = guidText((*seats)[i]);
            seatOf[guid] = static_cast<int>(i) + 1;
            if (guid == selfGuid_) selfSeat_ = static_cast<int>(i) + 1;
        }
    }
    const std::string owner = guidText(room.value("owner", Json()));
    std::vector<PHZPlayerData*> added;
    const Json* players = find(room, "players");
    if (!players || !players->is_array()) return added;
    for (const Json& entry : *players) {
        const std::string guid = guidText(entry.value("guid", Json()));
        PHZPlayerData* player = getPlayerByGUid(guid);
        if (!player) {
            players_.push_back(std::make_unique<PHZPlayerData>(entry));
            player = players_.back().get();
            player->setIsSelf(guid == selfGuid_);
            byGuid_[guid] = player;
            if (auto seat = seatOf.find(guid); seat != seatOf.end()) {
                player->setAgendId(seat->second);
                player->setViewId(agentId2ViewId(seat->second));
                if (player->getViewId()) byView_[*player->getViewId()] = player;
            }
            if (player->getIsSelf()) self_ = player;
            added.push_back(player);
        } else {
            player->init(entry);
        }
        player->setIsOwner(!owner.empty() && owner == guid);
        if (player->getIsOwner()) owner_ = player;
    }
    return added;
}

std::optional<int> PHZGameData::agentId2ViewId(int seat) const {
    if (seatCount_ != 2 && seatCount_ != 3) return std::nullopt;
    return ((seat - selfSeat_) % seatCount_ + seatCount_) % seatCount_ + 1;
}

int PHZGameData::getGameType() const {
    return mode_.value_or(enums::GAME_TYPE::BATTLE);
}

PHZPlayerData* PHZGameData::getPlayerByGUid(const std::string& guid) const {
    auto it = byGuid_.find(guid);
    return it == byGuid_.end() ? nullptr : it->second;
}

PHZPlayerData* PHZGameData::getPlayerByViewId(int viewId) const {
    auto it = byView_.find(viewId);
    return it == byView_.end() ? nullptr : it->second;
}

void PHZGameData::setDealerGUid(const std::string& guid) {
    dealer_ = guid;
    for (const auto& p : players_) p->setIsDealer(p->getGUid() == guid);
}

const Json* PHZGameData::configField(const char* key) const {
    const Json* config = find(room_, "config");
    return config ? find(*config, key) : nullptr;
}

int64_t PHZGameData::getRoomCode() const {
    return roomCodeOf(room_).value_or(-1);
}

int PHZGameData::getCurRound() const {
    return static_cast<int>(intOr(find(room_, "round"), 0));
}

int PHZGameData::getTotalRound() const {
    return static_cast<int>(intOr(configField("totalRound"), 0));
}

int PHZGameData::getPaymentType() const {
    return static_cast<int>(intOr(configField("paymentType"), 30));
}

int PHZGameData::getDecisionTime() const {
    const int64_t t = intOr(configField("makeTime"), 0);
    return t > 0 ? static_cast<int>(std::min<int64_t>(t, enums::INT32_INF)) : 10;
}

std::string PHZGameData::getMatchRoomID() const {
    const Json* v = configField("matchRoomDataId");
    if (!v) return "";
    return v->is_string() ? v->get<std::string>() : v->dump();
}

Json PHZGameData::getMatchRoomDataId() const {
    const Json* v = configField("matchRoomDataId");
    return v ? *v : Json();
}

int64_t PHZGameData::getCfgBaseScore() const {
    return intOr(configField("baseScore"), 0);
}

int64_t PHZGameData::getBaseScore() const {
    return intOr(find(room_, "baseScore"), 1);
}

const Json& PHZGameData::getConfig() const {
    static const Json none;
    const Json* v = find(room_, "config");
    return v ? *v : none;
}

Json PHZGameData::getRateRoomInfo() const {
    const Json* v = find(room_, "rateRoomInfo");
    return v ? *v : Json();
}

int PHZGameData::getXingType() const {
    const Json* ziPai = configField("ziPai");
    return ziPai ? static_cast<int>(intOr(find(*ziPai, "fanXingType"), 0)) : 0;
}

Json PHZGameData::getScoreRage() const {
    const Json* v = configField("scoreLimit");
    return v ? *v : Json::array();
}

PHZEmojiData* PHZGameData::getEmojiCfg(int id) {
    auto it = emojis_.find(id);
    return it == emojis_.end() ? nullptr : &it->second;
}

bool PHZGameData::getIsReplay() const {
    const Json* tag = find(room_, "_replayTag");
    return tag && tag->is_boolean() && tag->get<bool>();
}

// The first history entry of each emoji type starts that type's cooldown; later ones do not.
void PHZGameData::readEmojis() {
    std::map<int, std::vector<int>> idsByType;
    if (const Json* list = configField("emojis"); list && list->is_array()) {
        for (const Json& entry : *list) {
            PHZEmojiData emoji(entry);
            idsByType[emoji.getType()].push_back(emoji.getId());
            emojis_[emoji.getId()] = std::move(emoji);
        }
    }
    const Json* history = find(room_, "historyEmojis");
    if (!history || !history->is_array()) return;
    std::set<int> handled;
    for (const Json& h : *history) {
        PHZEmojiData* emoji = getEmojiCfg(static_cast<int>(intOr(find(h, "emojiId"), -1)));
        if (!emoji || !handled.insert(emoji->getType()).second) continue;
        const int64_t sent = intOr(find(h, "sendTime"), 0) / 1000;
        for (int id : idsByType[emoji->getType()])
            if (PHZEmojiData* same = getEmojiCfg(id)) same->setSendTmp(sent);
    }
}

}  // namespace phz
