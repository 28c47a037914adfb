/*
 * Sends the requests about a club's members and repeats each accepted change on the local records,
 * so that no list has to be loaded again. Member pages are gathered in ClubMemberManager, and
 * raiseMemberList then hands the whole held list to the views in one event. Requests about a
 * single member take the ClubMember record that the view shows and change it once the server has
 * agreed. Refused requests leave the local records as they were.
 */
#include "club/controller/ClubManagerMemberController.h"

#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/model/ClubMemberManager.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "engine/core/Director.h"
#include "record/Record.h"

namespace {

using G = GrpcDefines;

Json withAppId(const Json& request) {
    // The request is copied, so the caller's own stays without appId; a request that is no object
    // becomes one holding appId alone.
    Json body = request.is_object() ? request : Json::object();
    body["appId"] = ClubMessage::CLUB_APP_ID;
    return body;
}

Json clubRecord(const Json& clubId) {
    const auto club = ClubManager::getInstance().findClub(clubId);
    // Null stands for a club that is not held, so events built on this may carry a null club.
    return club ? club->root() : Json();
}

}  // namespace

// Sends every member held for the club, not just the page that came last, so a view can redraw
// from the event alone. The context key is left out when there is none.
void ClubManagerMemberController::raiseMemberList(const Json& clubId, const Json& context) {
    Json list = Json::array();
    for (const auto& m : ClubMemberManager::getInstance().getMemberList(clubId)) list.push_back(m->root());
    Json data{{"club", clubRecord(clubId)}, {"memberList", list}};
    if (!context.is_null()) data["context"] = context;
    EventUtils::dispatchEvent(clubEventConfig::GET_MEMBER_LIST, data);
}

void ClubManagerMemberController::sendGetMemberList(const Json& clubId, int index, const Json& num, bool first) {
    const Json body = withAppId(Json{{"clubId", clubId}, {"index", index}, {"num", num}});
    clubCreateSimpleGrpcRequest(G::club_getMemberList, body, [clubId, first](const Json& reply) {
        ClubMemberManager& members = ClubMemberManager::getInstance();
        // The old members are dropped only when the first page has arrived, so a refused reload
        // keeps the list on screen valid. Clearing must come before addMembers, or it would remove
        // the new page.
        if (first) {
            members.cleanMembersWithClubId(clubId);
            members.setEnabled(clubId, true);
        }
        const Json list = reply.value("members", Json::array());
        if (list.is_array()) members.addMembers(clubId, list);
        // Raised for an empty page as well, so a view that waits for more learns that the request
        // is over.
        raiseMemberList(clubId);
    });
}

void ClubManagerMemberController::sendGetMemberListWithFirst(const Json& request) {
    // Read as Json first, so a null or a text like "5" falls back to -1, the start of the list,
    // instead of throwing in the conversion to int.
    const Json index = request.value("index", Json(-1));
    sendGetMemberList(request.value("clubId", Json()), index.is_number_integer() ? index.get<int>() : -1,
                      request.value("num", Json(clubConsts::QUERY_NUM)), true);
}

void ClubManagerMemberController::sendGetMemberListWithBackward(const Json& request) {
    const Json clubId = request.value("clubId", Json());
    // Continues after the last member held: with 30 held the index sent is 29, with none it is -1.
    // The page is added to the list, as first is false.
    const int held = ClubMemberManager::getInstance().getMemberListCount(clubId);
    sendGetMemberList(clubId, held - 1, request.value("num", Json(clubConsts::QUERY_NUM)), false);
}

void ClubManagerMemberController::sendApproveJoinClub(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_approveJoinClub, withAppId(request), [request](const Json&) {
        const Json clubId = request.value("clubId", Json());
        ClubApproveManager& approve = ClubApproveManager::getInstance();
        // The ask is settled whether it was accepted or refused, so it leaves the list in both
        // cases. It is removed before the event, which carries the asks still open.
        approve.deleteJoinAsk(clubId, Json{{"code", request.value("code", Json())}});
        EventUtils::dispatchEvent(clubEventConfig::GET_JOIN_ASK_LIST,
                                  Json{{"club", clubRecord(clubId)}, {"joinAskList", approve.getJoinsList(clubId)}});
        if (Record::boolean(request, "agree")) {
            DisplayUtils::showToast("【加入成功】");
        } else {
            DisplayUtils::openAlert(ClubLocalize::format("【拒绝加入${clubAlias}】操作成功"));
        }
    });
}

