#pragma once

#include <optional>

#include "core/Json.h"

// Applies the server's push-subject messages to the club records: the club list and each
// club's floors, rule sets, desks and privileges, the member cache and the join-request
// cache. It dispatches nothing itself; the record operations it calls raise the club events.
// A push that is malformed, names an unknown subject or method, or names records the client
// does not hold changes nothing. One per director; main thread only.
class ClubPushSubjectController {
public:
    static ClubPushSubjectController& getInstance();

    void processPushSubject(const Json& push);

private:
    struct Push {
        std::string method;
        std::optional<int> now;     // one-based client position, none for -1
        std::optional<int> before;  // one-based client position, none for -1
    };
    static std::optional<Push> readPush(const Json& push);

    void pushDeskInfo(const Push& p, const Json& desk);
    void pushPlayWay(const Push& p, const Json& floor);
    void pushCustomConfig(const Push& p, const Json& customConfig);
    void pushClubBrief(const Push& p, const Json& brief);
    void pushPrivilege(const Push& p, const Json& data);
    void pushMember(const Push& p, const Json& data);
    void pushJoinAsk(const Push& p, const Json& data);
};
