#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Json.h"

// One loaded member of a club: the server's member record with the member's privileges, ban
// flag, remark and partner. Every change dispatches UPDATE_MEMBER {clubId, member} once,
// after the change; a change that changes nothing dispatches nothing. Built only through
// `create`, held by ClubMemberManager. Main thread only.
class ClubMember : public std::enable_shared_from_this<ClubMember> {
public:
    static std::shared_ptr<ClubMember> create(const Json& clubId, Json record);

    ClubMember(const ClubMember&) = delete;
    ClubMember& operator=(const ClubMember&) = delete;

    int64_t ref() const { return ref_; }
    const Json& root() const { return root_; }
    const Json& clubId() const { return clubId_; }
    Json get(const std::string& key) const;
    // `guid` and `code` as text ("" when absent).
    std::string guid() const;
    std::string code() const;

    void updateRoot(const Json& record);
    void updateRootWithKV(const std::string& key, const Json& value);
    void setAdmin(const Json& time);
    void cancelAdmin();
    void setPartner(const Json& time);
    void cancelPartner();
    void addPrivilege(const Json& privilege);
    void deletePrivilege(const Json& privilege);
    void updatePrivilege(const Json& privilege);
    void updateBanGame() { updateRootWithKV("banGame", true); }
    void updateUnbanGame() { updateRootWithKV("banGame", false); }
    void updateMark(const std::string& mark) { updateRootWithKV("mark", mark); }

    // Fill `clubId` and `code` from the member and forward to the member controller.
    void sendBanOrUnBanGame(const Json& request);
    void sendChangeMemberMark(const Json& request);
    void sendSwitchVicePresident(const Json& request);
    void sendSetOrUnSetPartner(const Json& request);
    void sendChangePartner(const Json& request, const std::shared_ptr<ClubMember>& partner);

    bool isOwner() const;
    bool isAdmin() const;
    bool isPartner() const;
    bool isMember() const;
    bool isSelf() const;
    bool isGroupMember() const;

private:
    ClubMember(Json clubId, Json record) : clubId_(std::move(clubId)), root_(std::move(record)) {}
    bool hasLevel(int level) const;
    int levelIndex(const Json& level) const;
    void changed();
    Json withIds(const Json& request) const;

    Json clubId_;
    Json root_;
    int64_t ref_ = 0;
};
