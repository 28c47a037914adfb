/*
 * Answers the rated-match requests of a player and keeps the rank awards those players can claim.
 * request picks the method by path: item lists come from the bag, timed-match paths go to timed_,
 * and the rest read the scenario JSON passed with each call, so matches are not stored here. A
 * table request moves through room choice, coin check, fee and table maker, and its pushes follow
 * the reply; settle later turns the finished table's scores into coin changes. Awards pass from
 * giveAward, which issues an id, to claimAward, which spends it. mutex_ guards the table maker,
 * the awards and the set of players already given a history award.
 */
#include "peer/PeerMatchHost.h"

#include <limits>

#include "peer/PeerInput.h"
#include "peer/PeerRankBoards.h"
#include "peer/PeerRoomJson.h"

namespace peer {

namespace {

// These go out as statusCode. kNoMatch also answers for a missing room, an unset table maker and
// an unknown award id.
constexpr int kNoMatch = 1004;
constexpr int kCoinsOutside = 1012;
constexpr int kClaimed = 1015;

// Builds a refusal whose outcome status and body statusCode agree, with the reason under both msg
// and error and no pushes.
PeerMatchHost::Outcome refusal(int status, const std::string& why) {
    return {status, {{"statusCode", status}, {"msg", why}, {"error", why}}, {}};
}

PeerMatchHost::Outcome answer(Json body) {
    body["statusCode"] = 0;
    return {0, std::move(body), {}};
}

std::string text(const Json& body, const char* key) {
    return PeerInput::textField(body, key);
}

const Json& listOf(const Json& j, const char* key) {
    return PeerInput::listField(j, key);
}

// The result points into the caller's JSON, so it lasts only as long as that document does; null
// means no match has the id.
const Json* findMatch(const Json& matches, const std::string& id) {
    for (const Json& m : listOf(matches, "list"))
        if (text(m, "_id") == id) return &m;
    return nullptr;
}

}  // namespace

// request treats a path it does not compare as an award claim, so callers have to filter with this
// first. A path added here needs its own branch there.
bool PeerMatchHost::handles(const std::string& path) {
    return path == "match.getMatchInfo" || path == "gameDispatcher.joinMatchRoom" || path == "match.getRankInfo" ||
           path == "match.getRankAward" || path == "match.getRankHistory" || path == "item.synAllItems" ||
           PeerTimedMatches::handles(path);
}

void PeerMatchHost::setTables(TableMaker tables) {
    std::lock_guard lock(mutex_);
    tables_ = std::move(tables);
}

PeerMatchHost::Outcome PeerMatchHost::request(const std::string& guid, const std::string& path, const Json& body,
                                              const Json& matches, const Json& bag) {
    if (path == "item.synAllItems") return {0, bag_.items(guid, bag), {}};
    if (PeerTimedMatches::handles(path)) {
        PeerTimedMatches::Outcome o = timed_.request(guid, path, body, matches, bag);
        return {o.status, std::move(o.body), std::move(o.pushes)};
    }
    if (path == "match.getMatchInfo") return matchInfo(guid, body, matches);
    if (path == "gameDispatcher.joinMatchRoom") return joinTable(guid, body, matches, bag);
    if (path == "match.getRankInfo") return rankInfo(body, matches);
    if (path == "match.getRankHistory") return rankHistory(guid, body, matches);
    return claimAward(guid, body, bag);
}

// The body names the user; only the logged-in one may ask for its matches.
PeerMatchHost::Outcome PeerMatchHost::matchInfo(const std::string& guid, const Json& body, const Json& matches) {
    if (text(body, "guid") != guid) return refusal(kOtherUser, "只能查询自己的比赛");
    const std::string matchId = text(body, "matchId");
    const std::string game = text(body, "game");
    Json found = Json::array();
    for (const Json& m : listOf(matches, "list")) {
        const Json& rooms = listOf(m, "matchRooms");
        // A matchId in the body decides alone; the game counts only without one, and is read from
        // the match's first room. With neither given nothing is found, and the reply is still a
        // success with an empty list.
        const bool ofGame = !game.empty() && !rooms.empty() && text(rooms[0], "game") == game;
        if ((!matchId.empty() && text(m, "_id") == matchId) || (matchId.empty() && ofGame)) found.push_back(m);
    }
    return answer({{"matches", found}});
}

// Finds the first fee entry of type 30, which carries both the coin range (section) and the price
// (costs). Null means the room has neither.
const Json* PeerMatchHost::entryFee(const Json& room) {
    for (const Json& fee : listOf(room, "fees"))
        if (fee.is_object() && fee.value("type", 0) == 30) return &fee;
    return nullptr;
}

bool PeerMatchHost::holds(const Json& room, std::int64_t coins) {
    const Json* fee = entryFee(room);
    const Json& section = fee ? listOf(*fee, "section") : listOf(Json(), "");
    // Both bounds are inclusive: section [1000, 5000] admits 1000 and 5000 but not 5001. A missing
    // or non-numeric bound falls back to 0 below and 2147483647 above, so a room without a fee
    // entry admits anyone within those.
    const std::int64_t min = section.size() > 0 && section[0].is_number() ? section[0].get<std::int64_t>() : 0;
    const std::int64_t max = section.size() > 1 && section[1].is_number() ? section[1].get<std::int64_t>()
                                                                          : std::numeric_limits<int32_t>::max();
    return min <= coins && coins <= max;
}

// The coins are checked here, whatever the client checked: a room whose range does not hold
// them seats nobody, and the fee is taken only when a table is made.
PeerMatchHost::Outcome PeerMatchHost::joinTable(const std::string& guid, const Json& body, const Json& matches,
                                                const Json& bag) {
    const Json* match = findMatch(matches, text(body, "matchId"));
    if (!match) return refusal(kNoMatch, "比赛不存在");
    const std::int64_t coins = bag_.count(guid, PeerBag::kCoinGold, bag);
    const bool quick = body.is_object() && body.value("joinType", Json()) == 1;
    const Json* room = nullptr;
    for (const Json& r : listOf(*match, "matchRooms")) {
        // A quick join takes the first room whose range holds the coins, so list order decides:
        // with ranges [0, 1000] and [500, 5000], 700 coins land in the first. Otherwise the id
        // alone picks the room and the range is tested afterwards.
        if (quick ? holds(r, coins) : text(r, "matchRoomDataId") == text(body, "matchRoomDataId")) {
            room = &r;
            break;
        }
    }
    // A named room that is missing is an unknown room; a quick join without a result means that no
    // range fitted, which the next line reports as a coin problem.
    if (!room && !quick) return refusal(kNoMatch, "比赛房间不存在");
    if (!room || !holds(*room, coins)) return refusal(kCoinsOutside, "金币不在房间范围内");
    // Tested before the fee is taken, so a scenario that refuses tables costs the player nothing.
    // An absent, non-integer or zero joinStatus lets the request pass.
    if (const Json status = matches.value("joinStatus", Json()); status.is_number_integer() && status != 0)
        return refusal(status.get<int>(), "暂无对手可匹配");
    const Json* fee = entryFee(*room);
    // Only the first cost is charged. Without one the empty object yields gold coins and an amount
    // of 0.
    const Json cost = fee && !listOf(*fee, "costs").empty() ? listOf(*fee, "costs")[0] : Json::object();
    const int costItem = cost.value("itemId", PeerBag::kCoinGold);
    const std::int64_t amount = cost.value("amount", std::int64_t{0});
    const Json info{{"matchId", text(*room, "matchId")},
                    {"matchRoomDataId", text(*room, "matchRoomDataId")},
                    {"name", text(*room, "name")},
                    {"matchDetail", text(*room, "matchDetail")}};
    TableMaker tables;
    {
        // The maker is copied under the lock and called after it is released, because mutex_ is
        // not recursive and a maker that came back into setTables or giveAward would deadlock.
        std::lock_guard lock(mutex_);
        tables = tables_;
    }
    if (!tables) return refusal(kNoMatch, "暂无牌桌");
    // change returns the signed amount it really moved, so a fee of 100 gives -100 here. The
    // refund below negates that value rather than using amount, and so returns just what was
    // taken.
    const std::int64_t taken = bag_.change(guid, costItem, -amount, bag);
    Outcome table = tables(guid, room->value("gameConfig", Json::object()), info, room->value("baseScore", 1),
                           room->value("tasks", Json()));
    if (table.status != 0) {
        bag_.change(guid, costItem, -taken, bag);
        return table;
    }
    Outcome o = answer(Json::object());
    // The new balance is queued ahead of the table's own pushes, so the client hears of the fee
    // before the table.
    o.pushes.push_back({guid, "item.flushUserItems", bag_.flushBody(guid, bag)});
    for (PeerPush& p : table.pushes) o.pushes.push_back(std::move(p));
    return o;
}

PeerMatchHost::Outcome PeerMatchHost::rankInfo(const Json& body, const Json& matches) {
    const int rankType = body.is_object() ? body.value("rankType", 1) : 1;
    return answer(PeerRankBoards::board(matches, text(body, "game"), rankType));
}

// The history, and once per player the scenario's `historyAward`, as a server pushes an award
// of an ended board when the player looks at the past places.
PeerMatchHost::Outcome PeerMatchHost::rankHistory(const std::string& guid, const Json& body, const Json& matches) {
    const Json history = matches.value("history", Json::object());
    const std::string game = text(body, "game");
    // A game without a history gets an empty list, not a refusal.
    Outcome o = answer({{"historys", history.is_object() && history.contains(game) ? history[game] : Json::array()}});
    const Json award = matches.value("historyAward", Json());
    bool first = false;
    if (award.is_object()) {
        // insert tells whether this guid is new, so of two simultaneous requests only one gets the
        // award. The block must end before giveAward, which locks the same mutex. The guid is
        // recorded only when the scenario has an award.
        std::lock_guard lock(mutex_);
        first = historyAwarded_.insert(guid).second;
    }
    if (first) o.pushes.push_back({guid, "match.rankAwardPush", giveAward(guid, award)});
    return o;
}

// Stores the claimable part of the award and returns the push body; sending it is left to the
// caller. The caller must not hold mutex_.
Json PeerMatchHost::giveAward(const std::string& guid, const Json& award) {
    std::lock_guard lock(mutex_);
    const std::string id = "award-" + std::to_string(nextAward_++);
    // Only the awards list can be claimed later; the other fields just travel in the push. Ids
    // count up from "award-1".
    awards_[id] = {guid, award.value("awards", Json::array()), false};
    Json push = award;
    push["rankAwardId"] = id;
    push["statusCode"] = 0;
    return push;
}

// An award goes to its owner, once.
PeerMatchHost::Outcome PeerMatchHost::claimAward(const std::string& guid, const Json& body, const Json& bag) {
    Json gains;
    {
        std::lock_guard lock(mutex_);
        const auto it = awards_.find(text(body, "rankAwardId"));
        if (it == awards_.end()) return refusal(kNoMatch, "奖励不存在");
        if (it->second.owner != guid) return refusal(kOtherUser, "不能领取他人的奖励");
        if (it->second.claimed) return refusal(kClaimed, "奖励已领取");
        // Marked while the lock is still held, so a second claim arriving at once is refused. The
        // gains are copied out and paid after unlocking.
        it->second.claimed = true;
        gains = it->second.gains;
    }
    // An entry without num pays 0, one without itemId counts as item 0, and entries that are not
    // objects are skipped.
    for (const Json& g : gains.is_array() ? gains : Json::array())
        if (g.is_object()) bag_.change(guid, g.value("itemId", 0), g.value("num", std::int64_t{0}), bag);
    Outcome o = answer({{"msg", "领取成功"}});
    o.pushes.push_back({guid, "item.flushUserItems", bag_.flushBody(guid, bag)});
    return o;
}

// Works out each seat's coins as score times base score, books them for human players and returns
// one record per seat in seat order. Every seat needs an entry in room.players, since at throws
// otherwise.
Json PeerMatchHost::settle(const PeerRoom& room, std::vector<PeerPush>& pushes) {
    Json infos = Json::array();
    for (const std::string& g : room.seats) {
        const PeerPlayer& p = room.players.at(g);
        const std::int64_t wanted = static_cast<std::int64_t>(p.score) * room.baseScore;
        // A loser pays no more than the coins held; robots hold no bag.
        const std::int64_t made = p.robot ? wanted : bag_.change(g, PeerBag::kCoinGold, wanted, Json());
        // The record shows what was really moved. With score -30 and base 10, wanted is -300; a
        // player holding 120 coins gets changeGold -120, ability -10 and isFengDing true. A loser
        // with an empty bag moves 0, so the ability score stays put as well.
        infos.push_back({{"guid", PeerRoomJson::guid(g)},
                         {"changeGold", made},
                         {"changeAbilityScore", made > 0   ? 10
                                                : made < 0 ? -10
                                                           : 0},
                         {"noAbilityScore", false},
                         {"isFengDing", made != wanted}});
        if (!p.robot) pushes.push_back({g, "item.flushUserItems", bag_.flushBody(g, Json())});
    }
    return infos;
}

}  // namespace peer
