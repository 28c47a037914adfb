#pragma once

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

}  // namespace peer::club_replies
