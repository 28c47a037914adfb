#include "club/controller/ClubManagerMemberController.h"

#include <stdexcept>

#include "core/Global.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "ClubManagerMemberController";

}  // namespace

ClubManagerMemberController& ClubManagerMemberController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubManagerMemberController needs a director");
    return director->service<ClubManagerMemberController>();
}

void ClubManagerMemberController::sendBanOrUnBanGame(const Json& request, const std::shared_ptr<ClubMember>& member) {
    printLog(kTag, "==>> sendBanOrUnBanGame not yet handled");
}

void ClubManagerMemberController::sendChangeMemberMark(const Json& request, const std::shared_ptr<ClubMember>& member) {
    printLog(kTag, "==>> sendChangeMemberMark not yet handled");
}

void ClubManagerMemberController::sendSwitchVicePresident(const Json& request,
                                                          const std::shared_ptr<ClubMember>& member) {
    printLog(kTag, "==>> sendSwitchVicePresident not yet handled");
}

void ClubManagerMemberController::sendSetOrUnSetPartner(const Json& request,
                                                        const std::shared_ptr<ClubMember>& member) {
    printLog(kTag, "==>> sendSetOrUnSetPartner not yet handled");
}

void ClubManagerMemberController::sendChangePartner(const Json& request, const std::shared_ptr<ClubMember>& partner,
                                                    const std::shared_ptr<ClubMember>& member) {
    printLog(kTag, "==>> sendChangePartner not yet handled");
}
