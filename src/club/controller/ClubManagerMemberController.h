#pragma once

#include <functional>
#include <memory>

#include "core/Json.h"
#include "core/util/Service.h"

class ClubMember;

// Managing members: the member list page by page, join requests and invitations, remarks, the
// ban from playing, expulsion, roles and partners. Each success updates the member caches and
// records (which dispatch their club events) and raises the list events the member screens
// wait for. Every request carries `appId` 2 and goes through the club's standard request.
// Holds no state. One per director; main thread only.
class ClubManagerMemberController : public Service<ClubManagerMemberController> {
public:
    void sendGetMemberListWithFirst(const Json& request);
    void sendGetMemberListWithBackward(const Json& request);
    void sendApproveJoinClub(const Json& request);
    void sendInvite(const Json& request);
    // {clubId, code, context (optional)}: the context stays here and comes back in the list event.
    void sendKickMember(const Json& request);
    void sendBanOrUnBanGame(const Json& request, const std::shared_ptr<ClubMember>& member = nullptr);
    void sendChangeMemberMark(const Json& request, const std::shared_ptr<ClubMember>& member = nullptr);
    void sendSwitchVicePresident(const Json& request, const std::shared_ptr<ClubMember>& member = nullptr);
    void sendSetOrUnSetPartner(const Json& request, const std::shared_ptr<ClubMember>& member = nullptr);
    void sendChangePartner(const Json& request, const std::shared_ptr<ClubMember>& partner,
                           const std::shared_ptr<ClubMember>& member = nullptr);
    void getPartnerTabs(const Json& request, std::function<void(const Json& tabs)> callback);

private:
    void sendGetMemberList(const Json& clubId, int index, const Json& num, bool first);
    static void raiseMemberList(const Json& clubId, const Json& context = nullptr);
};
