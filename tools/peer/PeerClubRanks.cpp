// The club's ranking of members over a span of days and the partner groups' statistics: the
// figures of every member's days, from the world's "rankFigures" (or made up from the member's
// code), summed, sorted, searched and paged under a token that stands for the query. Admins
// rank the members and read the month-card club's partners; partners read their own group.
#include <algorithm>
#include <chrono>
#include <functional>

#include "peer/PeerClubReplies.h"
#include "peer/PeerClubStore.h"

namespace peer {

namespace {

using Json = PeerClubStore::Json;
using Outcome = PeerClubStore::Outcome;
using club_replies::failed;
using club_replies::idText;
using club_replies::matches;
using club_replies::ok;
using club_replies::page;

constexpr int kNoRight = 1014;
constexpr int kPartnerLevel = 4;
constexpr int kMonthCardMode = 2;
constexpr long long kDayMs = 86400000;
// A query spans at most this many days: a client cannot make the peer walk years.
constexpr int kMaxDays = 31;
constexpr const char* kEveryLogin = "$login";

// The fallback also stands in for a value of the wrong type, not just a missing one: a seeded
// figure written as text is ignored and the made-up figure is used.
long long numberOf(const Json& v, long long otherwise = 0) {
    return v.is_number_integer() ? v.get<long long>() : otherwise;
}

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One member's figures of one day.
struct Day {
    long long games = 0, bigWinner = 0, score = 0, cost = 0;
    Day& operator+=(const Day& d) {
        games += d.games;
        bigWinner += d.bigWinner;
        score += d.score;
        cost += d.cost;
        return *this;
    }
};

// The days of the request's span, as their first millisecond; none for a span that is empty.
std::vector<long long> daysOf(const Json& body) {
    // The end is exclusive and the steps start at startTime, which is not moved to midnight. A
    // span of two and a half days gives three entries, and the last counts as a full day. With
    // both times missing the span is empty.
    const long long start = numberOf(body.value("startTime", Json())), end = numberOf(body.value("endTime", Json()));
    std::vector<long long> days;
    for (long long t = start; t < end && static_cast<int>(days.size()) < kMaxDays; t += kDayMs) days.push_back(t);
    return days;
}

// The search of a request: an empty nickName (a search of an empty box) asks for everybody.
Json searchOf(const Json& body) {
    Json search = Json::object();
    // Only these two keys are carried over, so the rest of the request cannot act as a search.
    if (body.contains("code")) search["code"] = body["code"];
    if (body.contains("nickName") && body["nickName"] != Json("")) search["nickName"] = body["nickName"];
    return search;
}

// The reply's token: "none" leaves it out.
Json tokenOf(const Json& body, const Json& config, const std::string& asker) {
    // An empty "rankToken" sends an empty token, "none" gives null, which the callers leave out of
    // the reply, and anything else gets a token computed from the query.
    const Json mode = config.value("rankToken", Json());
    if (mode == Json("")) return "";
    if (mode == Json("none")) return nullptr;
    // The key holds the asker and the fields that define the query, but not "index", so the pages
    // of one query share a token while a new sort or search gets another. A missing field enters
    // as null, and dump keeps 1 and "1" apart.
    std::string key = asker;
    for (const char* field : {"type", "startTime", "endTime", "sortField", "desc", "code", "nickName"})
        key += "|" + body.value(field, Json()).dump();
    // std::hash promises equal results only within one run of the program, so the token must not
    // be stored or expected to match after a restart.
    std::string token = "rk" + std::to_string(std::hash<std::string>{}(key) % 1000000007);
    // The world may say that the ranking moved on between two pages.
    if (mode == Json("renewOnNextPage") && numberOf(body.value("index", Json(-1)), -1) >= 0)
        token += "-" + std::to_string(numberOf(body.value("index", Json())) + 1);
    // Under "renewOnNextPage" index 0 ends the token in "-1" and index 3 in "-4"; a request
    // without an index gets the plain one.
    return token;
}

// What the ranks read of the store's members, copied so the helpers need no private types.
struct Player {
    // Row is the member's row as memberRow builds it for the asker; the other fields are pulled
    // out of it, or passed beside it, for comparing and searching.
    std::string guid;
    long long code = 0;
    std::string nickName;
    bool partner = false;
    std::string partnerGuid;
    Json row;
};

// Holds the club's players and figures for one request. The pointers that partnerOf, groupOf and
// find return go into players_, so they are good only while the book lives; nothing is added to
// the list after construction.
class RankBook {
public:
    RankBook(std::vector<Player> players, const Json& figures, std::string asker)
        : players_(std::move(players)), figures_(figures), asker_(std::move(asker)) {}

