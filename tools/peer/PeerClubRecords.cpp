/*
 * Answers the requests for a club's game records and replays from the records in the
 * configuration, keeping nothing between requests. The body is first read into a query; records
 * that match it get their relative days and seconds turned into absolute times, and the result is
 * sorted newest first and cut to a page. The time window can only be tested after that conversion:
 * records are tested by their own end time, replays by the end time of each round. The current
 * time is passed in by the caller, so all items of one reply are measured against the same moment.
 */
#include "peer/PeerClubRecords.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "peer/PeerClubReplies.h"

namespace peer::club_records {

namespace {

using Json = PeerClubStore::Json;
using club_replies::idText;

constexpr int kMaxPage = 50;
constexpr std::int64_t kDayMs = 86400000;

// Fractions are cut off, so 12.9 gives 12. Text does not count as a number and gives the fallback.
std::int64_t int64Of(const Json& v, std::int64_t otherwise = 0) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) return static_cast<std::int64_t>(v.get<double>());
    return otherwise;
}

// Local midnight of the day `daysAgo` days before the one holding `nowMs`, in milliseconds.
std::int64_t midnightMs(std::int64_t nowMs, std::int64_t daysAgo) {
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm day{};
    // Midnight is that of the time zone the process runs in, so the same configuration gives other
    // absolute times under another zone.
    localtime_r(&now, &day);
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    // The day may fall to zero or below, and mktime carries it into the month before: the 3rd
    // minus 5 days is day -2. A negative daysAgo counts as today, and ten years is the limit.
    day.tm_mday -= static_cast<int>(std::clamp<std::int64_t>(daysAgo, 0, 3650));
    // Lets mktime work out whether summer time holds on the target day. Keeping today's flag could
    // put midnight an hour off across a clock change.
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

// `spanMs`: the part of the day the world's times of day are spread over, in their order: the
// whole day for a day gone, the whole hours since midnight for today, so that no room of today
// ends in the future.
void resolveTime(Json& item, std::int64_t midnight, std::int64_t spanMs) {
    // An item without "endSecond" keeps the absolute "endTime" it may already have.
    if (!item.is_object() || !item.contains("endSecond")) return;
    const std::int64_t ofDay = std::clamp<std::int64_t>(int64Of(item["endSecond"]) * 1000, 0, kDayMs);
    // Shrinks the time of day to the span. With 10 hours of today gone, endSecond 43200 (noon)
    // becomes 43200000 * 36000000 / 86400000 = 18000000, which is 05:00. Earlier items never land
    // after later ones, and the product of two day lengths still fits in 64 bits.
    item["endTime"] = midnight + ofDay * spanMs / kDayMs;
    item.erase("endSecond");
}

// The part of today the world's times are spread over: whole hours, so that a record keeps its
// times from one request to the next; in the first hour whole minutes, in the first minute whole
// seconds, so that today's records never collapse onto midnight and lose their order.
std::int64_t spanOfToday(std::int64_t sinceMidnightMs) {
    const std::int64_t since = std::clamp<std::int64_t>(sinceMidnightMs, 0, kDayMs);
    // Takes the largest unit that fits: 10:25 gives 10 hours, 00:25:40 gives 25 minutes and
    // 00:00:12 gives 12 seconds. Below one second the span is 0.
    for (const std::int64_t unit : {std::int64_t{3600000}, std::int64_t{60000}, std::int64_t{1000}})
        if (since >= unit) return since / unit * unit;
    return 0;
}

// The window includes `from` and excludes `to`. An empty list or text means that this filter is
// not applied.
struct Query {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::vector<std::string> games;
    std::vector<std::string> ids;
    std::vector<std::string> nicknames;
    std::string playWayId;
    std::string code;
    std::string replayId;
    int skip = 0;
    int count = 20;
};

std::vector<std::string> texts(const Json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const Json& v : list) {
        const std::string t = idText(v);
        // Empty texts are dropped, so a list of blanks filters nothing.
        if (!t.empty()) out.push_back(t);
    }
    return out;
}

