#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

class ClubMember;

// The loaded members of each club: a list in the server's order and an index by `guid`,
// which always hold the same members. An entry exists only for a club that ClubManager
// holds; it starts empty and disabled, and until a first page enables it every change is
// ignored. Positions are one-based. One per director; main thread only.
class ClubMemberManager : public Service<ClubMemberManager> {
public:
    struct Members {
        bool enabled = false;
        std::vector<std::shared_ptr<ClubMember>> list;
        std::map<std::string, std::shared_ptr<ClubMember>> byGuid;
    };

    void reset() { entries_.clear(); }

    Members* getMembersWithClubId(const Json& clubId);
    void cleanMembersWithClubId(const Json& clubId);
    void setEnabled(const Json& clubId, bool flag);
    std::vector<std::shared_ptr<ClubMember>> getMemberList(const Json& clubId);
    int getMemberListCount(const Json& clubId);
    std::shared_ptr<ClubMember> getMemberWithGuid(const Json& clubId, const Json& guid);
    std::shared_ptr<ClubMember> getMemberWithCode(const Json& clubId, const Json& code);

    void addMember(const Json& clubId, const Json& record, std::optional<int> index = std::nullopt);
    void addMembers(const Json& clubId, const Json& records);
    void deleteMember(const Json& clubId, const Json& guid);
    void deleteMemberWithCode(const Json& clubId, const Json& code);
    void updateMember(const Json& clubId, const Json& record);
    void updateMemberWithKV(const Json& clubId, const Json& guid, const std::string& key, const Json& value);
    // The server moved the member of `record` from position `before` to `now`.
    void swapMember(const Json& clubId, int now, int before, const Json& record);
    void addPrivilege(const Json& clubId, const Json& guid, const Json& privilege);
    void deletePrivilege(const Json& clubId, const Json& guid, const Json& privilege);
    void updatePrivilege(const Json& clubId, const Json& guid, const Json& privilege);

private:
    // The enabled entry of a held club, or nullptr.
    Members* enabledEntry(const Json& clubId);
    static void reindex(Members& members);
    static void dispatch(const char* name, const Json& clubId, const std::shared_ptr<ClubMember>& member, int index);

    std::map<int64_t, Members> entries_;
};
