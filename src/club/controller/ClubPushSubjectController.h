#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

// Opens and closes the player's push subjects of a club (each subject open for one club at
// a time) and applies the server's push-subject messages to the club records: the club list and each
// club's floors, rule sets, desks and privileges, the member cache and the join-request
// cache. It dispatches nothing itself; the record operations it calls raise the club events.
// A push that is malformed, names an unknown subject or method, or names records the client
// does not hold changes nothing. One per director; main thread only.
class ClubPushSubjectController : public Service<ClubPushSubjectController> {
public:
    using Done = std::function<void()>;

    // The seven subjects opened for a club, in order.
    static const std::vector<std::string>& CLUB_SBJS();

    // {clubId, subjects}: closes the listed subjects that are open, opens each for the club
    // and calls `done` once after every one of them was answered with success; `failed` once
    // at the first refusal.
    void openClubSubscribes(const Json& request, Done done = {}, Done failed = {});
    // {clubId, subject}: opens one subject (switching it from another club when open).
    void openClubSubscribe(const Json& request, Done done = {}, Done failed = {});
    void closeClubSubscribes(const Json& request);
    void closeClubSubscribe(const Json& request);
    void closeAllSubscribes();
    void cleanLocalSubjectsCache() { subjects_.clear(); }
    // The club a subject is open for, or null when it is closed.
    Json subjectClub(const std::string& subject) const;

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
    static void sendSwitch(const Json& clubId, const std::string& subject, bool on, std::function<void()> onSuccess,
                           bool noMask, Done failed = {});

    std::map<std::string, Json> subjects_;  // subject -> club id it is open for
};
