/*
 * Answers the club requests of the peer from clubs held in memory; an outcome carries a stream
 * status, a reply body and the pushes to send to a club's subjects and to single users. `request`
 * takes the lock, lets `seed` file the scenario's clubs and hands over to `handle`, which checks
 * membership and rights before it picks a handler. The handlers take no lock themselves and rely
 * on that one. Opening a room takes two separately locked steps: `deskOrder` checks the wish and
 * gives the room's body, then `fileDesk` files the finished room as a desk. Afterwards `roomDesks`
 * names the desks that have a room behind them and `refreshDesks` brings them in line with those
 * rooms.
 */
#include "peer/PeerClubStore.h"

#include <algorithm>
#include <chrono>

#include "peer/PeerClubHost.h"
#include "peer/PeerClubRecords.h"
#include "peer/PeerClubReplies.h"

namespace peer {

namespace {

using Json = PeerClubStore::Json;
using Outcome = PeerClubStore::Outcome;
using namespace club_replies;

// Goes out as the stream status, unlike the results of `failed`, which travel in the body with
// status 0.
constexpr int kNoRight = 1014;
// Levels are kept as a set on the member, so one member can be vice president and partner at once.
constexpr int kVice = 1;
constexpr int kPresident = 2;
constexpr int kPartner = 4;

const std::set<std::string>& paths() {
    static const std::set<std::string> p = {"club.getDefaultSetting",
                                            "club.getClubList",
                                            "club.isProxy",
                                            "club.create",
                                            "club.getBriefById",
                                            "club.getClubInfo",
                                            "club.getDeskInfos",
                                            "club.createPlayWay",
                                            "club.deletePlayWay",
                                            "club.savePlayWay",
                                            "club.changeClubName",
                                            "club.exitClub",
                                            "club.getVerifyCode",
                                            "club.dismissClub",
                                            "club.joinClub",
                                            "club.getApproveList",
                                            "club.approveJoinClub",
                                            "club.kickMember",
                                            "club.switchVicePresident",
                                            "club.setOrUnSetPartner",
                                            "club.changeMemberMark",
                                            "club.banOrUnBanGame",
                                            "club.getMemberList",
                                            "club.getPartnerTabs",
                                            "club.getMemberRanks",
                                            "club.getPartnerRanks",
                                            "club.useMonthCard",
                                            "club.getRecord",
                                            "club.getRedDot",
                                            "club.deleteCustomConfig",
                                            "club.changePartner",
                                            "club.invite",
                                            "club.getSelectPartners",
                                            "club.getDeskInfo",
                                            "club.dismissClubDesk",
                                            "club.getClubTrends",
                                            "club.getFriends",
                                            "club.getRecords",
                                            "club.getReplays"};
    return p;
}

// The body stays empty: the status alone tells the client that the right is missing.
Outcome noRight() {
    return {kNoRight, Json::object(), {}, {}};
}

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Text, fractions and null all give `otherwise`; 3 is taken, "3" is not.
int intOf(const Json& v, int otherwise) {
    return v.is_number_integer() ? v.get<int>() : otherwise;
}

// A login's nickname as the peer's login names it.
std::string nickNameOf(const std::string& guid) {
    // The last four bytes of the guid: "user1234567" becomes 玩家4567, and a guid of up to four
    // bytes is used whole.
    return "玩家" + (guid.size() > 4 ? guid.substr(guid.size() - 4) : guid);
}

// Desks a page holds, as the client asks them.
constexpr int kDeskPage = 20;

// `index` is the last row the client already has, so -1 starts at the first. Index 19 with `num`
// 20 gives rows 20 to 39; a negative `num` gives none, and a start past the end an empty list.
Json slice(const Json& list, int index, int num) {
    Json out = Json::array();
    const int from = std::max(index + 1, 0);
    for (int i = from; i < static_cast<int>(list.size()) && i < from + std::max(num, 0); ++i) out.push_back(list[i]);
    return out;
}

}  // namespace

bool PeerClubStore::handles(const std::string& path) {
    return paths().count(path) > 0;
}

// The scenario's `users` table decides first, but only with an integer entry for this guid;
// anything else falls through to the digits.
long long PeerClubStore::codeOf(const std::string& guid, const Json& config) {
    const Json users = config.is_object() ? config.value("users", Json::object()) : Json::object();
    if (users.is_object() && users.contains(guid) && users[guid].is_number_integer())
        return users[guid].get<long long>();
    // Without a table the user code is the guid's own number.
    long long code = 0;
    // Gathers the digits and skips the rest: "a12b3" gives 123. The remainder keeps the last eight
    // digits, so "1234567890" gives 34567890 and a long guid cannot overflow. A guid without
    // digits gives 0.
    for (char c : guid) {
        if (c >= '0' && c <= '9') code = (code * 10 + (c - '0')) % 100000000;
    }
    return code;
}

// Ids are compared as text, so a client may send 1001 or "1001". A missing id reads as empty text
// and matches no club. The pointer leads into `clubs_` and is meant for use under the lock.
PeerClubStore::Club* PeerClubStore::findClub(const Json& clubId) {
    const std::string id = idText(clubId);
    for (auto& [key, club] : clubs_) {
        if (std::to_string(key) == id) return &club;
    }
    return nullptr;
}

const PeerClubStore::Club* PeerClubStore::findClub(const std::string& clubId) const {
    for (const auto& [key, club] : clubs_) {
        if (std::to_string(key) == clubId) return &club;
    }
    return nullptr;
}

// The pointer leads into the member list: do not hold it across adding or erasing a member.
const PeerClubStore::Member* PeerClubStore::memberOf(const Club& club, const std::string& guid) {
    for (const Member& m : club.members) {
        if (m.guid == guid) return &m;
    }
    return nullptr;
}

// A guid that is no member has no levels and so is never the owner.
bool PeerClubStore::isOwner(const Club& club, const std::string& guid) {
    const Member* m = memberOf(club, guid);
    return m && m->levels.count(kPresident);
}

// The president counts as admin too, so whatever passes `isOwner` passes here.
bool PeerClubStore::isAdmin(const Club& club, const std::string& guid) {
    const Member* m = memberOf(club, guid);
    return m && (m->levels.count(kPresident) || m->levels.count(kVice));
}

// Takes the lock itself, so it is for callers that do not hold it already; the handlers use
// `memberOf`.
bool PeerClubStore::isMember(const std::string& clubId, const std::string& guid) const {
    std::lock_guard lock(mutex_);
    const Club* club = findClub(clubId);
    return club && memberOf(*club, guid);
}

// The receivers of the red dots that `joinClub` sends out.
std::vector<std::string> PeerClubStore::adminsOf(const Club& club) const {
    std::vector<std::string> out;
    for (const Member& m : club.members) {
        if (m.levels.count(kPresident) || m.levels.count(kVice)) out.push_back(m.guid);
    }
    return out;
}

// The club as one login sees it: privileges and the online count depend on who asks, so a brief
// made for one member must not be sent to another.
Json PeerClubStore::brief(const Club& club, const std::string& guid) const {
    Json privileges = Json::array();
    if (const Member* m = memberOf(club, guid)) {
        // A member has a single `time`, which is therefore repeated for each level held.
        for (int level : m->levels) privileges.push_back(Json{{"level", level}, {"time", m->time}});
    }
    const Member* president = nullptr;
    int online = 0;
    for (const Member& m : club.members) {
        if (m.levels.count(kPresident)) president = &m;
        // The asking login is online: it is asking.
        online += m.online || m.guid == guid ? 1 : 0;
    }
    // State 2 marks a club of operation mode 2 that has no month card, the same condition under
    // which `deskOrder` refuses to open a desk. A club without a president shows id 0 and empty
    // names.
    Json b{{"clubId", club.clubId},
           {"clubName", club.name},
           {"presidentId", president ? president->code : 0},
           {"presidentNickName", president ? president->nickName : ""},
           {"presidentAvatar", president ? president->avatar : ""},
           {"onlineMember", online},
           {"operationMode", club.operationMode},
           {"state", club.operationMode == 2 && !club.monthCard.is_object() ? 2 : 0},
           {"nowMember", static_cast<int>(club.members.size())},
           {"privileges", privileges}};
    if (club.monthCard.is_object()) b["monthCard"] = club.monthCard;
    return b;
}

// Extends `brief` by the floors and the rule templates, so it depends on the asker in the same
// way.
Json PeerClubStore::info(const Club& club, const std::string& guid, const Json& config) const {
    Json record = brief(club, guid);
    Json floors = Json::array();
    // The club data carries each floor with its first page of desks, so that the lobby shows
    // them on entering; the rest come page by page.
    for (Json floor : club.playWays) {
        // `floor` is a copy, so cutting its desks to the first 20 leaves the stored list whole for
        // `deskPage`.
        floor["deskInfos"] = slice(floor.value("deskInfos", Json::array()), -1, kDeskPage);
        floors.push_back(floor);
    }
    record["playWays"] = floors;
    record["createConfigs"] = createConfigs(config);
    // Left out until the club has a value for it, so that the client can tell unset from false.
    if (!club.syncNotice.is_null()) record["syncNotice"] = club.syncNotice;
    return record;
}

// Gives JSON null for an unknown club. The floor id is passed on as it came, without looking
// whether the club has such a floor.
Json PeerClubStore::clubInfoOf(const std::string& clubId, const std::string& playWayId) const {
    std::lock_guard lock(mutex_);
    const Club* club = findClub(clubId);
    if (!club) return nullptr;
    return Json{{"clubId", club->clubId}, {"clubName", club->name}, {"playWayId", playWayId}};
}

// A login's own entry under `cardsOf` replaces the shared `monthCards` altogether: an empty entry
// means no cards, not the shared ones.
Json PeerClubStore::cardsOf(const std::string& guid, const Json& config) const {
    const Json cfg = config.is_object() ? config : Json::object();
    Json cards = cfg.value("cardsOf", Json::object()).value(guid, cfg.value("monthCards", Json::array()));
    Json out = Json::array();
    if (!cards.is_array()) return out;
    for (const Json& c : cards) {
        // `usedCards_` is one set for all logins, so a shared card that one login has used
        // disappears for the others as well.
        if (c.is_object() && !usedCards_.count(idText(c.value("userGoodsId", Json())))) out.push_back(c);
    }
    return out;
}

PeerClubStore::Outcome PeerClubStore::request(const std::string& guid, const std::string& path, const Json& body,
                                              const Json& config) {
    // Must come before seeding, which would otherwise add a member with an empty guid to the clubs
    // open to every login.
    if (guid.empty()) return noRight();
    std::lock_guard lock(mutex_);
    // Seeding comes first so that a new login already belongs to those clubs when its very first
    // request is judged.
    seed(guid, config.is_object() ? config : Json::object());
    // Body and config are forced to objects because `value` throws on any other JSON type; the
    // handlers read their fields without checking again.
    return handle(guid, path, body.is_object() ? body : Json::object(), config.is_object() ? config : Json::object());
}

// The order of the tests is the access rule: first the paths that need no club, then those open to
// every member, then the owner's, then the admins'. Moving a path up or down changes who may use
// it.
PeerClubStore::Outcome PeerClubStore::handle(const std::string& guid, const std::string& path, const Json& body,
                                             const Json& config) {
    if (path == "club.getDefaultSetting") {
        // A scenario's `setting` replaces the defaults as a whole; fields it leaves out are not
        // filled in from here.
        const Json setting = config.value("setting", Json{{"operationModes", {1, 2}},
                                                          {"maxJoinNum", 5},
                                                          {"maxClubs", 3},
                                                          {"maxPlayWays", 10},
                                                          {"inviteUrl", "https://invite.example.com/club"},
                                                          {"gameFlags", Json::array()}});
        return ok(Json{{"setting", setting}});
    }
    if (path == "club.getClubList") {
        // With this flag the first list request of a login gets a reply without `clubBriefs`, and
        // later ones the full list. The insert succeeds once for each guid and is not reached
        // while the flag is off.
        if (config.value("listWithoutBriefsOnce", false) && listedWithoutBriefs_.insert(guid).second) return ok();
        Json briefs = Json::array();
        for (const auto& [id, club] : clubs_) {
            if (memberOf(club, guid)) briefs.push_back(brief(club, guid));
        }
        return ok(Json{{"clubBriefs", briefs}});
    }
    if (path == "club.isProxy") return ok(config.value("proxy", Json{{"isProxy", true}, {"wxCustomer", "kefu01"}}));
    if (path == "club.create") return create(guid, body, config);
    if (path == "club.joinClub") return joinClub(guid, body, config);
    if (path == "club.getVerifyCode") {
        // A new code replaces the login's earlier one. The reply does not carry it.
        verifyCodes_[guid] = issueVerifyCode(config);
        return ok();
    }
    if (path == "club.getRedDot") {
        bool asks = false;
        // True as soon as the login manages one club with a waiting request; requests in clubs
        // where it is a plain member do not count.
        for (const auto& [id, club] : clubs_) asks = asks || (isAdmin(club, guid) && !club.joinAsks.empty());
        return ok(Json{{"dotType", intOf(body.value("dotType", Json(0)), 0)}, {"show", asks}});
    }
    // From here on a request concerns one existing club and the asker is a member of it, so the
    // code below uses `club` without testing it again.
    Club* club = findClub(body.value("clubId", Json()));
    if (!club) return failed(1, "竞技馆不存在");
    if (!memberOf(*club, guid)) return failed(1, "您不是该竞技馆成员");
    const Json clubId = club->clubId;
    if (path == "club.getBriefById") return ok(Json{{"clubBrief", brief(*club, guid)}});
    if (path == "club.getClubInfo") return ok(Json{{"clubInfo", info(*club, guid, config)}});
    if (path == "club.getDeskInfos") return deskPage(*club, body);
    if (path == "club.getPartnerTabs") return partnerTabs(*club, guid, config);
    if (path == "club.getMemberRanks") return memberRanks(*club, body, guid, config);
    if (path == "club.getPartnerRanks") return partnerRanks(*club, body, guid, config);
    if (path == "club.getMemberList") return memberList(*club, body, guid);
    if (isInfoPath(path)) return infoRequest(guid, *club, path, body, config);
    if (path == "club.getFriends") return friends(*club, guid, body, config);
    if (path == "club.getRecord") {
        const Json records = config.value("records", Json::object());
        const std::string id = idText(body.value("recordId", Json()));
        if (!records.is_object() || !records.contains(id)) return failed(1, "战绩不存在");
        // The stored record stays as the scenario wrote it; its relative times are worked out anew
        // for each reply from the current time.
        return ok(Json{{"record", club_records::resolved(id, records[id], nowMs())}});
    }
    if (club_records::handles(path)) return club_records::answer(path, clubId, body, config, nowMs());
    if (path == "club.exitClub") {
        // The owner is held back so that the club does not lose its president; for the others
        // leaving is a plain removal without a push.
        if (isOwner(*club, guid)) return failed(1, "馆长不能退出");
        club->members.erase(std::remove_if(club->members.begin(), club->members.end(),
                                           [&guid](const Member& m) { return m.guid == guid; }),
                            club->members.end());
        return ok();
    }
    if (path == "club.useMonthCard") return useMonthCard(guid, *club, body, config);
    // The managers rename the club.
    if (path == "club.changeClubName" && isAdmin(*club, guid)) {
        club->name = idText(body.value("clubName", Json("")));
        return ok();
    }
    // Admins have already been served for `club.changeClubName`, so that path arrives here only
    // for members without the right and ends in the refusal. `memberRole` thus sees nothing but
    // the two role paths.
    if (path == "club.changeClubName" || path == "club.dismissClub" || path == "club.switchVicePresident" ||
        path == "club.setOrUnSetPartner") {
        if (!isOwner(*club, guid)) return noRight();
        if (path == "club.dismissClub") return dismissClub(guid, *club, body);
        return memberRole(guid, *club, path, body);
    }
    if (path == "club.changePartner") return isOwner(*club, guid) ? changePartner(*club, body) : noRight();
    // What is left changes the club's floors, rule sets, requests or members: admins only.
    if (!isAdmin(*club, guid)) return noRight();
    if (path == "club.getApproveList") return ok(Json{{"joinAsks", club->joinAsks}});
    if (path == "club.approveJoinClub") return approve(guid, *club, body, config);
    if (path == "club.changeMemberMark") return changeMark(*club, body);
    if (path == "club.getSelectPartners") return selectPartners(*club, body, guid);
    if (path == "club.invite") return inviteByCode(*club, body);
    if (path == "club.banOrUnBanGame") return banGame(*club, body);
    if (path == "club.createCustomConfig" || path == "club.saveCustomConfig") return ruleSet(*club, path, body);
    if (path == "club.kickMember") {
        const long long code = body.value("code", Json(0)).is_number_integer() ? body["code"].get<long long>() : 0;
        auto it = std::find_if(club->members.begin(), club->members.end(),
                               [code](const Member& m) { return m.code == code; });
        if (it == club->members.end()) return failed(1, "成员不存在");
        // The president cannot be removed, not even by their own request.
        if (it->levels.count(kPresident)) return noRight();
        // The row for the push has to be built before the erase, which makes `it` invalid.
        const Json gone = memberRow(*club, *it);
        club->members.erase(it);
        Outcome o = ok();
        o.subjects.push_back(
            {idText(clubId), "member",
             PeerClubHost::subjectBody("member", "$pull", -1, -1, Json{{"clubId", clubId}, {"member", gone}})});
        return o;
    }
    // Whatever is left is taken as a floor request; `floors` refuses a path it does not know.
    return floors(guid, *club, path, body);
}

// Makes a club with its creator as the sole member and one first floor. The checks run before any
// counter moves, so a refused request uses up no id.
PeerClubStore::Outcome PeerClubStore::create(const std::string& guid, const Json& body, const Json& config) {
    const std::string name = idText(body.value("clubName", Json("")));
    const int mode = intOf(body.value("operationMode", Json(1)), 1);
    if (name.empty() || (mode != 1 && mode != 2)) return failed(3, "参数错误");
    // Names are unique across all clubs, compared exactly, whether or not the asker is a member of
    // the other club.
    for (const auto& [id, club] : clubs_) {
        if (club.name == name) return failed(4, "该名称已被使用");
    }
    // Mode 2 asks for at least one unused card, but creating the club does not spend it; that
    // happens in `useMonthCard`.
    if (mode == 2 && cardsOf(guid, config).empty()) return failed(9, "没有可用的月卡");
    Club club;
    club.clubId = nextClubId_++;
    club.name = name;
    club.operationMode = mode;
    Member owner;
    owner.guid = guid;
    owner.code = codeOf(guid, config);
    owner.levels = {kPresident};
    owner.nickName = nickNameOf(guid);
    club.members.push_back(owner);
    Json desks = Json::array();
    const std::string floorId = "pw" + std::to_string(nextFloorId_++);
    // A `floorDesks` of 3 gives three empty desks with consecutive codes, and without it the floor
    // starts bare. No room stands behind them, so they are not entered in the club's `roomDesks`.
    for (int i = 0; i < intOf(config.value("floorDesks", Json(0)), 0); ++i) {
        desks.push_back(Json{{"clubId", club.clubId},
                             {"playWayId", floorId},
                             {"code", std::to_string(nextDesk_++)},
                             {"round", 0},
                             {"status", 0},
                             {"players", Json::array()}});
    }
    club.playWays.push_back(Json{{"playWayId", floorId},
                                 {"playWayName", "一楼"},
                                 {"notice", ""},
                                 {"customConfigs", Json::array()},
                                 {"deskInfos", desks}});
    // The id is read out first, since `club` is moved from on the next line.
    const long long id = club.clubId;
    clubs_[id] = std::move(club);
    return ok(Json{{"clubId", id}, {"clubName", name}});
}

// Files a request to join and no more; the login becomes a member when an admin agrees in
// `approve`.
PeerClubStore::Outcome PeerClubStore::joinClub(const std::string& guid, const Json& body, const Json& config) {
    Club* club = findClub(body.value("clubId", Json()));
    if (!club) return failed(1, "竞技馆不存在");
    if (memberOf(*club, guid)) return failed(1, "您已是该竞技馆成员");
    const long long code = codeOf(guid, config);
    for (const Json& ask : club->joinAsks) {
        // One open request for each code. Once it is approved or turned down it is gone from the
        // list, and a login that was turned down may ask again.
        if (ask.value("code", Json()) == Json(code)) return failed(1, "已申请, 请等待审核");
    }
    const Json ask{{"code", code}, {"guid", guid},     {"nickName", "玩家" + std::to_string(code)},
                   {"avatar", ""}, {"referenceId", 0}, {"referenceNickName", ""}};
    club->joinAsks.push_back(ask);
    Outcome o = ok();
    const std::string clubId = std::to_string(club->clubId);
    o.subjects.push_back(
        {clubId, "joinAsk",
         PeerClubHost::subjectBody("joinAsk", "$push", -1, -1, Json{{"clubId", club->clubId}, {"joinAsk", ask}})});
    // The subject push carries the request itself, while each admin gets two red dots, one for
    // `dotType` 0 and one for 1.
    for (const std::string& admin : adminsOf(*club)) {
        o.users.push_back({admin, "club.pushRedDot", Json{{"dotType", 0}, {"show", true}}});
        o.users.push_back({admin, "club.pushRedDot", Json{{"dotType", 1}, {"show", true}}});
    }
    return o;
}

PeerClubStore::Outcome PeerClubStore::approve(const std::string& guid, Club& club, const Json& body,
                                              const Json& config) {
    const Json code = body.value("code", Json());
    // Codes are compared as text, so a request filed with the number 123 is found by "123" too.
    auto it = std::find_if(club.joinAsks.begin(), club.joinAsks.end(),
                           [&code](const Json& a) { return idText(a.value("code", Json())) == idText(code); });
    if (it == club.joinAsks.end()) return failed(1, "申请不存在");
    // A copy, because the erase below ends the iterator while the request is still needed for the
    // push and the new member.
    const Json ask = *it;
    // The request goes whatever the answer is: a refusal is just this removal and its `$pull`.
    club.joinAsks.erase(it);
    Outcome o = ok();
    const std::string clubId = std::to_string(club.clubId);
    o.subjects.push_back(
        {clubId, "joinAsk",
         PeerClubHost::subjectBody("joinAsk", "$pull", -1, -1, Json{{"clubId", club.clubId}, {"joinAsk", ask}})});
    if (body.value("agree", false) == true) {
        const std::string joiner = idText(ask.value("guid", Json()));
        Member joined;
        joined.guid = joiner;
        // The member takes over the code filed with the request instead of deriving it again from
        // the guid.
        joined.code = ask.value("code", Json(0)).get<long long>();
        const std::string asked = idText(ask.value("nickName", Json()));
        joined.nickName = asked.empty() ? nickNameOf(joiner) : asked;
        joined.avatar = idText(ask.value("avatar", Json("")));
        joined.joinTime =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        joined.referenceId =
            ask.value("referenceId", Json(0)).is_number_integer() ? ask["referenceId"].get<long long>() : 0;
        joined.referenceNickName = idText(ask.value("referenceNickName", Json("")));
        // No level is set here, so the joiner starts as an ordinary member.
        club.members.push_back(joined);
        o.subjects.push_back(memberPush(club, joined, "$push"));
    }
    return o;
}

// Gives or takes one level of a member. `handle` has already made sure that the owner is asking.
PeerClubStore::Outcome PeerClubStore::memberRole(const std::string& guid, Club& club, const std::string& path,
                                                 const Json& body) {
    const std::string code = idText(body.value("code", Json()));
    auto it = std::find_if(club.members.begin(), club.members.end(),
                           [&code](const Member& m) { return std::to_string(m.code) == code; });
    if (it == club.members.end()) return failed(1, "成员不存在");
    const int level = path == "club.switchVicePresident" ? kVice : kPartner;
    if (body.value("switchState", false) == true) {
        // Giving a level twice succeeds with the time already held and sends no push, so that
        // subscribers do not add the privilege a second time.
        if (it->levels.count(level)) return ok(Json{{"time", it->time}});
        it->levels.insert(level);
        // A constant instead of the clock, so this reply is the same on every run. It overwrites
        // the member's one time, which `brief` shows for the other levels too.
        it->time = 1700000000000LL;
        Outcome o = ok(Json{{"time", it->time}});
        o.subjects.push_back(privilegePush(club, *it, level, "$push"));
        return o;
    }
    // `erase` returns how many levels it removed: 0 means the member did not have it, and then
    // there is nothing to announce.
    if (!it->levels.erase(level)) return ok();
    Outcome o = ok();
    o.subjects.push_back(privilegePush(club, *it, level, "$pull"));
    return o;
}

PeerClubStore::Outcome PeerClubStore::floors(const std::string& guid, Club& club, const std::string& path,
                                             const Json& body) {
    const std::string clubId = std::to_string(club.clubId);
    // Handled before the floor lookup, as the one path here that names no existing floor.
    if (path == "club.createPlayWay") {
        const Json floor{{"playWayId", "pw" + std::to_string(nextFloorId_++)},
                         {"playWayName", body.value("playWayName", Json(""))},
                         {"notice", ""},
                         {"customConfigs", Json::array()},
                         {"deskInfos", Json::array()}};
        club.playWays.push_back(floor);
        Json shown = floor;
        // The desks stay out of the reply and the push, while the stored floor keeps its empty
        // list for `fileDesk` to append to.
        shown.erase("deskInfos");
        Outcome o = ok(Json{{"playWay", shown}});
        o.subjects.push_back(
            {clubId, "playWay",
             PeerClubHost::subjectBody("playWay", "$push", -1, -1, Json{{"clubId", club.clubId}, {"playWay", shown}})});
        return o;
    }
    const std::string floorId = idText(body.value("playWayId", Json()));
    // Points into `playWays` and is valid until that list changes; deleting the floor ends it.
    Json* floor = floorOf(club, floorId);
    if (!floor) return failed(1, "楼层不存在");
    if (path == "club.deletePlayWay") {
        // The search cannot come back empty, because `floorOf` has just found a floor by the same
        // comparison; `erase` would not stand the end iterator.
        club.playWays.erase(std::find_if(club.playWays.begin(), club.playWays.end(), [&floorId](const Json& f) {
            return idText(f.value("playWayId", Json())) == floorId;
        }));
        return ok();
    }
    if (path == "club.savePlayWay") {
        (*floor)["playWayName"] = body.value("playWayName", (*floor)["playWayName"]);
        (*floor)["notice"] = body.value("notice", (*floor)["notice"]);
        // The setting belongs to the club, not to the floor: a request without a boolean leaves it
        // as it was, and the stored value then decides below.
        if (body.contains("syncNotice") && body["syncNotice"].is_boolean()) club.syncNotice = body["syncNotice"];
        const bool sync = club.syncNotice.is_boolean() && club.syncNotice.get<bool>();
        Outcome o = ok();
        for (std::size_t index = 0; index < club.playWays.size(); ++index) {
            Json& each = club.playWays[index];
            // Without sync just the edited floor is announced. With it each floor takes over the
            // notice and gets its own push: editing one of three floors sends three, for indexes
            // 0, 1 and 2. The names stay each floor's own.
            if (&each != floor && !sync) continue;
            if (sync) each["notice"] = (*floor)["notice"];
            Json shown{{"clubId", club.clubId},
                       {"playWayId", each["playWayId"]},
                       {"playWayName", each["playWayName"]},
                       {"notice", each["notice"]}};
            const int at = static_cast<int>(index);
            o.subjects.push_back(
                {clubId, "playWay", PeerClubHost::subjectBody("playWay", "$set", at, at, Json{{"playWay", shown}})});
        }
        return o;
    }
    if (path == "club.deleteCustomConfig") {
        Json& configs = (*floor)["customConfigs"];
        const Json configId = body.value("configId", Json());
        // Removing a rule set that is not on the floor changes nothing and still answers ok.
        configs.erase(std::remove_if(configs.begin(), configs.end(),
                                     [&configId](const Json& c) { return c.value("configId", Json()) == configId; }),
                      configs.end());
        return ok();
    }
    // The floor exists, but the path is none of those above.
    return noRight();
}

PeerClubStore::Outcome PeerClubStore::deskPage(Club& club, const Json& body) const {
    const std::string floorId = idText(body.value("playWayId", Json()));
    for (const Json& floor : club.playWays) {
        if (idText(floor.value("playWayId", Json())) != floorId) continue;
        // Without `index` and `num` this is the first 20 desks, the same page that `info` sends
        // along; a client continues with index 19.
        return ok(
            Json{{"deskInfos", slice(floor.value("deskInfos", Json::array()), intOf(body.value("index", Json(-1)), -1),
                                     intOf(body.value("num", Json(20)), 20))}});
    }
    return failed(1, "楼层不存在");
}

PeerClubStore::Outcome PeerClubStore::useMonthCard(const std::string& guid, Club& club, const Json& body,
                                                   const Json& config) {
    // The president alone may do this; a vice president is refused.
    if (!isOwner(club, guid)) return noRight();
    // Only a card of the login's own, and each copy only once.
    for (const Json& card : cardsOf(guid, config)) {
        // Item and copy must both match, since several copies of one item differ only in
        // `userGoodsId`. Cards used before are already missing from `cardsOf`.
        if (card.value("itemId", Json()) != body.value("itemId", Json()) ||
            idText(card.value("userGoodsId", Json())) != idText(body.value("userGoodsId", Json())))
            continue;
        usedCards_.insert(idText(card.value("userGoodsId", Json())));
        // Replaces a card the club may still have; nothing of the old one is carried over.
        club.monthCard = card;
        return ok();
    }
    return failed(1, "月卡不可用");
}

// Null when the club has no such floor. The pointer leads into `playWays`, so adding or deleting a
// floor ends it.
Json* PeerClubStore::floorOf(Club& club, const std::string& playWayId) {
    for (Json& floor : club.playWays) {
        if (idText(floor.value("playWayId", Json())) == playWayId) return &floor;
    }
    return nullptr;
}

// Looks through every floor, since the caller knows a room's code but not where its desk stands.
// Null when there is none.
const Json* PeerClubStore::deskOf(const Club& club, const std::string& code) {
    for (const Json& floor : club.playWays) {
        const auto desks = floor.find("deskInfos");
        if (desks == floor.end() || !desks->is_array()) continue;
        for (const Json& desk : *desks)
            if (idText(desk.value("code", Json())) == code) return &desk;
    }
    return nullptr;
}

bool PeerClubStore::holds(const std::string& clubId) const {
    std::lock_guard lock(mutex_);
    return findClub(clubId) != nullptr;
}

PeerClubStore::Outcome PeerClubStore::banGame(Club& club, const Json& body) {
    const std::string code = idText(body.value("code", Json()));
    const Json on = body.value("switchState", Json());
    // A missing or non-boolean switch is refused instead of being read as false, which would lift
    // a ban by accident.
    if (!on.is_boolean()) return failed(1, "参数错误");
    auto it = std::find_if(club.members.begin(), club.members.end(),
                           [&code](const Member& m) { return std::to_string(m.code) == code; });
    if (it == club.members.end()) return failed(1, "成员不存在");
    // The club's managers always play.
    if (it->levels.count(kPresident) || it->levels.count(kVice)) return noRight();
    // Read by `deskOrder` and `seatRefusal`: a banned member stays in the club but can neither
    // open a desk nor take a seat.
    it->banned = on.get<bool>();
    Outcome o = ok();
    o.subjects.push_back(memberPush(club, *it, "$set"));
    return o;
}

// Rule sets are filed on their floor, so that desks can be opened with them.
PeerClubStore::Outcome PeerClubStore::ruleSet(Club& club, const std::string& path, const Json& body) {
    const Json sent = body.value("customConfig", Json());
    if (!sent.is_object() || !sent.value("config", Json()).is_object()) return failed(1, "参数错误");
    Json* floor = floorOf(club, idText(body.value("playWayId", Json())));
    if (!floor) return failed(1, "楼层不存在");
    Json rule = sent;
    // Club and floor ids are set from the store, whatever the client sent, so the rule set always
    // names the floor it is filed on.
    rule["clubId"] = club.clubId;
    rule["playWayId"] = (*floor)["playWayId"];
    Json& rules = (*floor)["customConfigs"];
    const bool create = path == "club.createCustomConfig";
    if (create) {
        // The counter gives the id and overwrites one the client may have sent.
        rule["configId"] = nextConfigId_++;
        rules.push_back(rule);
    } else {
        const std::string id = idText(sent.value("configId", Json()));
        auto held = std::find_if(rules.begin(), rules.end(),
                                 [&id](const Json& r) { return idText(r.value("configId", Json())) == id; });
        // The empty id is tested apart, because a filed rule set without a `configId` also reads
        // as empty text and would match.
        if (id.empty() || held == rules.end()) return failed(1, "规则不存在");
        // Keeps the stored form of the id: saving with "7" leaves a number 7 a number.
        rule["configId"] = (*held)["configId"];
        // Merges by top-level key: fields that were not sent keep their old values, while a sent
        // `config` replaces the old one whole. Reply and push then carry the merged rule set, not
        // merely what was sent.
        held->update(rule);
        rule = *held;
    }
    Outcome o = ok(Json{{"customConfig", rule}});
    o.subjects.push_back(
        {std::to_string(club.clubId), "customConfig",
         PeerClubHost::subjectBody("customConfig", create ? "$push" : "$set", -1, -1, Json{{"customConfig", rule}})});
    return o;
}

// First step of opening a desk: checks the wish and copies out what the room needs. The lock is
// released on return, so the club may change before `fileDesk` runs.
PeerClubStore::DeskOrder PeerClubStore::deskOrder(const std::string& guid, const Json& body) {
    std::lock_guard lock(mutex_);
    DeskOrder order;
    const Json in = body.is_object() ? body : Json::object();
    Club* club = findClub(in.value("clubId", Json()));
    const Member* me = club ? memberOf(*club, guid) : nullptr;
    Json* floor = club ? floorOf(*club, idText(in.value("playWayId", Json()))) : nullptr;
    const Json* rule = nullptr;
    if (floor) {
        const std::string id = idText(in.value("configId", Json()));
        for (const Json& r : (*floor)["customConfigs"])
            if (!id.empty() && idText(r.value("configId", Json())) == id) rule = &r;
    }
    // Each test relies on the ones before it: `me` and `club` may be read for the ban and the card
    // only once they are known not to be null. The first failing test gives the message.
    if (!club) {
        order.refusal = failed(1, "竞技馆不存在");
    } else if (!me) {
        order.refusal = failed(1, "您不是该竞技馆成员");
    } else if (me->banned) {
        order.refusal = failed(1, "您被禁止参加竞技馆牌局");
    } else if (club->operationMode == 2 && !club->monthCard.is_object()) {
        order.refusal = failed(1, "月卡已过期");
    } else if (!floor) {
        order.refusal = failed(1, "楼层不存在");
    } else if (!rule) {
        order.refusal = failed(1, "规则不存在");
    } else {
        order.roomBody = Json{{"config", rule->value("config", Json::object())}};
        // These ids are how `fileDesk` finds the club and the floor again; no pointers are handed
        // out, as they might not outlive the lock.
        order.clubInfo = Json{{"clubId", club->clubId}, {"clubName", club->name}, {"playWayId", (*floor)["playWayId"]}};
        order.configId = (*rule)["configId"];
        order.ruleName = idText(rule->value("customConfigName", Json("")));
    }
    return order;
}

// Writes the players, the round and the status and leaves the desk's other fields alone, so it
// serves a new desk as well as a refresh.
void PeerClubStore::showRoom(Json& desk, const Json& room) {
    constexpr int kPlayingState = 2;  // a round is in play
    constexpr int kSeatedOnline = 1, kSeatedOffline = 2, kSeatedPlaying = 3;
    const bool playing = room.value("playingState", Json(0)) == Json(kPlayingState);
    const Json seats = room.value("seats", Json::array());
    Json players = Json::array();
    for (const Json& p : room.value("players", Json::array())) {
        // Offline comes before playing: a player who drops out during a round shows as offline.
        const int status = p.value("isOffline", false) ? kSeatedOffline : playing ? kSeatedPlaying : kSeatedOnline;
        Json player{{"guid", p.value("guid", Json())},
                    {"nickName", p.value("nickname", Json(""))},
                    {"avatar", ""},
                    {"status", status}};
        // The desk draws each player at the seat the room gave them, counted from 0.
        const auto at = std::find(seats.begin(), seats.end(), player["guid"]);
        // With seats ["a", "b"] player "b" gets seat 1. A player who is not among the seats gets
        // no `seat` key at all.
        if (at != seats.end()) player["seat"] = static_cast<int>(at - seats.begin());
        players.push_back(std::move(player));
    }
    desk["deskPlayers"] = players;
    desk["round"] = room.value("round", Json(0));
    desk["status"] = playing ? 1 : 0;
}

// Second step after `deskOrder`: puts the finished room on its floor as a desk and announces it.
PeerClubStore::Outcome PeerClubStore::fileDesk(const DeskOrder& order, const Json& room) {
    std::lock_guard lock(mutex_);
    Club* club = findClub(order.clubInfo.value("clubId", Json()));
    Json* floor = club ? floorOf(*club, idText(order.clubInfo.value("playWayId", Json()))) : nullptr;
    // The club or the floor went while the room was made.
    if (!floor || !room.is_object()) return failed(1, "楼层不存在");
    const Json config = room.value("config", Json::object());
    const std::string code = idText(room.value("code", Json()));
    // The rule set's id and name come from the order, so the desk keeps what it was opened with
    // even if the rule set has been changed since.
    Json desk{{"clubId", club->clubId},
              {"playWayId", (*floor)["playWayId"]},
              {"code", code},
              {"configId", order.configId},
              {"customConfigName", order.ruleName},
              // The rule name a waiting desk shows: the rule set it was opened with.
              {"configName", order.ruleName},
              {"game", config.value("game", Json("phz"))},
              {"maxPlayers", config.value("maxPlayers", Json(0))},
              {"totalRound", config.value("totalRound", Json(0))}};
    showRoom(desk, room);
    Json& desks = (*floor)["deskInfos"];
    desks.push_back(desk);
    // Marks the desk as having a room behind it, which is how `roomDesks` tells it from the empty
    // desks a club starts with.
    club->roomDesks.insert(code);
    Outcome o = ok(Json{{"room", room}});
    // The index is that of the desk just appended: with four desks now on the floor it is 3.
    o.subjects.push_back({std::to_string(club->clubId), "deskInfo",
                          PeerClubHost::subjectBody("deskInfo", "$push", static_cast<int>(desks.size()) - 1, -1,
                                                    Json{{"deskInfo", desk}})});
    return o;
}

// The codes to look up rooms for before calling `refreshDesks`. An unknown club or floor gives an
// empty list.
std::vector<std::string> PeerClubStore::roomDesks(const std::string& clubId, const std::string& playWayId) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    const Club* club = findClub(clubId);
    if (!club) return out;
    for (const Json& floor : club->playWays) {
        if (idText(floor.value("playWayId", Json())) != playWayId) continue;
        for (const Json& desk : floor.value("deskInfos", Json::array())) {
            const std::string code = idText(desk.value("code", Json()));
            if (club->roomDesks.count(code)) out.push_back(code);
        }
    }
    return out;
}

