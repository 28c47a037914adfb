// The clubs a scenario seeds into the peer's club store, and the rule templates every club's
// data carries.
#include <algorithm>
#include <chrono>

#include "peer/PeerClubStore.h"

namespace peer {

namespace {

using Json = PeerClubStore::Json;

// A seeded member with this guid is a template for whichever login asks: it is kept in
// `everyLogin`, and `seed` copies it into the member list under the login's real guid.
constexpr const char* kEveryLogin = "$login";

// Accepts ids written either way: 1001 and "1001" both read as "1001". A missing key, null or
// another type gives an empty text, which the callers below treat as absent.
std::string textOf(const Json& record, const char* key) {
    const Json v = record.value(key, Json());
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return "";
}

// A number written as text or with a fraction does not count and gives `otherwise`.
long long numberOf(const Json& record, const char* key, long long otherwise) {
    const Json v = record.value(key, Json());
    return v.is_number_integer() ? v.get<long long>() : otherwise;
}

}  // namespace

// `clubTabs` wins over `privateTabs` when both are given. Tabs that are not an array become an
// empty one, while the templates pass through as written.
Json PeerClubStore::createConfigs(const Json& config) {
    const Json tabs = config.value("clubTabs", config.value("privateTabs", Json::array()));
    return Json{{"tabs", tabs.is_array() ? tabs : Json::array()},
                {"templates", config.value("templates", Json::array())}};
}

// Builds the club without judging its id: a record with no usable `clubId` comes out with 0, and
// `seed` drops it.
PeerClubStore::Club PeerClubStore::seededClub(const Json& record, const Json& config) {
    Club club;
    club.clubId = numberOf(record, "clubId", 0);
    club.name = textOf(record, "clubName");
    club.operationMode = static_cast<int>(numberOf(record, "operationMode", 1));
    club.monthCard = record.value("monthCard", Json());
    // A fixed world cannot name a date days ahead: its card ends that many seconds after the seed.
    if (club.monthCard.is_object() && club.monthCard.value("expiresInSeconds", Json()).is_number_integer()) {
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // Milliseconds, so an `expiresInSeconds` of 3600 ends the card 3,600,000 after `now`. The
        // relative key is then erased, leaving the card with the absolute time alone.
        club.monthCard["expireTime"] = now + club.monthCard["expiresInSeconds"].get<long long>() * 1000;
        club.monthCard.erase("expiresInSeconds");
    }
    // The scenario may keep a club's longer member list and further requests apart from the
    // club's own record: "memberSeeds": {"<clubId>": {members, joinAsks}}.
    const Json seeds = config.value("memberSeeds", Json::object());
    // JSON object keys are text, so club 1001 finds its extras under "1001".
    const Json extra = seeds.is_object() ? seeds.value(std::to_string(club.clubId), Json::object()) : Json::object();
    Json members = record.value("members", Json::array());
    if (!members.is_array()) members = Json::array();
    const Json more = extra.is_object() ? extra.value("members", Json::array()) : Json::array();
    // The extra members go behind the record's own, so that both run through the same reading
    // below.
    for (const Json& m : more.is_array() ? more : Json::array()) members.push_back(m);
    for (const Json& m : members) {
        if (!m.is_object()) continue;
        Member member;
        member.guid = textOf(m, "guid");
        member.code = numberOf(m, "code", 0);
        member.nickName = textOf(m, "nickName");
        member.avatar = textOf(m, "avatar");
        member.online = m.value("online", false) == true;
        readMemberFacts(member, m);
        const Json levels = m.value("levels", Json::array());
        for (const Json& l : levels.is_array() ? levels : Json::array()) {
            if (l.is_number_integer()) member.levels.insert(l.get<int>());
        }
        if (member.guid == kEveryLogin) {
            club.everyLogin.push_back(std::move(member));
        } else if (!member.guid.empty()) {
            // Code 0 means the seed named none; it is then derived from the guid as for a login.
            // Members without a guid are dropped.
            if (member.code == 0) member.code = codeOf(member.guid, config);
            club.members.push_back(std::move(member));
        }
    }
    const Json floors = record.value("playWays", Json::array());
    for (const Json& f : floors.is_array() ? floors : Json::array()) {
        // A floor without an id could not be found by any later request, so it is left out.
        if (!f.is_object() || textOf(f, "playWayId").empty()) continue;
        Json floor = f;
        // Later code appends to these two lists in place, so both must be arrays from the start.
        for (const char* list : {"customConfigs", "deskInfos"}) {
            if (!floor.value(list, Json()).is_array()) floor[list] = Json::array();
        }
        club.playWays.push_back(std::move(floor));
    }
    const Json asks = record.value("joinAsks", Json::array());
    if (asks.is_array()) club.joinAsks = asks;
    const Json moreAsks = extra.is_object() ? extra.value("joinAsks", Json::array()) : Json::array();
    for (const Json& ask : moreAsks.is_array() ? moreAsks : Json::array())
        if (ask.is_object()) club.joinAsks.push_back(ask);
    return club;
}

// Runs at the head of each request. The clubs are filed once, but the membership pass below
// repeats, since a login may be new.
void PeerClubStore::seed(const std::string& guid, const Json& config) {
    const Json clubs = config.value("clubs", Json());
    // The flag is set only when the config holds a club list, so a config without one does not use
    // up the seeding.
    if (!seeded_ && clubs.is_array()) {
        seeded_ = true;
        for (const Json& record : clubs) {
            if (!record.is_object()) continue;
            Club club = seededClub(record, config);
            // Of two records with the same id the first stays.
            if (club.clubId <= 0 || clubs_.count(club.clubId)) continue;
            // Keeps created clubs clear of seeded ids: after seeding club 5000 the next one gets
            // at least 5001.
            nextClubId_ = std::max(nextClubId_, club.clubId + 1);
            clubs_[club.clubId] = std::move(club);
        }
    }
    for (auto& [id, club] : clubs_) {
        if (club.everyLogin.empty() || memberOf(club, guid)) continue;
        // One membership a login: the first such member sets its levels.
        Member member = club.everyLogin.front();
        member.guid = guid;
        member.code = codeOf(guid, config);
        club.members.push_back(std::move(member));
    }
}

}  // namespace peer
