/*
 * Holds the current round's room record and the players, seats and emoji cooldowns derived from
 * it. The static checks are meant to run on a room before processGameData takes it, since the
 * later steps rely on distinct guids and a small seat count. processGameData stores the record,
 * settles whose view is shown, joins the players, then marks the dealer and reads the emojis. The
 * getters read the stored record at each call, falling back to defaults. players_ owns the player
 * objects; the maps by guid and view id, self_ and owner_ only point into it.
 */
#include "phz/round/model/PHZGameData.h"

#include <set>
#include <string_view>
#include <utility>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "phz/rules/PHZEnums.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr const char* kTag = "PHZGameData";
constexpr int kMaxSeats = 4;

// Numbers start at 1 and are not reused during the run, so code that keeps values derived from a
// room record can tell by the number that the record was replaced. The counter has no locking.
uint64_t nextRoomSerial() {
    static uint64_t last = 0;
    return ++last;
}

// An integer of any value passes, an empty text does not.
bool isGuid(const Json& v) {
    return (v.is_number_integer() || (v.is_string() && !v.get<std::string>().empty()));
}

// The label of a list (`what` and `part`) is joined into a text only for the reason of a refusal.
bool cardsInRange(const Json* list, std::string* why, std::string_view what, std::string_view part = {}) {
    // An absent list is fine, as records may leave card lists out.
    if (!list) return true;
    if (!list->is_array()) {
        if (why) *why = std::string(what).append(part) + " is not a list";
        return false;
    }
    for (const Json& c : *list) {
        // The type is tested before the value is read. Cards run from 0 to 20, both included: a
        // player list [5, 21] is refused with the reason "player cards holds 21", and 5.0 is
        // refused because it is not an integer.
        if (!c.is_number_integer() || c.get<int64_t>() < 0 || c.get<int64_t>() > 20) {
            if (why) *why = std::string(what).append(part) + " holds " + c.dump();
            return false;
        }
    }
    return true;
}

bool decisionsInRange(const Json* list, std::string* why, std::string_view what) {
    if (!list) return true;
    if (!list->is_array()) {
        if (why) *why = std::string(what) + " is not a list";
        return false;
    }
    for (const Json& d : *list) {
        if (!d.is_object()) {
            if (why) *why = std::string(what) + " holds " + d.dump();
            return false;
        }
        // The inner check fills in the reason, with the list's name added to `what`.
        if (!cardsInRange(Record::find(d, "cards"), why, what, " cards") ||
            !cardsInRange(Record::find(d, "keyCards"), why, what, " keyCards"))
            return false;
    }
    return true;
}

bool playerCardsInRange(const Json& p, std::string* why) {
    return cardsInRange(Record::find(p, "cards"), why, "player cards") &&
           decisionsInRange(Record::find(p, "fixedDecisions"), why, "fixedDecisions") &&
           decisionsInRange(Record::find(p, "decisions"), why, "offered decisions");
}

bool checkPlayer(const Json& p, std::string* why) {
    // The key must be known to exist before p["guid"] is read, because indexing a const JSON
    // object by an absent key is undefined.
    if (!p.is_object() || !Record::find(p, "guid") || !isGuid(p["guid"])) {
        if (why) *why = "a player without guid";
        return false;
    }
    return playerCardsInRange(p, why);
}

}  // namespace

std::optional<int64_t> roomCodeOf(const Json& room) {
    const Json* code = Record::find(room, "code");
    if (!code) return std::nullopt;
    if (code->is_number_integer()) return code->get<int64_t>();
    if (code->is_string()) {
        const std::string& s = code->get_ref<const std::string&>();
        // Eighteen digits fit in 64 bits, so std::stoll cannot overflow or throw here. Signs and
        // blanks are refused, and leading zeros vanish: "007" gives 7.
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(s);
    }
    return std::nullopt;
}

// Stops at the first problem and writes its reason to `why`, which may be null and is left
// untouched on success. An empty player list passes, and so does a player who has no seat.
bool PHZGameData::checkRoom(const Json& room, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!room.is_object()) return fail("the room is not a record");
    if (!roomCodeOf(room)) return fail("the room has no code");
    const Json* config = Record::find(room, "config");
    if (config && !config->is_object()) return fail("config is not a record");
    // The default of 3 is the same as in clear() and processGameData, so the seat limit tested
    // here is the one used later.
    const int64_t maxPlayers = config ? Record::int64(*config, "maxPlayers", 3) : 3;
    if (maxPlayers < 1 || maxPlayers > kMaxSeats) return fail("maxPlayers out of range");
    const Json* seats = Record::find(room, "seats");
    const Json* players = Record::find(room, "players");
    if (!seats || !seats->is_array() || !players || !players->is_array()) return fail("seats or players missing");
    if (static_cast<int64_t>(seats->size()) > maxPlayers) return fail("more seats than maxPlayers");
    std::set<std::string> seen;
    for (const Json& g : *seats) {
        // joinPlayers maps each guid to one seat, so with a repeated guid the later seat would
        // replace the earlier one.
        if (!isGuid(g) || !seen.insert(Record::asId(g)).second) return fail("a seat without a distinct guid");
    }
    std::set<std::string> known;
    for (const Json& p : *players) {
        if (!checkPlayer(p, why)) return false;
        if (!known.insert(Record::asId(p["guid"])).second) return fail("a player listed twice");
    }
    return checkCards(room, why);
}