void ClubManagerMemberController::sendInvite(const Json& request) {
    clubCreateSimpleGrpcRequest(G::club_invite, withAppId(request),
                                [](const Json&) { DisplayUtils::showToast("邀请成功"); });
}

void ClubManagerMemberController::sendKickMember(const Json& request) {
    Json body = withAppId(request);
    // The context belongs to the caller and is taken out before sending, so the server does not
    // get it. It comes back in the member list event once the member is removed.
    const Json context = body.value("context", Json());
    body.erase("context");
    clubCreateSimpleGrpcRequest(G::club_kickMember, body, [body, context](const Json&) {
        const Json clubId = body.value("clubId", Json());
        ClubMemberManager::getInstance().deleteMemberWithCode(clubId, body.value("code", Json()));
        clubClosePanel("ClubMemberInfoDetailsPanel");
        DisplayUtils::openAlert("【踢出成员】 操作成功");
        raiseMemberList(clubId, context);
    });
}

void ClubManagerMemberController::sendBanOrUnBanGame(const Json& request, const std::shared_ptr<ClubMember>& member) {
    clubCreateSimpleGrpcRequest(G::club_banOrUnBanGame, withAppId(request), [request, member](const Json&) {
        // Holding the shared pointer keeps the record alive until the answer. Without a member the
        // request is still sent, and just the local update is skipped.
        if (!member) return;
        if (Record::boolean(request, "switchState")) {
            member->updateBanGame();
        } else {
            member->updateUnbanGame();
        }
    });
}

void ClubManagerMemberController::sendChangeMemberMark(const Json& request, const std::shared_ptr<ClubMember>& member) {
    clubCreateSimpleGrpcRequest(G::club_changeMemberMark, withAppId(request), [request, member](const Json&) {
        // A mark that is no text is stored as an empty one. The panel closes even when no member
        // was given.
        const Json mark = request.value("mark", Json(""));
        if (member) member->updateMark(mark.is_string() ? mark.get<std::string>() : "");
        clubClosePanel("ClubMemberInfoModifyMarkPanel");
    });
}

void ClubManagerMemberController::sendSwitchVicePresident(const Json& request,
                                                          const std::shared_ptr<ClubMember>& member) {
    clubCreateSimpleGrpcRequest(G::club_switchVicePresident, withAppId(request), [request, member](const Json& reply) {
        if (!member) return;
        if (Record::boolean(request, "switchState")) {
            // The time comes from the server's answer and not from the local clock; it is null if
            // the answer has none. Cancelling needs no time.
            member->setAdmin(reply.value("time", Json()));
        } else {
            member->cancelAdmin();
        }
    });
}

void ClubManagerMemberController::sendSetOrUnSetPartner(const Json& request,
                                                        const std::shared_ptr<ClubMember>& member) {
    clubCreateSimpleGrpcRequest(G::club_setOrUnSetPartner, withAppId(request), [request, member](const Json& reply) {
        if (!member) return;
        if (Record::boolean(request, "switchState")) {
            member->setPartner(reply.value("time", Json()));
        } else {
            member->cancelPartner();
        }
    });
}

void ClubManagerMemberController::sendChangePartner(const Json& request, const std::shared_ptr<ClubMember>& partner,
                                                    const std::shared_ptr<ClubMember>& member) {
    clubCreateSimpleGrpcRequest(G::club_changePartner, withAppId(request), [request, partner, member](const Json&) {
        // A partnerId of 0, or none at all, means that the member is taken out of his group, and
        // parentPartner becomes null even if a partner was passed. With an id such as 7 the given
        // partner's record is stored instead, or null if there is no such object.
        const bool none = request.value("partnerId", Json(0)) == Json(0);
        if (member) member->updateRootWithKV("parentPartner", none || !partner ? Json() : partner->root());
        DisplayUtils::showToast("【操作成功】");
        clubClosePanel("ClubMemberInfoGroupPanel");
    });
}

void ClubManagerMemberController::getPartnerTabs(const Json& request, std::function<void(const Json&)> callback) {
    // Of the request only clubId is sent on. The callback gets an empty array when the answer has
    // no tabs, so it need not test for a missing field.
    clubCreateSimpleGrpcRequest(G::club_getPartnerTabs, withAppId(Json{{"clubId", request.value("clubId", Json())}}),
                                [callback](const Json& reply) {
                                    if (callback) callback(reply.value("partnerTabs", Json::array()));
                                });
}