// `rooms` maps a desk's code to its room now, or to null when the room is gone. Desks whose code
// is not in the map stay untouched.
PeerClubStore::Outcome PeerClubStore::refreshDesks(const std::string& clubId, const std::string& playWayId,
                                                   const std::map<std::string, Json>& rooms) {
    std::lock_guard lock(mutex_);
    Outcome o = ok();
    Club* club = findClub(Json(clubId));
    Json* floor = club ? floorOf(*club, playWayId) : nullptr;
    if (!floor) return o;
    Json& desks = (*floor)["deskInfos"];
    for (const auto& [code, room] : rooms) {
        auto it = std::find_if(desks.begin(), desks.end(),
                               [&code](const Json& d) { return idText(d.value("code", Json())) == code; });
        if (it == desks.end()) continue;
        // Taken before the erase, and valid for the list as the earlier pushes leave it: if the
        // first two desks both go in order, each is pulled at index 0. The pushes must therefore
        // be applied in sequence.
        const int index = static_cast<int>(it - desks.begin());
        if (room.is_null()) {
            // Copied because the push still needs the desk after the erase.
            const Json gone = *it;
            desks.erase(it);
            club->roomDesks.erase(code);
            o.subjects.push_back({clubId, "deskInfo",
                                  PeerClubHost::subjectBody("deskInfo", "$pull", -1, index, Json{{"deskInfo", gone}})});
            continue;
        }
        // Kept to compare with: a room that looks the same as last time causes no push, so
        // frequent refreshes stay silent.
        const Json before = *it;
        showRoom(*it, room);
        if (*it != before)
            o.subjects.push_back(
                {clubId, "deskInfo",
                 PeerClubHost::subjectBody("deskInfo", "$set", index, index, Json{{"deskInfo", *it}})});
    }
    return o;
}

