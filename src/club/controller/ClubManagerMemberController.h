#pragma once

#include <memory>

#include "core/Json.h"

class ClubMember;

// Managing members: the member operations a member record forwards.
// One per director; main thread only.
class ClubManagerMemberController {
public:
    static ClubManagerMemberController& getInstance();

    void sendBanOrUnBanGame(const Json& request, const std::shared_ptr<ClubMember>& member);
    void sendChangeMemberMark(const Json& request, const std::shared_ptr<ClubMember>& member);
    void sendSwitchVicePresident(const Json& request, const std::shared_ptr<ClubMember>& member);
    void sendSetOrUnSetPartner(const Json& request, const std::shared_ptr<ClubMember>& member);
    void sendChangePartner(const Json& request, const std::shared_ptr<ClubMember>& partner,
                           const std::shared_ptr<ClubMember>& member);
};
