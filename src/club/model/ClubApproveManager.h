#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/Json.h"
#include "core/util/Service.h"

// The join requests of each club, keyed by the applicant's `code`, with the hint behind the
// red dot of the join-request entries. An entry exists only for a club that ClubManager
// holds; until the request list enables it every change is ignored. Positions are
// one-based. One per director; main thread only.
class ClubApproveManager : public Service<ClubApproveManager> {
public:
    struct Joins {
        bool enabled = false;
        Json list = Json::array();
        std::optional<bool> hint;
    };

    void reset() { entries_.clear(); }

    Joins* getJoins(const Json& clubId);
    void cleanJoinAsks(const Json& clubId);
    void setJoinsEnabled(const Json& clubId, bool flag);
    Json getJoinsList(const Json& clubId);
    bool hasJoinAsk(const Json& clubId, const Json& code);
    bool getJoinsHint(const Json& clubId);
    void setJoinsHint(const Json& clubId, bool flag);

    void addJoinAsk(const Json& clubId, const Json& request, std::optional<int> index = std::nullopt);
    void addJoinAsks(const Json& clubId, const Json& requests);
    void deleteJoinAsk(const Json& clubId, const Json& request);
    void updateJoinAsk(const Json& clubId, const Json& request);
    void swapJoinAsk(const Json& clubId, int now, int before, const Json& request);

private:
    Joins* enabledEntry(const Json& clubId);
    static Json joinsRecord(const Joins& joins);
    static void dispatchPair(const char* name, const Json& data);

    std::map<int64_t, Joins> entries_;
};