Query queryOf(const Json& body) {
    Query q;
    q.from = int64Of(body.value("startTime", Json()));
    // Without an end the window is the 24 hours from the start.
    q.to = int64Of(body.value("endTime", Json()), q.from + kDayMs);
    q.games = texts(body.value("games", Json()));
    q.ids = texts(body.value("ids", Json()));
    q.nicknames = texts(body.value("nicknames", Json()));
    q.playWayId = idText(body.value("playWayId", Json()));
    q.code = idText(body.value("code", Json()));
    q.replayId = idText(body.value("replayId", Json()));
    // Clamped while still 64 bits wide, so a huge number cannot wrap when cast to int, and a
    // negative one becomes 0.
    q.skip = static_cast<int>(std::clamp<std::int64_t>(int64Of(body.value("skip", Json())), 0, 1 << 20));
    // A missing count means 20; 200 is cut to 50, and 0 gives an empty page.
    q.count = static_cast<int>(std::clamp<std::int64_t>(int64Of(body.value("count", Json(20))), 0, kMaxPage));
    return q;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool inWindow(const Json& item, const Query& q) {
    // An item without an end time counts as 0, so it falls outside any window that starts later
    // than that.
    const std::int64_t end = int64Of(item.value("endTime", Json()));
    return end >= q.from && end < q.to;
}

// A player is found by user code or guid among `ids`, or by nickname or code among
// `nicknames`; both lists may come, either finds.
bool hasPlayer(const Json& record, const Query& q) {
    if (q.ids.empty() && q.nicknames.empty()) return true;
    const Json players = record.value("players", Json::array());
    if (!players.is_array()) return false;
    for (const Json& p : players) {
        if (!p.is_object()) continue;
        const std::string code = idText(p.value("code", Json()));
        const std::string guid = idText(p.value("guid", Json()));
        const std::string nickname = idText(p.value("nickname", Json()));
        if (contains(q.ids, code) || contains(q.ids, guid)) return true;
        if (contains(q.nicknames, nickname) || (!code.empty() && contains(q.nicknames, code))) return true;
    }
    return false;
}

bool recordMatches(const Json& record, const Json& clubId, const Query& q) {
    if (!record.is_object()) return false;
    // A record that names no club belongs to every club. Ids are compared as text.
    if (record.contains("clubId") && idText(record["clubId"]) != idText(clubId)) return false;
    if (!q.games.empty() && !contains(q.games, idText(record.value("game", Json())))) return false;
    if (!q.playWayId.empty() && idText(record.value("playWayId", Json())) != q.playWayId) return false;
    if (!q.code.empty() && idText(record.value("code", Json())) != q.code) return false;
    return hasPlayer(record, q);
}

std::vector<Json> clubRecords(const Json& clubId, const Json& config, std::int64_t nowMs, const Query& q) {
    std::vector<Json> out;
    const Json records = config.value("records", Json::object());
    if (!records.is_object()) return out;
    for (const auto& [id, record] : records.items()) {
        // The filters read the raw record, which holds all they need, so only the matches are
        // copied and resolved. The time window is left to the caller.
        if (recordMatches(record, clubId, q)) out.push_back(resolved(id, record, nowMs));
    }
    return out;
}

// Takes the items by value because it sorts them and moves them out. The stable sort keeps items
// with equal end times in the order they came in.
Json page(std::vector<Json> items, const Query& q) {
    std::stable_sort(items.begin(), items.end(), [](const Json& a, const Json& b) {
        return int64Of(a.value("endTime", Json())) > int64Of(b.value("endTime", Json()));
    });
    Json out = Json::array();
    // A skip beyond the last item gives an empty array.
    for (std::size_t i = static_cast<std::size_t>(q.skip); i < items.size() && out.size() < std::size_t(q.count); ++i)
        out.push_back(std::move(items[i]));
    return out;
}

// One line per round: the record's players with their score of that round.
void addReplays(const Json& record, const Query& q, std::vector<Json>& out) {
    const Json rounds = record.value("rounds", Json::array());
    const Json players = record.value("players", Json::array());
    if (!rounds.is_array() || !players.is_array()) return;
    int place = 0;
    for (const Json& round : rounds) {
        // Counted before the filters, so it is the round's place in the record: if only the third
        // round lies in the window, it is still sent as round 3. A "round" given in the data takes
        // precedence.
        ++place;
        if (!round.is_object() || !inWindow(round, q)) continue;
        const Json replayId = round.value("replayId", Json());
        if (!q.replayId.empty() && idText(replayId) != q.replayId) continue;
        Json scored = Json::array();
        const Json roundPlayers = round.value("players", Json::array());
        // The line follows the order of the record's players, not the round's, so columns stay the
        // same over all rounds. A player without an entry in the round is left out.
        for (const Json& p : players) {
            if (!p.is_object() || !roundPlayers.is_array()) continue;
            for (const Json& r : roundPlayers) {
                if (r.is_object() && idText(r.value("guid", Json())) == idText(p.value("guid", Json())))
                    scored.push_back(
                        {{"nickname", p.value("nickname", Json(""))}, {"score", r.value("score", Json(0))}});
            }
        }
        const Json config = record.value("config", Json::object());
        // "recordId" relies on `resolved` having filled in "_id" from the record's key.
        out.push_back({{"code", record.value("code", Json())},
                       {"replayId", replayId},
                       {"endTime", round.value("endTime", Json())},
                       {"round", round.value("round", Json(place))},
                       {"totalRound", config.is_object() ? config.value("totalRound", Json()) : Json()},
                       {"game", record.value("game", Json())},
                       {"recordId", record.value("_id", Json())},
                       {"players", scored}});
    }
}

}  // namespace

