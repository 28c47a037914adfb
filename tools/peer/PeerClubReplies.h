#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "peer/PeerClubStore.h"

namespace peer::club_replies {

// A user id or code as the club's records keep it: text, or a number the client sent as one.
inline std::string idText(const PeerClubStore::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return "";
}

inline PeerClubStore::Outcome ok(PeerClubStore::Json body = PeerClubStore::Json::object()) {
    body["result"] = 0;
    return {0, std::move(body), {}, {}};
}

// Refused in the reply's own result, the stream status staying 0: the screens show `msg`.
inline PeerClubStore::Outcome failed(int result, const std::string& msg) {
    return {0, PeerClubStore::Json{{"result", result}, {"msg", msg}}, {}, {}};
}

// The request's search text matches the member's code exactly or a part of the nickname.
inline bool matches(const PeerClubStore::Json& body, const char* codeKey, const char* nameKey, long long code,
                    const std::string& name) {
    const bool byCode = body.contains(codeKey), byName = body.contains(nameKey);
    if (!byCode && !byName) return true;
    const PeerClubStore::Json& asked = byCode ? body[codeKey] : PeerClubStore::Json();
    if (byCode && asked.is_number_integer() && asked.get<long long>() == code && code != 0) return true;
    const std::string wanted = idText(body.value(nameKey, PeerClubStore::Json()));
    return byName && !wanted.empty() && name.find(wanted) != std::string::npos;
}

// The rows of one page: `num` (at most five pages' worth) from the one after `index`.
inline PeerClubStore::Json page(const PeerClubStore::Json& rows, const PeerClubStore::Json& body, int pageSize = 20) {
    const PeerClubStore::Json index = body.value("index", PeerClubStore::Json(-1));
    const PeerClubStore::Json num = body.value("num", PeerClubStore::Json(pageSize));
    const int from = std::max(index.is_number_integer() ? index.get<int>() + 1 : 0, 0);
    const int count = std::clamp(num.is_number_integer() ? num.get<int>() : pageSize, 0, pageSize * 5);
    PeerClubStore::Json out = PeerClubStore::Json::array();
    for (int i = from; i < static_cast<int>(rows.size()) && i < from + count; ++i) out.push_back(rows[i]);
    return out;
}

}  // namespace peer::club_replies
