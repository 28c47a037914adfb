// The club info pages as the peer answers them: a desk looked up and closed by its number, the
// club's activity log paged from either end and filtered by player, and the club dismissed by
// the phone code last issued to its owner.
#include <algorithm>
#include <charconv>
#include <chrono>

#include "peer/PeerClubHost.h"
#include "peer/PeerClubReplies.h"
#include "peer/PeerClubStore.h"

namespace peer {

namespace {

using Json = PeerClubStore::Json;
using Outcome = PeerClubStore::Outcome;
using club_replies::failed;
using club_replies::idText;
using club_replies::ok;

constexpr int kNoRight = 1014;
constexpr int kTrendPage = 20;
// A page larger than this is cut: a client cannot make the peer copy the whole log at once.
constexpr int kMaxTrendPage = 100;

// A code or number given as digits (text) or as a whole number; nothing otherwise. Leading
// zeros do not count: the server compares numbers, so "012345" and 12345 are the same code.
std::optional<long long> numberOf(const Json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > 18 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long out = 0;
    std::from_chars(s.data(), s.data() + s.size(), out);
    return out;
}

// The rows of the log around the row `trendId`: before it (towards the newest) or after it.
Json trendPage(const Json& all, const Json& body) {
    const bool up = body.value("upOrDown", false) == true;
    const Json asked = body.value("num", Json(kTrendPage));
    const int num = std::clamp(asked.is_number_integer() ? asked.get<int>() : kTrendPage, 0, kMaxTrendPage);
    const std::optional<long long> code = body.contains("code") ? numberOf(body["code"]) : std::nullopt;
    if (body.contains("code") && !code) return Json::array();
    std::vector<const Json*> rows;
    for (const Json& t : all) {
        if (!code || numberOf(t.value("code", Json())) == code) rows.push_back(&t);
    }
    const std::string trendId = idText(body.value("trendId", Json()));
    auto at = std::find_if(rows.begin(), rows.end(),
                           [&trendId](const Json* t) { return idText(t->value("_id", Json())) == trendId; });
    std::size_t from = 0, to = 0;
    if (trendId.empty() || at == rows.end()) {
        to = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(num));
    } else if (up) {
        to = static_cast<std::size_t>(at - rows.begin());
        from = to > static_cast<std::size_t>(num) ? to - static_cast<std::size_t>(num) : 0;
    } else {
        from = static_cast<std::size_t>(at - rows.begin()) + 1;
        to = std::min(rows.size(), from + static_cast<std::size_t>(num));
    }
    Json out = Json::array();
    for (std::size_t i = from; i < to; ++i) {
        Json row = *rows[i];
        row.erase("code");
        out.push_back(std::move(row));
    }
    return out;
}

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string nickNameOf(const std::string& guid) {
    return "玩家" + (guid.size() > 4 ? guid.substr(guid.size() - 4) : guid);
}

}  // namespace

bool PeerClubStore::isInfoPath(const std::string& path) {
    return path == "club.getDeskInfo" || path == "club.dismissClubDesk" || path == "club.getClubTrends";
}

std::string PeerClubStore::issueVerifyCode(const Json& config) {
    // The scenario's codes first, in order, then the peer's own.
    const Json codes = config.value("verifyCodes", Json::array());
    if (codes.is_array() && scenarioCodesIssued_ < codes.size() && numberOf(codes[scenarioCodesIssued_]).has_value())
        return idText(codes[scenarioCodesIssued_++]);
    return std::to_string(nextVerifyCode_++);
}

PeerClubStore::Outcome PeerClubStore::dismissClub(const std::string& guid, const Club& club, const Json& body) {
    const auto issued = verifyCodes_.find(guid);
    const std::optional<long long> sent = numberOf(body.value("verifyCode", Json()));
    if (issued == verifyCodes_.end() || !sent || numberOf(Json(issued->second)) != sent) return failed(1, "验证码错误");
    verifyCodes_.erase(issued);
    const long long gone = club.clubId;
    clubs_.erase(gone);
    trends_.erase(gone);
    // Every member still watching the club is told that it is gone.
    Outcome o = ok();
    o.subjects.push_back(
        {std::to_string(gone), "clubBrief",
         PeerClubHost::subjectBody("clubBrief", "$pull", -1, -1, Json{{"clubBrief", {{"clubId", gone}}}})});
    return o;
}

Json& PeerClubStore::trendsOf(const Club& club, const Json& config) {
    auto it = trends_.find(club.clubId);
    if (it != trends_.end()) return it->second;
    // The log a seeded club starts with: its own rows, newest first, then "trendCount" rows
    // made up of its members joining, so that a long log can be paged through.
    Json rows = Json::array();
    for (const Json& seeded : config.value("clubs", Json::array())) {
        if (!seeded.is_object() || numberOf(seeded.value("clubId", Json())) != club.clubId) continue;
        for (const Json& t : seeded.value("trends", Json::array())) rows.push_back(t);
        const Json made = seeded.value("trendCount", Json(0));
        const int count = made.is_number_integer() ? made.get<int>() : 0;
        const long long newest = 1767225600000LL;  // 2026-01-01 08:00 in Shanghai
        for (int i = 0; i < std::clamp(count, 0, 100000); ++i) {
            const long long code = 70000000 + i % 50;
            rows.push_back(
                Json{{"_id", "t" + std::to_string(club.clubId) + "-" + std::to_string(i)},
                     {"content", "玩家" + std::to_string(code) + " 在一楼打完了第" + std::to_string(i + 1) + "局"},
                     {"time", newest - static_cast<long long>(i) * 600000},
                     {"code", code}});
        }
    }
    return trends_.emplace(club.clubId, std::move(rows)).first->second;
}

PeerClubStore::Outcome PeerClubStore::infoRequest(const std::string& guid, Club& club, const std::string& path,
                                                  const Json& body, const Json& config) {
    if (path == "club.getClubTrends") return ok(Json{{"trends", trendPage(trendsOf(club, config), body)}});
    if (!isAdmin(club, guid)) return {kNoRight, Json::object(), {}, {}};
    const std::string code = idText(body.value("code", Json()));
    for (Json& floor : club.playWays) {
        Json& desks = floor["deskInfos"];
        if (!desks.is_array()) continue;
        auto it = std::find_if(desks.begin(), desks.end(),
                               [&code](const Json& d) { return idText(d.value("code", Json())) == code; });
        if (it == desks.end()) continue;
        if (path == "club.getDeskInfo")
            return ok(
                Json{{"deskInfo", {{"code", it->value("code", Json())}, {"status", it->value("status", Json(0))}}}});
        const int index = static_cast<int>(it - desks.begin());
        const Json gone = *it;
        desks.erase(it);
        club.roomDesks.erase(code);
        trendsOf(club, config)
            .insert(trendsOf(club, config).begin(), Json{{"_id", "d" + std::to_string(nextTrendId_++)},
                                                         {"content", nickNameOf(guid) + " 解散了牌桌 " + code},
                                                         {"time", nowMs()},
                                                         {"code", codeOf(guid, config)}});
        Outcome o = ok();
        o.subjects.push_back({std::to_string(club.clubId), "deskInfo",
                              PeerClubHost::subjectBody("deskInfo", "$pull", -1, index, Json{{"deskInfo", gone}})});
        return o;
    }
    return failed(1, "牌桌不存在");
}

}  // namespace peer
