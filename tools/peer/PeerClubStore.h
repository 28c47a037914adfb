#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace peer {

// The peer's clubs, shared by every login: clubs with their members, roles, floors, rule sets,
// desks and join requests, each login's month cards and phone codes. The acting user is always
// the stream's login; rights follow from that user's role in the club, never from the body:
// admins (owner, vice-presidents) for floors, rule sets, requests and kicks; the owner for roles,
// the name and dismissal; members for the club's data, for opening desks and for seats at them,
// unless banned from the club's games. Every method may be called from any thread.
//
// The scenario's "club" record may give: {"users": {"<guid>": code}, "setting": {...},
//   "proxy": {isProxy, wxCustomer}, "monthCards": [card] (the first login's, by guid in
//   "cardsOf": {"<guid>": [card]}), "floorDesks": desks on a new club's first floor,
//   "listWithoutBriefsOnce": true, "verifyCodes": [the phone codes issued first, as text],
//   "records": {"<recordId>": record}, "clubs": [seeded club], "clubTabs": [{name, templateIds}]
//   (else "privateTabs"), "templates",
//   "rankFigures": {"<clubId>": {"<guid>" (or "$login"): {gameCount, bigWinner, score, cost}}}: a
//   member's figures of one day, "partnerTabs": the tabs every partner gets, "rankToken": "" (every
//   reply carries ""), "none" (no token) or "renewOnNextPage" (each next page under a new token)}.
// A seeded club: {clubId, clubName, operationMode, monthCard (its "expiresInSeconds" counts from
//   the seed), members: [{guid, code, nickName,
//   avatar, levels, online, offlineTime, joinTime, mark, banGame, parentPartner (a guid),
//   referenceId, referenceNickName}], playWays: [floor with customConfigs and deskInfos], joinAsks,
//   trends: [{_id, content, time, code}] newest first, trendCount: further made-up rows}. A
//   member whose guid is "$login" stands for every login: each one that asks becomes a member
//   with that member's levels (the demo world's own player). The seed is taken once, from the
//   first request whose configuration holds it.
class PeerClubStore {
public:
    using Json = nlohmann::json;

    struct SubjectPush {
        std::string clubId;
        std::string subject;
        Json body;
    };
    struct UserPush {
        std::string guid;
        std::string path;
        Json body;
    };
    struct Outcome {
        int status = 0;
        Json body = Json::object();
        std::vector<SubjectPush> subjects;
        std::vector<UserPush> users;
    };

    static bool handles(const std::string& path);
    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& config);
    // Whether the user is a member of that club (subscriptions and the room host ask).
    bool isMember(const std::string& clubId, const std::string& guid) const;
    // The club's record the way a desk's room carries it, or null.
    Json clubInfoOf(const std::string& clubId, const std::string& playWayId) const;
    // Whether the store holds that club: its rule sets are then filed here.
    bool holds(const std::string& clubId) const;

    // Opening a desk: what its room is made of once the login may open one with that rule set
    // on that floor (`refusal` holds the answer otherwise, and `roomBody` stays null).
    struct DeskOrder {
        Outcome refusal;
        Json roomBody;  // a "room.create" body: the rule set's configuration
        Json clubInfo;  // {clubId, clubName, playWayId}, carried by the room
        Json configId;
        std::string ruleName;
    };
    DeskOrder deskOrder(const std::string& guid, const Json& body);
    // Files the room opened for a desk on its floor, with the desk's push.
    Outcome fileDesk(const DeskOrder& order, const Json& room);
    // The codes of the floor's desks that stand for rooms.
    std::vector<std::string> roomDesks(const std::string& clubId, const std::string& playWayId) const;
    // Shows each of those desks as its room is now (null: the room closed, and the desk leaves
    // the floor), with a push for each desk that changed.
    Outcome refreshDesks(const std::string& clubId, const std::string& playWayId,
                         const std::map<std::string, Json>& rooms);
    // 0 when the login may sit at a desk of that club, else the room status that refuses it:
    // 1137 for a player outside the club, 1138 for one banned from its games.
    int seatRefusal(const Json& clubInfo, const std::string& guid) const;
    // The login invites a member (`ucode`) into the club's room it sits in (`room`, as the login
    // sees it): the invitation pushed to that member.
    Outcome invite(const std::string& guid, const Json& body, const Json& room);

