// The players a member may invite into a club room: the club's other members, or the fellow
// players the scenario names, twenty to a page behind a list token. The demo's list is rebuilt
// once at the third page, so the client sees a new token replace its list; the time of each
// player's last invitation comes as a number or as text, as real servers send both.
#include <algorithm>
#include <chrono>

#include "peer/PeerClubReplies.h"
#include "peer/PeerClubStore.h"

namespace peer {

namespace {

using Json = PeerClubStore::Json;
using club_replies::idText;
using club_replies::ok;

constexpr int kHistory = 1;
constexpr int kOffline = 0;
constexpr int kOnline = 1;
constexpr int kGaming = 2;
constexpr int kMaxPage = 50;
// The page at which the demo list is rebuilt under a new token.
constexpr int kRebuildAt = 40;

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int intOf(const Json& v, int otherwise) {
    return v.is_number_integer() ? v.get<int>() : otherwise;
}

bool listed(const Json& codes, long long code) {
    if (!codes.is_array()) return false;
    return std::any_of(codes.begin(), codes.end(), [code](const Json& c) { return idText(c) == std::to_string(code); });
}

}  // namespace

PeerClubStore::Outcome PeerClubStore::friends(const Club& club, const std::string& guid, const Json& body,
                                              const Json& config) {
    const int type = intOf(body.value("friendType", Json(0)), 0);
    const Json scenario = config.value("friends", Json::object());
    const Json gaming = scenario.is_object() ? scenario.value("gamingCodes", Json::array()) : Json::array();
    Json rows = Json::array();
    if (type == kHistory) {
        const Json fellows = scenario.is_object() ? scenario.value("history", Json::array()) : Json::array();
        for (const Json& f : fellows.is_array() ? fellows : Json::array()) {
            if (!f.is_object()) continue;
            Json row{{"code", f.value("code", Json(0))},
                     {"nickName", f.value("nickName", Json(""))},
                     {"avatar", f.value("avatar", Json(""))},
                     {"state", f.value("state", Json(kOffline))}};
            if (f.contains("inviteSecondsAgo") && f["inviteSecondsAgo"].is_number())
                row["inviteTime"] = nowMs() - f["inviteSecondsAgo"].get<long long>() * 1000;
            rows.push_back(row);
        }
    } else {
        for (const Member& m : club.members) {
            if (m.guid == guid) continue;
            const int state = listed(gaming, m.code) ? kGaming : (m.online ? kOnline : kOffline);
            rows.push_back(Json{{"code", m.code}, {"nickName", m.nickName}, {"avatar", m.avatar}, {"state", state}});
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto sent = inviteTimes_.find(guid + "/" + idText(rows[i]["code"]));
        if (sent != inviteTimes_.end()) rows[i]["inviteTime"] = sent->second;
        // Every other row carries its time as decimal text.
        if (i % 2 == 1 && rows[i].contains("inviteTime")) rows[i]["inviteTime"] = idText(rows[i]["inviteTime"]);
    }
    int& generation = friendTokens_[guid + "/" + std::to_string(type)];
    if (generation == 0) generation = 1;
    const std::string held = idText(body.value("token", Json("")));
    const std::string first = "friends-" + std::to_string(type) + "-1";
    int from = std::max(intOf(body.value("index", Json(-1)), -1) + 1, 0);
    if (generation == 1 && held == first && from >= kRebuildAt) {
        generation = 2;
        from = 0;
    }
    const int num = std::clamp(intOf(body.value("num", Json(20)), 20), 0, kMaxPage);
    Json page = Json::array();
    for (int i = from; i < static_cast<int>(rows.size()) && i < from + num; ++i) page.push_back(rows[i]);
    return ok(Json{{"token", "friends-" + std::to_string(type) + "-" + std::to_string(generation)}, {"friends", page}});
}

}  // namespace peer