    // Depends only on the player, the day and the figures, so the same day gives the same numbers
    // in a ranking, in a group's sum and on a later request.
    Day dayOf(const Player& p, long long dayMs) const {
        // The world's own player is seeded as "$login": that is whoever asks.
        Json seeded = figures_.is_object() ? figures_.value(p.guid, Json()) : Json();
        // A player's own entry comes first; the "$login" entry is used only for the asker and only
        // when there is none under the guid.
        if (!seeded.is_object() && p.guid == asker_ && figures_.is_object())
            seeded = figures_.value(kEveryLogin, Json());
        const Json f = seeded.is_object() ? seeded : Json::object();
        const long long baseGames = numberOf(f.value("gameCount", Json()), p.code % 9);
        // The days differ a little, the same way at every ask.
        const long long swing = (p.code + dayMs / kDayMs * 7) % 5 - 2;
        Day d;
        d.games = std::max(0LL, baseGames + swing);
        // A day without games has no wins, score or cost either, even if the figures name some.
        if (d.games == 0) return d;
        // Guards the divisions below: a base of 0 games with a swing of 2 gives 2 games, which
        // would otherwise be divided by 0.
        const long long perGames = std::max(1LL, baseGames);
        // Not scaled like score and cost, only capped, so a player never wins more games than were
        // played that day.
        d.bigWinner = std::min(d.games, numberOf(f.value("bigWinner", Json()), p.code % 3));
        // The figures hold for the base number of games and are scaled to the day's: a score of 10
        // over 3 games becomes 10 * 4 / 3 = 13 on a day with 4. Multiplying first keeps the
        // precision that dividing first would lose.
        d.score = numberOf(f.value("score", Json()), p.code % 41 - 20) * d.games / perGames;
        d.cost = numberOf(f.value("cost", Json()), baseGames * 2) * d.games / perGames;
        return d;
    }
    Day spanOf(const Player& p, const std::vector<long long>& days) const {
        Day sum;
        for (long long t : days) sum += dayOf(p, t);
        return sum;
    }
    // The partner of whose group the player is: the asking partner stands for the world's own.
    const Player* partnerOf(const Player& p) const {
        // An empty partnerGuid means no partner, hence the check in the loop. A guid that no
        // longer belongs to a player also gives null, so such a player is in no group.
        const std::string& guid = p.partnerGuid == kEveryLogin ? asker_ : p.partnerGuid;
        for (const Player& other : players_)
            if (!guid.empty() && other.guid == guid) return &other;
        return nullptr;
    }
    // Returns the direct group only, one level deep: with `partners` true those who are partners
    // themselves, otherwise the ordinary members. The partner is never part of their own group,
    // even if their partnerGuid leads back to them. Each call resolves the partner of every
    // player, so its cost grows with the square of the club's size.
    std::vector<const Player*> groupOf(const Player& partner, bool partners) const {
        std::vector<const Player*> out;
        for (const Player& p : players_) {
            const Player* of = partnerOf(p);
            if (of && of->guid == partner.guid && p.guid != partner.guid && p.partner == partners) out.push_back(&p);
        }
        return out;
    }
    const std::vector<Player>& players() const { return players_; }
    const Player* find(const std::string& guid) const {
        for (const Player& p : players_)
            if (p.guid == guid) return &p;
        return nullptr;
    }

private:
    std::vector<Player> players_;
    Json figures_;
    std::string asker_;
};

Json withLoginTime(const Player& p) {
    Json member = p.row;
    const long long offline = numberOf(member.value("offlineTime", Json()));
    // Without an offline time, as for someone online, a login within the last hour is made up from
    // the code: code 7205 gives 7205 % 3600 = 5 seconds ago.
    member["loginTime"] = offline > 0 ? offline : nowMs() - (p.code % 3600) * 1000;
    return member;
}

// Returns the whole sorted ranking; the caller cuts the page, so the order does not depend on
// which page is asked for.
Json memberRankRows(const RankBook& book, const Json& body) {
    const std::vector<long long> days = daysOf(body);
    struct Ranked {
        const Player* p;
        Day d;
    };
    std::vector<Ranked> ranked;
    const Json search = searchOf(body);
    for (const Player& p : book.players()) {
        // The figures are summed only for players that pass the search. An empty span still lists
        // them, with zeros.
        if (matches(search, "code", "nickName", p.code, p.nickName)) ranked.push_back({&p, book.spanOf(p, days)});
    }
    const std::string field = idText(body.value("sortField", Json("gameCount")));
    // Only a literal false sorts upwards; a missing "desc" or any other value sorts downwards.
    // Comparing as Json avoids a type error on odd values.
    const bool desc = body.value("desc", Json(true)) != Json(false);
    // Any field other than the two named here, including an unknown one, ranks by games.
    // "nickName" is handled in the comparison itself.
    auto key = [&field](const Ranked& r) {
        if (field == "bigWinner") return r.d.bigWinner;
        if (field == "score") return r.d.score;
        return r.d.games;
    };
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        if (field == "nickName" && a.p->nickName != b.p->nickName)
            return desc ? a.p->nickName > b.p->nickName : a.p->nickName < b.p->nickName;
        if (field != "nickName" && key(a) != key(b)) return desc ? key(a) > key(b) : key(a) < key(b);
        // Ties go by ascending code whatever the direction, so players with equal figures keep
        // their places from one page to the next.
        return a.p->code < b.p->code;
    });
    Json rows = Json::array();
    for (const Ranked& r : ranked) {
        Json row{{"userInfo", {{"avatar", r.p->row.value("avatar", Json(""))}, {"nickName", r.p->nickName}}},
                 {"bigWinner", r.d.bigWinner},
                 {"gameCount", r.d.games},
                 {"score", r.d.score}};
        // The key is left out when the player has no partner in the club.
        if (const Player* partner = book.partnerOf(*r.p))
            row["partner"] = Json{{"nickName", partner->nickName}, {"code", partner->code}};
        rows.push_back(std::move(row));
    }
    return rows;
}