private:
    struct Member {
        std::string guid;
        long long code = 0;
        std::set<int> levels;  // 1 vice-president, 2 president, 4 partner
        Json time;
        bool banned = false;  // may not play at the club's desks
        std::string nickName;
        std::string avatar;
        bool online = false;
        long long offlineTime = 0;  // ms; 0: not recorded
        long long joinTime = 0;     // ms
        std::string mark;
        std::string partnerGuid;  // the partner whose group the member is in
        long long referenceId = 0;
        std::string referenceNickName;
    };
    struct Club {
        long long clubId = 0;
        std::string name;
        int operationMode = 1;
        Json monthCard;
        std::vector<Member> members;
        Json playWays = Json::array();
        Json joinAsks = Json::array();
        std::set<std::string> roomDesks;  // codes of desks that stand for rooms
        std::vector<Member> everyLogin;   // seeded members that each login becomes
        Json syncNotice;                  // whether a saved notice goes to every floor; none until set
    };

    // Seeds the scenario's clubs once, and makes the login a member of the seeded clubs that
    // stand for every login.
    void seed(const std::string& guid, const Json& config);
    static Club seededClub(const Json& record, const Json& config);
    static Json createConfigs(const Json& config);
    Outcome handle(const std::string& guid, const std::string& path, const Json& body, const Json& config);
    Outcome create(const std::string& guid, const Json& body, const Json& config);
    Outcome joinClub(const std::string& guid, const Json& body, const Json& config);
    Outcome approve(const std::string& guid, Club& club, const Json& body, const Json& config);
    Outcome memberRole(const std::string& guid, Club& club, const std::string& path, const Json& body);
    Outcome floors(const std::string& guid, Club& club, const std::string& path, const Json& body);
    Outcome deskPage(Club& club, const Json& body) const;
    Outcome useMonthCard(const std::string& guid, Club& club, const Json& body, const Json& config);
    Outcome ruleSet(Club& club, const std::string& path, const Json& body);
    Outcome banGame(Club& club, const Json& body);
    Outcome friends(const Club& club, const std::string& guid, const Json& body, const Json& config);
    // --- members as the member screens see them (PeerClubMembers.cpp) ---
    // A seeded member's facts beyond its guid, code and levels.
    static void readMemberFacts(Member& member, const Json& record);
    static Json memberRow(const Club& club, const Member& member, const std::string& asker = "");
    static SubjectPush memberPush(const Club& club, const Member& member, const char* method);
    static SubjectPush privilegePush(const Club& club, const Member& member, int level, const char* method);
    static Outcome memberList(const Club& club, const Json& body, const std::string& asker);
    static Outcome changeMark(Club& club, const Json& body);
    static Outcome changePartner(Club& club, const Json& body);
    static Outcome selectPartners(const Club& club, const Json& body, const std::string& asker);
    static Outcome inviteByCode(const Club& club, const Json& body);
    static Member* memberWithCode(Club& club, const Json& code);
    // --- the ranking and the partner statistics (PeerClubRanks.cpp) ---
    // Each member's record as the lists show it, with its partner flag and group:
    // [{row, partner, partnerGuid}].
    static Json rankMembers(const Club& club, const std::string& asker);
    static Outcome partnerTabs(const Club& club, const std::string& asker, const Json& config);
    static Outcome memberRanks(const Club& club, const Json& body, const std::string& asker, const Json& config);
    static Outcome partnerRanks(const Club& club, const Json& body, const std::string& asker, const Json& config);
    static Json* floorOf(Club& club, const std::string& playWayId);
    static const Json* deskOf(const Club& club, const std::string& code);
    // A desk's fields that follow its room: the seated players, the round and whether it plays.
    static void showRoom(Json& desk, const Json& room);

    // --- the club info pages (PeerClubInfo.cpp) ---
    static bool isInfoPath(const std::string& path);
    Outcome infoRequest(const std::string& guid, Club& club, const std::string& path, const Json& body,
                        const Json& config);
    Outcome dismissClub(const std::string& guid, const Club& club, const Json& body);
    std::string issueVerifyCode(const Json& config);
    // The club's activity log, newest first, made from the scenario on first use.
    Json& trendsOf(const Club& club, const Json& config);

    static long long codeOf(const std::string& guid, const Json& config);
    Club* findClub(const Json& clubId);
    const Club* findClub(const std::string& clubId) const;
    static const Member* memberOf(const Club& club, const std::string& guid);
    static bool isAdmin(const Club& club, const std::string& guid);
    static bool isOwner(const Club& club, const std::string& guid);
    Json brief(const Club& club, const std::string& guid) const;
    Json info(const Club& club, const std::string& guid, const Json& config) const;
    Json cardsOf(const std::string& guid, const Json& config) const;
    std::vector<std::string> adminsOf(const Club& club) const;

    mutable std::mutex mutex_;
    std::map<std::string, long long> inviteTimes_;  // "<inviter guid>/<invitee code>" -> ms
    std::map<std::string, int> friendTokens_;       // "<guid>/<friend type>" -> the list's generation
    std::map<long long, Club> clubs_;
    std::map<std::string, std::string> verifyCodes_;  // guid -> the code last issued, as issued
    std::set<std::string> usedCards_;                 // userGoodsId of cards already equipped
    std::set<std::string> listedWithoutBriefs_;       // logins that had their one answer without briefs
    bool seeded_ = false;
    long long nextClubId_ = 1000001;
    long long nextFloorId_ = 1;
    long long nextDesk_ = 300001;
    long long nextConfigId_ = 5001;
    int nextVerifyCode_ = 482913;
    std::size_t scenarioCodesIssued_ = 0;  // of the scenario's "verifyCodes"
    std::map<long long, Json> trends_;     // clubId -> the log, newest first
    long long nextTrendId_ = 1;
};

}  // namespace peer