// Looser than checkRoom: seats, code and guids are not looked at, and absent lists pass, so it
// also suits a push that carries only part of a room.
bool PHZGameData::checkCards(const Json& room, std::string* why) {
    if (!cardsInRange(Record::find(room, "cards"), why, "room cards") ||
        !decisionsInRange(Record::find(room, "finalDecisions"), why, "finalDecisions"))
        return false;
    const Json* players = Record::find(room, "players");
    if (!players) return true;
    if (!players->is_array()) {
        if (why) *why = "players is not a list";
        return false;
    }
    for (const Json& p : *players) {
        // Entries that are not objects are skipped here; checkRoom refuses them through
        // checkPlayer.
        if (p.is_object() && !playerCardsInRange(p, why)) return false;
    }
    return true;
}

namespace {

// What the last round held, freed in the frame after the push that replaced it: freeing a
// round's records and players is a good part of a new round's first push, and nothing reads them
// once they are replaced. Without a director they go at once.
struct Retired {
    Json room;
    std::vector<std::unique_ptr<PHZPlayerData>> players;
    std::map<int, PHZEmojiData> emojis;
};

// The empty callback exists only to own the data: it is freed when the director drops the
// callback. The shared pointer keeps the lambda copyable, although Retired holds unique pointers
// and can only be moved.
void retire(Retired held) {
    eng::Director* director = eng::Director::getInstance();
    if (director == nullptr) return;
    director->nextTick([held = std::make_shared<Retired>(std::move(held))] {});
}

}  // namespace

// Everything that points into the old players is emptied together with them, so no lookup can
// return a retired player. Pointers that callers kept turn invalid once the retired data is freed.
// mode_ is not touched.
void PHZGameData::clear() {
    retire(Retired{std::exchange(room_, nullptr), std::exchange(players_, {}), std::exchange(emojis_, {})});
    roomSerial_ = nextRoomSerial();
    selfGuid_ = "0";
    selfSeat_ = 1;
    seatCount_ = 3;
    byGuid_.clear();
    byView_.clear();
    self_ = nullptr;
    owner_ = nullptr;
    dealer_.reset();
    dangDi_ = 0;
    cardCount_ = 0;
    timeScale_ = 1.0;
    sendCardEnd_ = false;
}

// With `keep`, known players are updated in place and pointers to them stay valid; without it, all
// are made anew. The order matters: selfGuid_ and seatCount_ must be set before joinPlayers, which
// computes view ids from them.
void PHZGameData::processGameData(const Json& room, const std::string& selfGuid, bool keep) {
    if (!keep) clear();
    selfGuid_ = selfGuid;
    room_ = room;
    roomSerial_ = nextRoomSerial();
    const Json* players = Record::find(room_, "players");
    if (players && players->is_array() && !players->empty()) {
        bool present = false;
        for (const Json& p : *players) present = present || Record::id(p, "guid") == selfGuid_;
        // A replay of someone else's round: its first player is seen from.
        if (!present) selfGuid_ = Record::id((*players)[0], "guid");
    }
    printLog(kTag, "my id = %s", selfGuid_.c_str());
    if (const Json* config = Record::find(room_, "config")) seatCount_ = Record::integer(*config, "maxPlayers", 3);
    joinPlayers(room_);
    const Json* dealer = Record::find(room_, "dealer");
    // An id of "0" or an empty one means no dealer. This has to follow joinPlayers, since it sets
    // a flag on the player objects.
    if (dealer && Record::asId(*dealer) != "0" && !Record::asId(*dealer).empty()) setDealerGUid(Record::asId(*dealer));
    readEmojis();
}