// The statistics of one partner's group or of the club's partners: rows per player and day,
// the latest day first, and the totals over every row that matched.
Json partnerRankReply(const RankBook& book, const Json& body, const Player& asker, int type) {
    const std::vector<long long> days = daysOf(body);
    std::vector<const Player*> players;
    // Type 2 lists all partners of the club, type 1 the partners directly under the asker, and
    // type 0 the ordinary members of the asker's group. Only types 0 and 1 use `asker`.
    if (type == 2) {
        for (const Player& p : book.players())
            if (p.partner) players.push_back(&p);
    } else {
        players = book.groupOf(asker, type == 1);
    }
    auto gamesOf = [&book](const std::vector<const Player*>& group, long long day) {
        long long sum = 0;
        for (const Player* m : group) sum += book.dayOf(*m, day).games;
        return sum;
    };
    Json rows = Json::array();
    long long memberNum = 0, totalGames = 0, childGames = 0, totalCost = 0;
    const Json search = searchOf(body);
    for (const Player* p : players) {
        if (!matches(search, "code", "nickName", p->code, p->nickName)) continue;
        // Counted before the days are walked, so a player without a single row, through an empty
        // span or no games, still counts as a member.
        ++memberNum;
        // Found once per player, outside the day loop, because finding a group scans the whole
        // club.
        const auto members = book.groupOf(*p, false), partners = book.groupOf(*p, true);
        // The ordinary members of the partners directly below this player. Groups further down are
        // not followed.
        std::vector<const Player*> childMembers;
        for (const Player* c : partners)
            for (const Player* m : book.groupOf(*c, false)) childMembers.push_back(m);
        for (auto it = days.rbegin(); it != days.rend(); ++it) {
            // The cost in the row is the player's own for that day, also for types 1 and 2, where
            // the game counts are those of the group.
            const Day own = book.dayOf(*p, *it);
            Json row{{"member", withLoginTime(*p)}, {"time", *it}, {"cost", own.cost}};
            if (type == 0) {
                // A member's idle days give no row. For partners the row stays even with 0 games,
                // since it also shows the size of the group.
                if (own.games == 0) continue;
                row["gameCount"] = own.games;
                totalGames += own.games;
            } else {
                const long long groupGames = gamesOf(members, *it), childGroupGames = gamesOf(childMembers, *it);
                row["partnerNum"] = members.size();
                row["gameCount"] = groupGames;
                row["childPartnerNum"] = partners.size();
                row["childPartnerGameCount"] = childGroupGames;
                totalGames += groupGames;
                // In type 1 the listed players are themselves the asker's child partners, so their
                // groups' games are the child total, and both totals come out equal. In type 2 the
                // child total is one level further down.
                childGames += type == 1 ? groupGames : childGroupGames;
            }
            totalCost += own.cost;
            rows.push_back(std::move(row));
        }
    }
    // Only the rows are paged; the totals cover the whole search, so they are the same on every
    // page.
    return Json{{"partnerRanks", page(rows, body)},
                {"memberNum", memberNum},
                {"totalGameCount", totalGames},
                {"childPartnerTotalGameCount", childGames},
                {"totalCost", totalCost}};
}

}  // namespace