// 0 means the player may sit down. A missing or unknown club counts as not being a member, so a
// club room whose club has gone takes no one.
int PeerClubStore::seatRefusal(const Json& clubInfo, const std::string& guid) const {
    constexpr int kNotMember = 1137;
    constexpr int kBanned = 1138;
    std::lock_guard lock(mutex_);
    const Club* club = findClub(idText(clubInfo.is_object() ? clubInfo.value("clubId", Json()) : Json()));
    const Member* m = club ? memberOf(*club, guid) : nullptr;
    if (!m) return kNotMember;
    return m->banned ? kBanned : 0;
}

// Invites a member into the room the asker is in, which the caller passes along. The room must
// belong to the club named in the request.
PeerClubStore::Outcome PeerClubStore::invite(const std::string& guid, const Json& body, const Json& room) {
    std::lock_guard lock(mutex_);
    Club* club = findClub(body.value("clubId", Json()));
    if (!club || !memberOf(*club, guid)) return failed(1, "您不是该竞技馆成员");
    const Json roomClub = room.is_object() ? room.value("clubInfo", Json()) : Json();
    if (!roomClub.is_object() || idText(roomClub.value("clubId", Json())) != std::to_string(club->clubId))
        return failed(1, "您不在该竞技馆的房间里");
    const std::string ucode = idText(body.value("ucode", Json()));
    const auto invitee = std::find_if(club->members.begin(), club->members.end(),
                                      [&ucode](const Member& m) { return std::to_string(m.code) == ucode; });
    if (invitee == club->members.end()) return failed(1, "该玩家不是竞技馆成员");
    if (invitee->guid == guid) return failed(1, "不能邀请自己");
    std::string nickName;
    // The name comes from the room's player list and stays empty when the asker is not in it.
    for (const Json& p : room.value("players", Json::array()))
        if (idText(p.value("guid", Json())) == guid) nickName = idText(p.value("nickname", Json("")));
    const std::string code = idText(room.value("code", Json()));
    // May be null when no desk with this code is filed; the push then goes out with an empty rule
    // name.
    const Json* desk = deskOf(*club, code);
    const Json config = room.value("config", Json::object());
    const Json push{{"userInfo", {{"avatar", ""}, {"nickName", nickName}}},
                    {"roomInfo",
                     {{"code", code},
                      {"game", config.value("game", Json("phz"))},
                      {"ruleName", desk ? desk->value("customConfigName", Json("")) : Json("")},
                      {"round", config.value("totalRound", Json(0))},
                      {"paymentType", config.value("paymentType", Json(0))},
                      {"costs", Json::array()}}},
                    {"clubInfo", {{"clubName", club->name}, {"clubId", club->clubId}}}};
    // One entry for each pair of inviter and invited code, such as "g1/1002"; a repeated
    // invitation overwrites the time.
    inviteTimes_[guid + "/" + ucode] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Outcome o = ok();
    // Goes to the invited login alone; the club's subjects hear nothing of it.
    o.users.push_back({invitee->guid, "club.pushInviteGame", push});
    return o;
}

}  // namespace peer