// Adds the players not yet known and returns just those; the others are refreshed from their entry
// and keep their seat and view id. The objects are held by unique pointers, so the returned
// pointers survive growth of players_.
std::vector<PHZPlayerData*> PHZGameData::joinPlayers(const Json& room) {
    // All seats are read before any player is made, because a view id depends on selfSeat_, which
    // may come late in the list. Seats count from 1.
    std::map<std::string, int> seatOf;
    if (const Json* seats = Record::find(room, "seats"); seats && seats->is_array()) {
        for (std::size_t i = 0; i < seats->size(); ++i) {
            const std::string guid = Record::asId((*seats)[i]);
            seatOf[guid] = static_cast<int>(i) + 1;
            if (guid == selfGuid_) selfSeat_ = static_cast<int>(i) + 1;
        }
    }
    const std::string owner = Record::id(room, "owner");
    std::vector<PHZPlayerData*> added;
    const Json* players = Record::find(room, "players");
    if (!players || !players->is_array()) return added;
    for (const Json& entry : *players) {
        const std::string guid = Record::id(entry, "guid");
        PHZPlayerData* player = getPlayerByGUid(guid);
        if (!player) {
            players_.push_back(std::make_unique<PHZPlayerData>(entry));
            player = players_.back().get();
            player->setIsSelf(guid == selfGuid_);
            byGuid_[guid] = player;
            // A player without a seat gets no view id and can be found by guid only.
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
        // The test for an empty owner keeps an entry with an empty guid from being taken for the
        // owner.
        player->setIsOwner(!owner.empty() && owner == guid);
        if (player->getIsOwner()) owner_ = player;
    }
    return added;
}

std::optional<int> PHZGameData::agentId2ViewId(int seat) const {
    if (seatCount_ != 2 && seatCount_ != 3) return std::nullopt;
    // Turns the table so that the own seat is view 1. With 3 seats and the own seat 2, seat 2
    // gives 1, seat 3 gives 2, and seat 1 gives (-1 + 3) % 3 + 1 = 3. The added seatCount_ is
    // needed because % keeps the sign of a negative difference.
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
    // Sets or clears the flag on each player, so the former dealer loses it; a guid that matches
    // nobody leaves no player flagged.
    for (const auto& p : players_) p->setIsDealer(p->getGUid() == guid);
}

const Json* PHZGameData::configField(const char* key) const {
    return Record::find(getConfig(), key);
}

int64_t PHZGameData::getRoomCode() const {
    // -1 stands for no room or no readable code.
    return roomCodeOf(room_).value_or(-1);
}

int PHZGameData::getCurRound() const {
    return Record::integer(room_, "round");
}

int PHZGameData::getTotalRound() const {
    return Record::integer(getConfig(), "totalRound");
}

int PHZGameData::getPaymentType() const {
    return Record::integer(getConfig(), "paymentType", 30);
}

int PHZGameData::getDecisionTime() const {
    const int64_t t = Record::int64(getConfig(), "makeTime");
    // Zero and negative times become 10 seconds, and large ones are capped before the cast to int.
    return t > 0 ? static_cast<int>(std::min<int64_t>(t, enums::INT32_INF)) : 10;
}

std::string PHZGameData::getMatchRoomID() const {
    const Json* v = configField("matchRoomDataId");
    // A value that has no text form is given as its JSON text.
    return v ? Record::toText(*v).value_or(v->dump()) : "";
}

Json PHZGameData::getMatchRoomDataId() const {
    const Json* v = configField("matchRoomDataId");
    return v ? *v : Json();
}

int64_t PHZGameData::getCfgBaseScore() const {
    return Record::int64(getConfig(), "baseScore");
}

int64_t PHZGameData::getBaseScore() const {
    return Record::int64(room_, "baseScore", 1);
}

const Json& PHZGameData::getConfig() const {
    // A shared null value lets this return a reference even without a config. Otherwise the
    // reference points into room_ and ends with that record.
    static const Json none;
    const Json* v = Record::find(room_, "config");
    return v ? *v : none;
}

Json PHZGameData::getRateRoomInfo() const {
    const Json* v = Record::find(room_, "rateRoomInfo");
    return v ? *v : Json();
}

int PHZGameData::getXingType() const {
    const Json* ziPai = configField("ziPai");
    return ziPai ? Record::integer(*ziPai, "fanXingType") : 0;
}

Json PHZGameData::getScoreRage() const {
    const Json* v = configField("scoreLimit");
    return v ? *v : Json::array();
}

PHZEmojiData* PHZGameData::getEmojiCfg(int id) {
    // The pointer leads into the map, so it must not be kept beyond the next clear().
    auto it = emojis_.find(id);
    return it == emojis_.end() ? nullptr : &it->second;
}

bool PHZGameData::getIsReplay() const {
    return Record::boolean(room_, "_replayTag");
}

// The first history entry of each emoji type starts that type's cooldown; later ones do not.
void PHZGameData::readEmojis() {
    std::map<int, std::vector<int>> idsByType;
    if (const Json* list = configField("emojis"); list && list->is_array()) {
        for (const Json& entry : *list) {
            PHZEmojiData emoji(entry);
            idsByType[emoji.getType()].push_back(emoji.getId());
            // A repeated id replaces the earlier entry, and reading the same configuration again
            // resets its sent time to 0 until the history below sets it.
            emojis_[emoji.getId()] = std::move(emoji);
        }
    }
    const Json* history = Record::find(room_, "historyEmojis");
    if (!history || !history->is_array()) return;
    std::set<int> handled;
    for (const Json& h : *history) {
        PHZEmojiData* emoji = getEmojiCfg(Record::integer(h, "emojiId", -1));
        // An unknown id is skipped before its type is marked. If emojis 1 and 2 share a type and
        // the history is 1 at 9000 ms, then 2 at 5000 ms, both get 9 seconds and the second entry
        // is ignored.
        if (!emoji || !handled.insert(emoji->getType()).second) continue;
        const int64_t sent = Record::int64(h, "sendTime") / 1000;
        for (int id : idsByType[emoji->getType()])
            if (PHZEmojiData* same = getEmojiCfg(id)) same->setSendTmp(sent);
    }
}

}  // namespace phz
