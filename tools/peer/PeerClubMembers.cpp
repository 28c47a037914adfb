// The club's members as the member screens see them: the rows of the member list with their
// search, remarks, partner groups, the partner candidates and invitations by user code, and
// the pushes that keep every screen of the club in step.
#include <algorithm>
#include <chrono>

#include "peer/PeerClubHost.h"
#include "peer/PeerClubReplies.h"
#include "peer/PeerClubStore.h"

namespace peer {

namespace {

using Json = PeerClubStore::Json;
using Outcome = PeerClubStore::Outcome;
using club_replies::idText;
using club_replies::matches;
using club_replies::ok;
using club_replies::page;

// A member holds a set of these levels side by side, so one member can be vice president and
// partner at once. The numbers are compared whole, not combined as bits.
constexpr int kVice = 1;
constexpr int kPresident = 2;
constexpr int kPartner = 4;
// A remark longer than the client's box could hold is refused, so that a client cannot grow
// the store without bound.
constexpr std::size_t kMaxMarkBytes = 80;

// Only a whole number counts. Text such as "12", a fraction or a missing value gives 0, so a
// caller cannot tell these from a real 0.
long long numberOf(const Json& v) {
    return v.is_number_integer() ? v.get<long long>() : 0;
}

// Every refusal in these methods carries code 1; only the message tells the cases apart.
Outcome failed(const std::string& msg) {
    return club_replies::failed(1, msg);
}

const char* titleOf(int level) {
    switch (level) {
        case kVice:
            return "管理员";
        case kPresident:
            return "馆长";
        case kPartner:
            return "合伙人";
        default:
            return "成员";
    }
}

}  // namespace

// Each field set here is overwritten even when the record lacks its key: a missing number becomes
// 0 and a missing banGame false. The member's guid, code, levels and online flag are not touched.
void PeerClubStore::readMemberFacts(Member& member, const Json& record) {
    member.offlineTime = numberOf(record.value("offlineTime", Json()));
    // A fixed world cannot name a time minutes ago: "offlineSecondsAgo" counts from the seed.
    if (const long long ago = numberOf(record.value("offlineSecondsAgo", Json())); ago > 0) {
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // A positive "offlineSecondsAgo" wins over an "offlineTime" given beside it: 90 puts the
        // time 90000 ms before now. Zero or less leaves the value read above.
        member.offlineTime = now - ago * 1000;
    }
    member.joinTime = numberOf(record.value("joinTime", Json()));
    member.mark = idText(record.value("mark", Json()));
    member.banned = record.value("banGame", false) == true;
    member.partnerGuid = idText(record.value("parentPartner", Json()));
    member.referenceId = numberOf(record.value("referenceId", Json()));
    member.referenceNickName = idText(record.value("referenceNickName", Json()));
}

// Builds the one row shape shared by the member list, the partner candidates, the member pushes
// and the input of the ranks, so a key added or renamed here shows up in all of them.
Json PeerClubStore::memberRow(const Club& club, const Member& member, const std::string& asker) {
    Json privileges = Json::array();
    // A member keeps a single time, so every privilege in the row carries the same one.
    for (int level : member.levels)
        privileges.push_back(Json{{"title", titleOf(level)}, {"level", level}, {"time", member.time}});
    // Online and offlineTime are decided by the same test, so they cannot contradict each other: a
    // stored offlineTime is sent as 0 while the member is online or is the one asking.
    Json row{{"guid", member.guid},
             {"clubId", club.clubId},
             {"code", member.code},
             {"nickName", member.nickName},
             {"avatar", member.avatar},
             // The asking login is online: it is asking.
             {"online", member.online || member.guid == asker},
             {"offlineTime", member.online || member.guid == asker ? 0 : member.offlineTime},
             {"joinTime", member.joinTime},
             {"privileges", privileges},
             {"banGame", member.banned},
             {"mark", member.mark},
             {"referenceId", member.referenceId},
             {"referenceNickName", member.referenceNickName}};
    // A group whose partner has left is no group.
    if (const Member* partner = memberOf(club, member.partnerGuid); partner && !member.partnerGuid.empty())
        row["parentPartner"] = Json{{"guid", partner->guid}, {"nickName", partner->nickName}, {"code", partner->code}};
    return row;
}

// For "$set" the push carries the member's position in club.members, so the third member is sent
// as 2; any other method sends -1. The position is found by guid, so `member` may be a copy, but
// for "$set" the club must still hold that guid.
PeerClubStore::SubjectPush PeerClubStore::memberPush(const Club& club, const Member& member, const char* method) {
    int at = -1;
    for (std::size_t i = 0; i < club.members.size(); ++i)
        if (club.members[i].guid == member.guid) at = static_cast<int>(i);
    // The conversion to std::string makes this compare the text; two plain char pointers would be
    // compared by address.
    const bool update = std::string(method) == "$set";
    return {std::to_string(club.clubId), "member",
            PeerClubHost::subjectBody("member", method, update ? at : -1, update ? at : -1,
                                      Json{{"clubId", club.clubId}, {"member", memberRow(club, member)}})};
}

// The level is passed in and not looked up in the member's levels, so the push can describe a
// level whether or not the member holds it at that moment.
PeerClubStore::SubjectPush PeerClubStore::privilegePush(const Club& club, const Member& member, int level,
                                                        const char* method) {
    const Json privilege{{"title", titleOf(level)}, {"level", level}, {"time", member.time}};
    return {std::to_string(club.clubId), "privilege",
            PeerClubHost::subjectBody("privilege", method, -1, -1,
                                      Json{{"clubId", club.clubId}, {"guid", member.guid}, {"privilege", privilege}})};
}

// Compares the code as text with the decimal form of each member's code and returns the first
// match, or null. The pointer goes into club.members, so it must not be kept across adding or
// removing members.
PeerClubStore::Member* PeerClubStore::memberWithCode(Club& club, const Json& code) {
    const std::string wanted = idText(code);
    auto it = std::find_if(club.members.begin(), club.members.end(),
                           [&wanted](const Member& m) { return std::to_string(m.code) == wanted; });
    return it == club.members.end() ? nullptr : &*it;
}

// Rows keep the order of club.members. Both searches have to pass, and the page is cut after them,
// so paging counts only the members that were found.
Outcome PeerClubStore::memberList(const Club& club, const Json& body, const std::string& asker) {
    Json rows = Json::array();
    for (const Member& m : club.members) {
        if (!matches(body, "code", "nickName", m.code, m.nickName)) continue;
        // The second search runs over the member's reference fields, with its own pair of keys in
        // the request.
        if (!matches(body, "referenceId", "referenceNickName", m.referenceId, m.referenceNickName)) continue;
        rows.push_back(memberRow(club, m, asker));
    }
    return ok(Json{{"members", page(rows, body)}});
}

// All checks come before the write, so a refused request leaves the member as it was and sends no
// push.
Outcome PeerClubStore::changeMark(Club& club, const Json& body) {
    Member* member = memberWithCode(club, body.value("code", Json()));
    if (!member) return failed("成员不存在");
    // A request without "mark" counts as an empty remark and so clears the old one.
    const Json mark = body.value("mark", Json(""));
    if (!mark.is_string()) return failed("参数错误");
    // The limit counts bytes, not characters. A Chinese character commonly takes three bytes in
    // UTF-8, so 26 of them (78 bytes) fit and 27 (81 bytes) are refused.
    if (mark.get<std::string>().size() > kMaxMarkBytes) return failed("备注过长");
    member->mark = mark.get<std::string>();
    Outcome o = ok();
    // Built after the write, because the push copies the member's row as it stands now.
    o.subjects.push_back(memberPush(club, *member, "$set"));
    return o;
}

// "partnerId" is the partner's user code, while the member stores the partner's guid, so the code
// is looked up before anything is written.
Outcome PeerClubStore::changePartner(Club& club, const Json& body) {
    Member* member = memberWithCode(club, body.value("code", Json()));
    if (!member) return failed("成员不存在");
    const Json partnerId = body.value("partnerId", Json());
    // Only an explicit 0 takes the member out of a group; a missing or textual partnerId is
    // refused and does not count as leaving.
    if (!partnerId.is_number_integer()) return failed("参数错误");
    if (partnerId.get<long long>() == 0) {
        member->partnerGuid.clear();
    } else {
        const Member* partner = memberWithCode(club, partnerId);
        if (!partner || !partner->levels.count(kPartner)) return failed("该玩家不是合伙人");
        if (partner->guid == member->guid) return failed("不能加入自己的分组");
        member->partnerGuid = partner->guid;
    }
    Outcome o = ok();
    o.subjects.push_back(memberPush(club, *member, "$set"));
    return o;
}

// The member named by "code" is left out of the candidates, in line with changePartner, which
// refuses a member as their own partner.
Outcome PeerClubStore::selectPartners(const Club& club, const Json& body, const std::string& asker) {
    const std::string code = idText(body.value("code", Json()));
    Json rows = Json::array();
    for (const Member& m : club.members)
        if (m.levels.count(kPartner) && std::to_string(m.code) != code) rows.push_back(memberRow(club, m, asker));
    return ok(Json{{"selectPartners", page(rows, body)}});
}

// Only checks the code: the club is const, so nobody is added and no push is sent. Any positive
// code that no member has is accepted.
Outcome PeerClubStore::inviteByCode(const Club& club, const Json& body) {
    const Json code = body.value("code", Json());
    if (!code.is_number_integer() || code.get<long long>() <= 0) return failed("玩家不存在");
    for (const Member& m : club.members)
        if (m.code == code.get<long long>()) return failed("该玩家已是成员");
    return ok();
}

}  // namespace peer