// Must stay in step with answer, which treats every path other than "club.getRecords" as a request
// for replays.
bool handles(const std::string& path) {
    return path == "club.getRecords" || path == "club.getReplays";
}

Json resolved(const std::string& id, const Json& record, std::int64_t nowMs) {
    // Works on a copy, because the configuration holds relative times that have to be resolved
    // afresh at each request.
    Json out = record;
    if (!out.is_object()) return out;
    if (!out.contains("_id")) out["_id"] = id;
    const std::int64_t daysAgo = int64Of(out.value("daysAgo", Json()));
    const std::int64_t midnight = midnightMs(nowMs, daysAgo);
    // A past day uses its full 24 hours; today uses only the part already gone. This must be read
    // before "daysAgo" is erased below.
    const std::int64_t spanMs = daysAgo > 0 ? kDayMs : spanOfToday(nowMs - midnight);
    out.erase("daysAgo");
    resolveTime(out, midnight, spanMs);
    if (out.contains("rounds") && out["rounds"].is_array()) {
        // Rounds use the same midnight and span as their record, so their order relative to its
        // end is kept.
        for (Json& round : out["rounds"]) resolveTime(round, midnight, spanMs);
    }
    return out;
}

PeerClubStore::Outcome answer(const std::string& path, const Json& clubId, const Json& body, const Json& config,
                              std::int64_t nowMs) {
    const Query q = queryOf(body);
    if (path == "club.getRecords") {
        std::vector<Json> found;
        for (Json& record : clubRecords(clubId, config, nowMs, q)) {
            if (inWindow(record, q)) found.push_back(std::move(record));
        }
        return club_replies::ok(Json{{"records", page(std::move(found), q)}});
    }
    // Replays are not narrowed by player or play way, so those filters are cleared in a copy. The
    // game and the record's code still apply.
    Query byRecord = q;
    byRecord.ids.clear();
    byRecord.nicknames.clear();
    byRecord.playWayId.clear();
    std::vector<Json> lines;
    // The record's own end time is not tested here: a record that ends after the window can still
    // give the rounds that ended inside it. The window and the replay id are tested for each round
    // in addReplays.
    for (const Json& record : clubRecords(clubId, config, nowMs, byRecord)) addReplays(record, q, lines);
    return club_replies::ok(Json{{"replays", page(std::move(lines), q)}});
}

}  // namespace peer::club_records