namespace {

// Reads back what rankMembers wrote, so the keys "row", "partner" and "partnerGuid" must match
// there and here.
RankBook bookOf(const Json& members, const Json& config, long long clubId, const std::string& asker) {
    std::vector<Player> players;
    for (const Json& m : members) {
        Player p;
        p.row = m.value("row", Json::object());
        p.guid = idText(p.row.value("guid", Json()));
        p.code = numberOf(p.row.value("code", Json()));
        p.nickName = idText(p.row.value("nickName", Json()));
        p.partner = m.value("partner", false);
        p.partnerGuid = idText(m.value("partnerGuid", Json()));
        players.push_back(std::move(p));
    }
    const Json all = config.value("rankFigures", Json::object());
    // The figures are keyed by the club's id as text. Without an entry this is null, and dayOf
    // makes up every figure.
    const Json figures = all.is_object() ? all.value(std::to_string(clubId), Json()) : Json();
    return RankBook(std::move(players), figures, asker);
}

}  // namespace

// Passing the asker on makes their row online with offlineTime 0, which withLoginTime then turns
// into a made-up recent login.
Json PeerClubStore::rankMembers(const Club& club, const std::string& asker) {
    Json out = Json::array();
    for (const Member& m : club.members) {
        out.push_back(Json{{"row", memberRow(club, m, asker)},
                           {"partner", m.levels.count(kPartnerLevel) > 0},
                           {"partnerGuid", m.partnerGuid}});
    }
    return out;
}

Outcome PeerClubStore::partnerTabs(const Club& club, const std::string& asker, const Json& config) {
    const Member* me = memberOf(club, asker);
    // Someone who is not a partner gets an empty list and not an error, unlike in partnerRanks.
    if (!me || !me->levels.count(kPartnerLevel)) return ok(Json{{"partnerTabs", Json::array()}});
    const Json tabs = config.value("partnerTabs", Json());
    // A configured array replaces the default tabs as it is, so an empty one shows none.
    if (tabs.is_array()) return ok(Json{{"partnerTabs", tabs}});
    return ok(Json{{"partnerTabs", {{{"name", "成员"}, {"type", 0}}, {{"name", "下级合伙人"}, {"type", 1}}}}});
}

Outcome PeerClubStore::memberRanks(const Club& club, const Json& body, const std::string& asker, const Json& config) {
    if (!isAdmin(club, asker)) return {kNoRight, Json::object(), {}, {}};
    const RankBook book = bookOf(rankMembers(club, asker), config, club.clubId, asker);
    Json reply{{"records", page(memberRankRows(book, body), body)}};
    if (Json token = tokenOf(body, config, asker); !token.is_null()) reply["token"] = std::move(token);
    return ok(std::move(reply));
}

Outcome PeerClubStore::partnerRanks(const Club& club, const Json& body, const std::string& asker, const Json& config) {
    // A missing type becomes -1 and ends in the refusal below, so it is not mistaken for type 0.
    const int type = static_cast<int>(numberOf(body.value("type", Json()), -1));
    const Member* me = memberOf(club, asker);
    const bool partner = me && me->levels.count(kPartnerLevel);
    if ((type == 0 || type == 1) && !partner) return {kNoRight, Json::object(), {}, {}};
    if (type == 2 && (!isAdmin(club, asker) || club.operationMode != kMonthCardMode))
        return {kNoRight, Json::object(), {}, {}};
    if (type < 0 || type > 2) return failed(1, "没有这种统计");
    const RankBook book = bookOf(rankMembers(club, asker), config, club.clubId, asker);
    // Dereferenced below, so the asker has to be among the club's members; for types 0 and 1 the
    // partner check above has already found them there.
    const Player* self = book.find(asker);
    Json reply = partnerRankReply(book, body, *self, type);
    if (Json token = tokenOf(body, config, asker); !token.is_null()) reply["token"] = std::move(token);
    return ok(std::move(reply));
}

}  // namespace peer
