/*
 * Runs timed matches: it answers the hall, sign-up, quit, property and revive requests, and drives
 * each run on clock timers from sign-up to awards. A run is made from its definition when first
 * asked for, and the first sign-up arms its start. From there each entrant moves alone: seatFor, a
 * table, tableEnded, resolveRound, then the next seat, a revive window or endFor. The rest of the
 * field is computed from the run's knobs. Runs are shared under one mutex, while pushes and table
 * making happen after it is released. Timers carry the entrant's step number and do nothing once
 * it has moved on.
 */
#include "peer/PeerTimedMatches.h"

#include <algorithm>
#include <limits>

#include "peer/PeerInput.h"
#include "peer/PeerRoomJson.h"

namespace peer {

namespace {

constexpr int kNoMatch = 1004;
constexpr int kSignUpFee = 20;
constexpr int kReviveFee = 10;
constexpr int kRankAward = 70;
// Flags that can be combined: an entrant who is out but may still revive has kGaming | kOut = 5.
constexpr int kGaming = 1;
constexpr int kSignedUp = 2;
constexpr int kOut = 4;
constexpr int kFinish = 8;
constexpr int kAllLimitRound = 11;
constexpr std::int64_t kHourMs = 3'600'000;
// This is 2,592,000,000 ms, too much for a 32-bit int; the product is 64-bit because kHourMs is.
constexpr std::int64_t kOpenDaysMs = 30 * 24 * kHourMs;

std::string text(const Json& body, const char* key) {
    return PeerInput::textField(body, key);
}

const Json& listOf(const Json& j, const char* key) {
    return PeerInput::listField(j, key);
}

// `data` goes into the body as JSON text, not as a nested object, and a null leaves the key out.
PeerTimedMatches::Outcome refusal(int status, const std::string& why, const Json& data = Json()) {
    Json body{{"statusCode", status}, {"msg", why}, {"error", why}};
    if (!data.is_null()) body["data"] = data.dump();
    return {status, std::move(body), {}};
}

PeerTimedMatches::Outcome answer(Json body) {
    body["statusCode"] = 0;
    return {0, std::move(body), {}};
}

// The first cost of a fee: {itemId, amount}.
std::pair<int, std::int64_t> costOf(const Json& fee) {
    // A fee without a usable first cost counts as item 0, amount 0. Any further costs in the list
    // are not charged.
    const Json& costs = listOf(fee, "costs");
    if (costs.empty() || !costs[0].is_object()) return {0, 0};
    return {costs[0].value("itemId", 0), costs[0].value("amount", std::int64_t{0})};
}

// A hall or item without its dates is open around the peer's time.
void openAround(Json& item, std::int64_t nowMs) {
    if (!item.is_object()) return;
    if (!item.contains("startDate")) item["startDate"] = nowMs - kHourMs;
    if (!item.contains("endDate")) item["endDate"] = nowMs + kOpenDaysMs;
}

}  // namespace

PeerTimedMatches::PeerTimedMatches(PeerBag& bag, int otherUserStatus) : bag_(bag), otherUser_(otherUserStatus) {}

bool PeerTimedMatches::handles(const std::string& path) {
    return path == "ui.getMatchHall" || path == "match.getMatchRoomDataExtends" ||
           path == "match.getMatchRoomDataExtend" || path == "match.signUp" || path == "match.quitMatch" ||
           path == "match.getPlayerProps" || path == "match.avoidRelegation" ||
           path == "match.getPlayingMutexMatchRoomDataExtend";
}

// Only the clock's address is kept, and timers capture `this`, so both the clock and this object
// must outlive the timers still waiting.
void PeerTimedMatches::connect(PeerClock& clock, TableMaker tables, Sink sink) {
    std::lock_guard lock(mutex_);
    clock_ = &clock;
    tables_ = std::move(tables);
    sink_ = std::move(sink);
}

PeerTimedMatches::Outcome PeerTimedMatches::request(const std::string& guid, const std::string& path, const Json& body,
                                                    const Json& matches, const Json& bag) {
    if (path == "ui.getMatchHall") return hall(body, matches);
    // The requests that name a user act only for the one logged in on the stream.
    if (body.is_object() && body.contains("guid") && text(body, "guid") != guid)
        return refusal(otherUser_, "只能操作自己的比赛");
    if (path == "match.getMatchRoomDataExtends") return extends(guid, body, matches);
    if (path == "match.getMatchRoomDataExtend") return extend(guid, body, matches);
    if (path == "match.signUp") return signUp(guid, body, matches, bag);
    if (path == "match.quitMatch") return quit(guid, body, matches, bag);
    if (path == "match.getPlayerProps") return props(guid, body, matches);
    if (path == "match.avoidRelegation") return revive(guid, body, matches, bag);
    // Of the paths that handles() admits, only match.getPlayingMutexMatchRoomDataExtend is left
    // here. A path newly added to handles() needs its own branch above, or it gets this answer.
    return playing(guid, matches);
}

// --- records ---

int PeerTimedMatches::knob(const Run& run, const char* key, int fallback) const {
    // `value` throws on anything but an object, which is why runOf replaces a `peer` entry of
    // another kind. A knob that is not an integer, such as "8" in quotes, gives the fallback.
    const Json v = run.knobs.value(key, Json());
    return v.is_number_integer() ? v.get<int>() : fallback;
}

// The caller holds the mutex. A run keeps its own copy of the definition, so later changes in
// `matches` do not reach a run already made. Null means no definition has this id.
PeerTimedMatches::Run* PeerTimedMatches::runOf(const std::string& dataId, const Json& matches) {
    const auto known = runs_.find(dataId);
    if (known != runs_.end()) return &known->second;
    for (const Json& def : listOf(matches, "timed")) {
        if (text(def, "matchRoomDataId") != dataId) continue;
        Run run;
        run.record = def;
        run.knobs = def.value("peer", Json::object());
        if (!run.knobs.is_object()) run.knobs = Json::object();
        // The record is what clients are sent, so the peer's own knobs are taken out of it.
        run.record.erase("peer");
        const std::int64_t now = clock_ ? clock_->nowMs() : 0;
        // Without a startTime the start is fixed at the first lookup, not at the first sign-up: a
        // run first asked for at 1,000,000 starts at 1,060,000 by default. It is written back so
        // that clients see the same moment the timers use.
        run.startMs = def.value("startTime", now + knob(run, "startAfterMs", 60'000));
        run.record["startTime"] = run.startMs;
        return &(runs_[dataId] = std::move(run));
    }
    return nullptr;
}

int PeerTimedMatches::statusBits(const Run& run, const std::string& guid) const {
    const auto it = run.entrants.find(guid);
    if (it == run.entrants.end()) return 0;
    const Entrant& e = it->second;
    // `finished` is tested first because `started` stays set after the match ends; the other way
    // round, a finished entrant would still show as gaming.
    if (e.finished) return kFinish;
    if (!e.started) return kSignedUp;
    return kGaming | (e.outPending ? kOut : 0);
}

Json PeerTimedMatches::roomRecord(const Run& run, const std::string& guid) const {
    Json r = run.record;
    // The count takes in the robots: 2 entrants and the default 8 make 10.
    r["playerCount"] = static_cast<int>(run.entrants.size()) + knob(run, "robots", 8);
    r["playerStatus"] = statusBits(run, guid);
    if (const Json limits = run.knobs.value("interfaceStatus", Json()); limits.is_array())
        r["interfaceStatus"] = limits;
    return r;
}

// Rounds count from 1. Null for a round past the plan is how resolveRound knows that the current
// round is the last.
const Json* PeerTimedMatches::planItem(const Run& run, int round) const {
    const auto plan = run.record.find("roundConfig");
    const Json& items = plan != run.record.end() ? listOf(*plan, "items") : listOf(Json(), "");
    if (round < 1 || round > static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(round - 1)];
}

// Everyone starts in the first round; each next one holds those its predecessor promoted.
int PeerTimedMatches::aliveCount(const Run& run, int round) const {
    // With 10 at the start and a first-round "rank" condition of 6, round 1 has 10 alive and round
    // 2 has 6. The minimum keeps a cut larger than the field from raising the count. A
    // "rankAtTable" condition does not change it.
    int alive = static_cast<int>(run.entrants.size()) + knob(run, "robots", 8);
    for (int r = 1; r < round; ++r) {
        const Json* item = planItem(run, r);
        for (const Json& next : item ? listOf(*item, "nextRoundConditions") : listOf(Json(), ""))
            if (text(next, "_id") == "rank") alive = std::min(alive, next.value("value", alive));
    }
    return alive;
}

Json PeerTimedMatches::matchRoom(const Run& run) const {
    return {{"matchRoomDataId", text(run.record, "matchRoomDataId")},
            {"name", text(run.record, "name")},
            {"gameConfig", run.record.value("gameConfig", Json::object())}};
}

Json PeerTimedMatches::notice(const Run& run, int type) const {
    return {{"notifyType", type}, {"matchRoom", matchRoom(run)}};
}

// The extra braces make `players` a list with one entry, the entrant's own. `leftRooms` also sets
// the waiting flag, so passing 0 says that no other table is being waited for.
Json PeerTimedMatches::matchInfo(const Run& run, const Entrant& e, int status, int leftRooms) const {
    Json info{
        {"players",
         {{{"status", status}, {"rank", e.rank}, {"inningCount", e.inningCount}, {"rankAtTable", e.rankAtTable}}}},
        {"round", e.round},
        {"alivePlayerCount", aliveCount(run, e.round)},
        {"leftRoomCount", leftRooms},
        {"waitingForNextRound", leftRooms > 0},
        {"awards", e.awards}};
    if (e.eliminateMs) info["eliminateTime"] = e.eliminateMs;
    return info;
}

// --- requests ---

PeerTimedMatches::Outcome PeerTimedMatches::hall(const Json& body, const Json& matches) {
    const Json halls = matches.value("halls", Json::object());
    const std::string key = text(body, "hall");
    if (!halls.is_object() || !halls.contains(key)) return answer({{"type", "none"}, {"items", Json::array()}});
    // A copy, because missing dates are filled in for this reply only and follow the current time
    // at each request.
    Json h = halls[key];
    const std::int64_t now = clock_ ? clock_->nowMs() : 0;
    openAround(h, now);
    if (h.contains("items") && h["items"].is_array())
        for (Json& item : h["items"]) openAround(item, now);
    h["hall"] = key;
    return answer(std::move(h));
}

PeerTimedMatches::Outcome PeerTimedMatches::extends(const std::string& guid, const Json& body, const Json& matches) {
    std::lock_guard lock(mutex_);
    Json rooms = Json::array();
    for (const Json& id : listOf(body, "matchRoomIds")) {
        // The latest run of each room asked for.
        const Run* latest = nullptr;
        // The last matching definition in list order wins, whatever its start time. The lookup
        // also creates runs not seen before, which fixes their start.
        for (const Json& def : listOf(matches, "timed")) {
            if (!id.is_string() || text(def, "matchRoomId") != id.get<std::string>()) continue;
            if (const Run* run = runOf(text(def, "matchRoomDataId"), matches)) latest = run;
        }
        // An id that matches no definition adds nothing, so the reply can be shorter than the
        // request and positions do not correspond.
        if (latest) rooms.push_back(roomRecord(*latest, guid));
    }
    return answer({{"matchRoomDataExtends", rooms}});
}

PeerTimedMatches::Outcome PeerTimedMatches::extend(const std::string& guid, const Json& body, const Json& matches) {
    std::lock_guard lock(mutex_);
    const Run* run = runOf(text(body, "matchRoomDataId"), matches);
    if (!run) return refusal(kNoMatch, "比赛不存在");
    return answer(roomRecord(*run, guid));
}

PeerTimedMatches::Outcome PeerTimedMatches::signUp(const std::string& guid, const Json& body, const Json& matches,
                                                   const Json& bag) {
    // The checks come first and changes follow only when all have passed, so a refusal leaves both
    // the bag and the entrants as they were.
    std::vector<std::function<void()>> later;
    Outcome o;
    {
        std::lock_guard lock(mutex_);
        const std::string dataId = text(body, "matchRoomDataId");
        Run* run = runOf(dataId, matches);
        if (!run) return refusal(kNoMatch, "比赛不存在");
        if (run->running || run->cancelled) return refusal(kSignUpClosed, "当前不在报名时间内");
        if (run->entrants.count(guid)) return refusal(kAlreadySignedUp, "您已报名该比赛");
        // One run at a time: another run of the same start clashes.
        for (const auto& [otherId, other] : runs_) {
            // Only an exactly equal start clashes. A cancelled run, or one the player has
            // finished, no longer blocks a sign-up.
            if (otherId != dataId && !other.cancelled && other.entrants.count(guid) &&
                !other.entrants.at(guid).finished && other.startMs == run->startMs)
                return refusal(kSameTimeClash, "您已报名同一时间的其他比赛",
                               {{"signedUpMutexMatchRoomDataId", otherId}});
        }
        if (const Json limit = run->knobs.value("limit", Json()); limit.is_object()) {
            const Json& range = listOf(limit, "amountLimit");
            const std::int64_t held = bag_.count(guid, limit.value("itemId", 0), bag);
            // Both bounds are inclusive: [5, 10] admits a player holding 5 or 10. A missing lower
            // bound is 0 and a missing upper one sets no limit.
            const std::int64_t low = range.size() > 0 ? range[0].get<std::int64_t>() : 0;
            const std::int64_t high =
                range.size() > 1 ? range[1].get<std::int64_t>() : std::numeric_limits<std::int64_t>::max();
            if (held < low || held > high) return refusal(kItemOverLimit, "持有道具数量不符合要求", limit);
        }
        const Json* fee = nullptr;
        bool anyFee = false;
        for (const Json& f : listOf(run->record, "fees")) {
            if (f.value("type", 0) != kSignUpFee) continue;
            anyFee = true;
            if (text(f, "_id") == text(body, "feeId")) fee = &f;
        }
        // A room without sign-up fees is free: its sign-up names no fee.
        if (!fee && anyFee) return refusal(kNoMatch, "报名费不存在");
        const auto [item, amount] = fee ? costOf(*fee) : std::pair<int, std::int64_t>{0, 0};
        if (bag_.count(guid, item, bag) < amount) return refusal(kItemNotEnough, "报名费不足");
        bag_.change(guid, item, -amount, bag);
        Entrant e;
        // The price paid is kept with the entrant, so that quitting or a cancelled start gives
        // back the same item and amount. A free sign-up stores 0 and 0.
        e.feeItem = item;
        e.feeAmount = amount;
        e.revivesLeft = knob(*run, "reviveTimes", 1);
        run->entrants[guid] = e;
        // Timers have no request to take the bag data from, so refunds at the start and awards at
        // the end use the one from the latest sign-up.
        run->bagConfig = bag;
        o = answer(Json::object());
        o.pushes.push_back({guid, "item.flushUserItems", bag_.flushBody(guid, bag)});
        // One pair of timers serves the whole run. The flag stays set even if everyone quits, and
        // the start then deals with whoever is signed up at that time. A run nobody signs up for
        // is never started.
        if (!run->scheduled && clock_) {
            run->scheduled = true;
            const std::int64_t now = clock_->nowMs();
            const int toStart = static_cast<int>(std::max<std::int64_t>(0, run->startMs - now));
            // With the start 60,000 ms away the notice goes out after 30,000. With 10,000 left the
            // difference is negative and the notice goes out at once, as does the start itself
            // when its time has passed.
            const int toNotice = std::max(0, toStart - knob(*run, "noticeBeforeMs", 30'000));
            later.push_back([this, dataId, toNotice] {
                schedule(toNotice, [this, dataId](std::vector<PeerPush>& out, auto&) {
                    Run& r = runs_.at(dataId);
                    if (r.cancelled || r.running) return;
                    Json n = notice(r, 2);
                    n["offsetSeconds"] = std::max<std::int64_t>(0, (r.startMs - clock_->nowMs()) / 1000);
                    n["allowLateTime"] = knob(r, "allowLateTime", 60);
                    for (const auto& [g, e] : r.entrants) out.push_back({g, "match.notify", n});
                });
            });
            later.push_back([this, dataId, toStart] {
                schedule(toStart,
                         [this, dataId](std::vector<PeerPush>& out, auto& then) { startRun(dataId, out, then); });
            });
        }
    }
    // Only a successful sign-up gets here, as refusals return from inside the block.
    for (auto& task : later) task();
    return o;
}

PeerTimedMatches::Outcome PeerTimedMatches::quit(const std::string& guid, const Json& body, const Json& matches,
                                                 const Json& bag) {
    std::lock_guard lock(mutex_);
    Run* run = runOf(text(body, "matchRoomDataId"), matches);
    if (!run) return refusal(kNoMatch, "比赛不存在");
    const auto it = run->entrants.find(guid);
    if (it == run->entrants.end() || it->second.finished) return refusal(kNotSignedUp, "您未报名该比赛");
    Outcome o = answer(Json::object());
    if (!run->running) {
        // Before the start the fee goes back.
        bag_.change(guid, it->second.feeItem, it->second.feeAmount, bag);
        // The fee is read through `it`, so the refund has to come before the erase. Entrants are
        // erased only before the start, which is why later timers can look them up with `at`.
        run->entrants.erase(it);
    } else {
        // A player out of the match who gives up the revive ends here.
        it->second.outPending = false;
        // This also raises the entrant's step, so a seating, round or revive timer still waiting
        // for the player does nothing.
        endFor(*run, guid, it->second, o.pushes);
    }
    o.pushes.push_back({guid, "item.flushUserItems", bag_.flushBody(guid, bag)});
    return o;
}

PeerTimedMatches::Outcome PeerTimedMatches::props(const std::string& guid, const Json& body, const Json& matches) {
    std::lock_guard lock(mutex_);
    Run* run = runOf(text(body, "matchRoomDataId"), matches);
    if (!run || !run->entrants.count(guid)) return refusal(kNotSignedUp, "您未报名该比赛");
    const Entrant& e = run->entrants.at(guid);
    // The first revive fee in the list is the one shown, though revive() may charge a later one if
    // that is the first the player can pay.
    const Json* reviveFee = nullptr;
    for (const Json& f : listOf(run->record, "fees"))
        if (f.value("type", 0) == kReviveFee && !reviveFee) reviveFee = &f;
    const Json all{{"round", std::max(1, e.round)},
                   {"rank", e.rank},
                   {"inningCount", e.inningCount},
                   {"rankAtTable", e.rankAtTable},
                   {"awards", e.awards},
                   {"leftAvoidRelegationTimes", e.revivesLeft},
                   {"avoidRelegationScore", reviveFee ? costOf(*reviveFee).second : 0}};
    Json out = Json::object();
    const Json& asked = listOf(body, "props");
    for (const Json& name : asked)
        if (name.is_string() && all.contains(name.get<std::string>()))
            out[name.get<std::string>()] = all[name.get<std::string>()];
    // An empty or missing `props` list asks for everything; unknown names are left out without an
    // error.
    return answer(asked.empty() ? all : out);
}

// Only a player out of the match, in its window, with revives left, who holds the fee.
PeerTimedMatches::Outcome PeerTimedMatches::revive(const std::string& guid, const Json& body, const Json& matches,
                                                   const Json& bag) {
    std::string dataId;
    Outcome o;
    {
        std::lock_guard lock(mutex_);
        dataId = text(body, "matchRoomDataId");
        Run* run = runOf(dataId, matches);
        if (!run || !run->entrants.count(guid)) return refusal(kNotSignedUp, "您未报名该比赛");
        Entrant& e = run->entrants.at(guid);
        if (!e.outPending || e.revivesLeft <= 0 || !clock_ || clock_->nowMs() > e.reviveUntilMs)
            return refusal(kReviveRefused, "当前无法复活");
        // The first fee the player can pay is taken, in list order. With fees of 100 of one item
        // and 50 of another, a player holding 40 and 60 pays the 50. No revive fee at all makes
        // the revive free.
        const Json* payable = nullptr;
        const Json* first = nullptr;
        for (const Json& f : listOf(run->record, "fees")) {
            if (f.value("type", 0) != kReviveFee) continue;
            if (!first) first = &f;
            const auto [item, amount] = costOf(f);
            if (!payable && bag_.count(guid, item, bag) >= amount) payable = &f;
        }
        if (first && !payable) return refusal(kItemNotEnough, "复活费用不足");
        if (payable) {
            const auto [item, amount] = costOf(*payable);
            bag_.change(guid, item, -amount, bag);
        }
        --e.revivesLeft;
        e.outPending = false;
        // Makes the timer that would close the revive window stale.
        ++e.step;
        o = answer(Json::object());
        o.pushes.push_back({guid, "item.flushUserItems", bag_.flushBody(guid, bag)});
    }
    // nextRound takes the mutex itself, so it is called after the block has released it.
    nextRound(dataId, guid);
    return o;
}

PeerTimedMatches::Outcome PeerTimedMatches::playing(const std::string& guid, const Json& matches) {
    std::lock_guard lock(mutex_);
    for (const auto& [id, run] : runs_) {
        const auto it = run.entrants.find(guid);
        if (!run.running || it == run.entrants.end() || it->second.finished) continue;
        // `ui` is the last state built when a table ended or the player went out. seatFor clears
        // it, so it is absent from the seating notice until the next table ends.
        Json reply{{"matchRoomDataExtend", roomRecord(run, guid)}};
        if (!it->second.lastUi.is_null()) reply["ui"] = it->second.lastUi;
        return answer(std::move(reply));
    }
    return answer(Json::object());
}

// --- the run ---

void PeerTimedMatches::schedule(int delayMs,
                                std::function<void(std::vector<PeerPush>&, std::vector<std::function<void()>>&)> step) {
    // The step runs under the lock and only fills the two lists; pushes go out first, then the
    // follow-up tasks run, both unlocked. A clock must be connected: signUp checks that before it
    // arms the first timer, and the others follow from there.
    clock_->after(delayMs, [this, step = std::move(step)] {
        std::vector<PeerPush> out;
        std::vector<std::function<void()>> then;
        {
            std::lock_guard lock(mutex_);
            step(out, then);
        }
        if (!out.empty() && sink_) sink_(std::move(out));
        // Tables are made outside the lock: the room host calls back into this host.
        for (auto& task : then) task();
    });
}

void PeerTimedMatches::startRun(const std::string& dataId, std::vector<PeerPush>& out,
                                std::vector<std::function<void()>>& then) {
    Run& run = runs_.at(dataId);
    const int players = static_cast<int>(run.entrants.size()) + knob(run, "robots", 8);
    // With the default 8 robots the minimum of 3 is met by any field. With robots set to 0, two
    // entrants are too few: the run is cancelled and each gets the fee back.
    if (players < knob(run, "minPlayers", 3)) {
        // A cancelled run keeps its entrants and stays in the map, where signUp refuses it as
        // closed.
        run.cancelled = true;
        Json n = notice(run, 7);
        n["matchRoomDataExtend"] = {{"status", 1}, {"matchRoomDataId", dataId}};
        for (const auto& [g, e] : run.entrants) {
            bag_.change(g, e.feeItem, e.feeAmount, run.bagConfig);
            out.push_back({g, "match.notify", n});
            out.push_back({g, "item.flushUserItems", bag_.flushBody(g, run.bagConfig)});
        }
        return;
    }
    run.running = true;
    for (auto& [g, e] : run.entrants) {
        e.started = true;
        e.round = 1;
        seatFor(dataId, g, out, then);
    }
}

// The seating notice, then the table after its delay.
void PeerTimedMatches::seatFor(const std::string& dataId, const std::string& guid, std::vector<PeerPush>& out,
                               std::vector<std::function<void()>>& then) {
    Run& run = runs_.at(dataId);
    Entrant& e = run.entrants.at(guid);
    e.waiting = false;
    e.inningCount = 0;
    e.rankAtTable = 0;
    e.lastUi = nullptr;
    // Marks this seating. Quitting or finishing before the table is made raises the step again,
    // and the delayed task below then makes no table.
    const std::uint64_t step = ++e.step;
    Json n = notice(run, 5);
    n["playerCount"] = aliveCount(run, e.round);
    n["round"] = e.round;
    if (e.rank) n["rank"] = e.rank;
    out.push_back({guid, "match.notify", n});
    const Json* item = planItem(run, e.round);
    // The number of hands comes from the round's all-limit condition and is at least 1, so a value
    // of 0 or a round without a plan still gives a table one hand.
    int hands = 1;
    for (const Json& end : item ? listOf(*item, "endRoundConditions") : listOf(Json(), ""))
        if (end.value("type", 0) == kAllLimitRound) hands = std::max(1, end.value("value", 1));
    Json config = run.record.value("gameConfig", Json::object());
    // tableEnded finds the run again by this id in the room's config; without it the table's
    // result would count for no match.
    config["matchRoomDataId"] = dataId;
    const int delay = knob(run, "matchingMs", 2000);
    // This code runs under the lock, so it works in stages: the delay is armed after release, the
    // step is checked again under the lock when it expires, and the table is made and its pushes
    // sent unlocked.
    then.push_back([this, dataId, guid, config, hands, delay, step] {
        schedule(delay, [this, dataId, guid, config, hands, step](std::vector<PeerPush>& out2, auto& then2) {
            const Entrant& now = runs_.at(dataId).entrants.at(guid);
            if (now.step != step || now.finished) return;
            then2.push_back([this, guid, config, hands] {
                std::vector<PeerPush> pushes = tables_ ? tables_(guid, config, hands) : std::vector<PeerPush>{};
                if (!pushes.empty() && sink_) sink_(std::move(pushes));
            });
            (void)out2;
        });
    });
}

Json PeerTimedMatches::tableEnded(const PeerRoom& room) {
    const std::string dataId = room.config->value("matchRoomDataId", std::string());
    std::vector<std::string> order = room.seats;
    // Equal scores keep their seat order, so places at the table are not shared: scores 5, 9, 5
    // give places 2, 1, 3.
    std::stable_sort(order.begin(), order.end(), [&room](const std::string& a, const std::string& b) {
        return room.players.at(a).score > room.players.at(b).score;
    });
    std::lock_guard lock(mutex_);
    const auto it = runs_.find(dataId);
    if (it == runs_.end()) return Json::object();
    Run& run = it->second;
    // seatFor asks for a table per entrant, so the loop handles the first seat that belongs to an
    // entrant of the run and returns. A room without one yields an empty object.
    for (const std::string& g : room.seats) {
        const auto e = run.entrants.find(g);
        if (e == run.entrants.end()) continue;
        Entrant& entrant = e->second;
        entrant.inningCount = room.round;
        entrant.rankAtTable = static_cast<int>(std::find(order.begin(), order.end(), g) - order.begin()) + 1;
        entrant.waiting = true;
        // 10 alive at tables of 3 make 3 tables, so 2 are reported as still playing. At least 1 is
        // reported, which keeps the waiting flag set until resolveRound.
        const int tables = std::max(1, aliveCount(run, entrant.round) / std::max(1, room.maxPlayers));
        // The other tables of the round are still playing.
        Json info = matchInfo(run, entrant, kGaming, std::max(1, tables - 1));
        entrant.lastUi = info;
        const std::uint64_t step = ++entrant.step;
        const std::string guid = g;
        // Armed while the mutex is held, and the task locks it too, so the clock has to store the
        // task and not run it inside `after`. The same holds for the timers in resolveRound.
        clock_->after(knob(run, "otherTablesMs", 3000), [this, dataId, guid, step] {
            std::vector<PeerPush> out;
            {
                std::lock_guard lock2(mutex_);
                const Entrant& now = runs_.at(dataId).entrants.at(guid);
                if (now.step == step) resolveRound(dataId, guid, out);
            }
            if (!out.empty() && sink_) sink_(std::move(out));
        });
        return run.knobs.value("finishAsText", false) ? Json(info.dump()) : info;
    }
    return Json::object();
}

// The other tables finished: the entrant's rank decides.
void PeerTimedMatches::resolveRound(const std::string& dataId, const std::string& guid, std::vector<PeerPush>& out) {
    Run& run = runs_.at(dataId);
    Entrant& e = run.entrants.at(guid);
    e.waiting = false;
    const Json* item = planItem(run, e.round);
    const int alive = aliveCount(run, e.round);
    const Json& ranks = listOf(run.knobs, "ranks");
    const std::size_t at = static_cast<std::size_t>(e.round - 1);
    const int perTable =
        std::max(1, alive / std::max(1, run.record.value("gameConfig", Json::object()).value("maxPlayers", 3)));
    // A rank listed in the knobs for this round wins. Otherwise all who placed better at their
    // tables are put ahead: `perTable` is the number of tables, so with 10 alive at tables of 3,
    // places 1, 2 and 3 become ranks 1, 4 and 7.
    e.rank = at < ranks.size() && ranks[at].is_number_integer() ? ranks[at].get<int>()
                                                                : std::min(alive, (e.rankAtTable - 1) * perTable + 1);
    // Without a condition everyone alive goes on. If a round has both kinds, the place at the
    // table decides and the rank cut is ignored.
    int promoted = alive;
    bool byTable = false;
    int tableCut = 1;
    for (const Json& next : item ? listOf(*item, "nextRoundConditions") : listOf(Json(), "")) {
        if (text(next, "_id") == "rank") promoted = next.value("value", alive);
        if (text(next, "_id") == "rankAtTable") {
            byTable = true;
            tableCut = next.value("value", 1);
        }
    }
    // Tested before the promotion rule: after the last round the match ends for the entrant
    // whatever the rank.
    if (!planItem(run, e.round + 1)) {
        endFor(run, guid, e, out);
        return;
    }
    if (byTable ? e.rankAtTable <= tableCut : e.rank <= promoted) {
        ++e.round;
        const int delay = knob(run, "nextRoundMs", 2000);
        const std::uint64_t step = ++e.step;
        clock_->after(delay, [this, dataId, guid, step] {
            std::vector<PeerPush> out2;
            std::vector<std::function<void()>> then2;
            {
                std::lock_guard lock(mutex_);
                const Entrant& now = runs_.at(dataId).entrants.at(guid);
                if (now.step == step) seatFor(dataId, guid, out2, then2);
            }
            if (!out2.empty() && sink_) sink_(std::move(out2));
            for (auto& task : then2) task();
        });
        return;
    }
    // Out of the match: a window to revive, when revives are left.
    e.eliminateMs = clock_->nowMs();
    Json n = notice(run, 4);
    n["round"] = e.round;
    n["rank"] = e.rank;
    n["leftRoomCount"] = 0;
    n["alivePlayerCount"] = promoted;
    n["eliminateTime"] = e.eliminateMs;
    // With no revives left endFor sends the player's notice, marked kFinish, in place of `n`.
    if (e.revivesLeft <= 0) {
        endFor(run, guid, e, out);
        return;
    }
    e.outPending = true;
    const int window = run.record.value("avoidRelegationDuration", 20);
    e.reviveUntilMs = e.eliminateMs + window * 1000;
    // matchInfo adds eliminateTime only once it is set, so eliminateMs has to be stored before
    // this call.
    e.lastUi = matchInfo(run, e, kGaming | kOut, 0);
    n["playerStatus"] = kGaming | kOut;
    n["awards"] = Json::array();
    out.push_back({guid, "match.notify", n});
    const std::uint64_t step = ++e.step;
    // revive() still accepts at reviveUntilMs itself, so the window closes 1 ms later: with the
    // default 20 seconds, after 20,001 ms. A revive or a quit in between raises the step and
    // leaves this timer nothing to do.
    clock_->after(window * 1000 + 1, [this, dataId, guid, step] {
        std::vector<PeerPush> out2;
        {
            std::lock_guard lock(mutex_);
            Run& r = runs_.at(dataId);
            Entrant& now = r.entrants.at(guid);
            if (now.step == step && now.outPending) {
                now.outPending = false;
                endFor(r, guid, now, out2);
            }
        }
        if (!out2.empty() && sink_) sink_(std::move(out2));
    });
}

// A revived player goes on into the next round.
void PeerTimedMatches::nextRound(const std::string& dataId, const std::string& guid) {
    // The step and delay are copied out under the lock because the timer is armed after its
    // release. The round goes up here, as it does for a promoted player, since seatFor uses the
    // round it finds.
    std::uint64_t step = 0;
    int delay = 0;
    {
        std::lock_guard lock(mutex_);
        Run& run = runs_.at(dataId);
        Entrant& e = run.entrants.at(guid);
        ++e.round;
        step = ++e.step;
        delay = knob(run, "nextRoundMs", 2000);
    }
    clock_->after(delay, [this, dataId, guid, step] {
        std::vector<PeerPush> out;
        std::vector<std::function<void()>> then;
        {
            std::lock_guard lock(mutex_);
            const Entrant& now = runs_.at(dataId).entrants.at(guid);
            if (now.step == step) seatFor(dataId, guid, out, then);
        }
        if (!out.empty() && sink_) sink_(std::move(out));
        for (auto& task : then) task();
    });
}

// The entrant's match is over at its rank: the rank awards it reached are credited.
void PeerTimedMatches::endFor(Run& run, const std::string& guid, Entrant& e, std::vector<PeerPush>& out) {
    // Called with the mutex held, or through a step that holds it. Raising the step below cancels
    // whatever timer the entrant still has.
    e.finished = true;
    e.waiting = false;
    ++e.step;
    // An elimination time already set by resolveRound is kept, so a player whose revive window
    // runs out is shown as out from the moment of elimination.
    if (!e.eliminateMs) e.eliminateMs = clock_ ? clock_->nowMs() : 0;
    e.awards = Json::array();
    for (const Json& award : listOf(run.record, "awards")) {
        // An award without a type counts as a rank award. Section bounds are inclusive, so [1, 3]
        // pays rank 3 but not 4, and a rank inside several sections gets each of their awards.
        if (award.value("type", kRankAward) != kRankAward) continue;
        const Json& section = listOf(award, "section");
        const int low = section.size() > 0 ? section[0].get<int>() : 0;
        const int high = section.size() > 1 ? section[1].get<int>() : std::numeric_limits<int>::max();
        if (e.rank < low || e.rank > high) continue;
        e.awards.push_back(award);
        for (const Json& gain : listOf(award, "gains"))
            bag_.change(guid, gain.value("itemId", 0), gain.value("amount", std::int64_t{0}), run.bagConfig);
    }
    Json n = notice(run, 4);
    n["playerStatus"] = kFinish;
    n["round"] = e.round;
    n["rank"] = e.rank;
    n["leftRoomCount"] = 0;
    n["alivePlayerCount"] = aliveCount(run, e.round);
    n["eliminateTime"] = e.eliminateMs;
    n["awards"] = e.awards;
    out.push_back({guid, "match.notify", n});
    // Built after the gains are credited, so that the item list sent includes them.
    out.push_back({guid, "item.flushUserItems", bag_.flushBody(guid, run.bagConfig)});
}

}  // namespace peer
