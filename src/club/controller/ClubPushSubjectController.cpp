/*
 * Keeps a map from each open subject to its club, and turns incoming pushes into changes of the
 * club, member and join-request records. Opening and closing go through sendSwitch, and the map
 * tells a later open whether an old club must be switched off first. Pushes take a separate path
 * that does not consult the map: processPushSubject checks the envelope and picks a handler by
 * dataFieldName, and the handler checks the ids it needs before acting on the method. Server
 * indexes become one-based positions on the way in, so the handlers deal with positions alone.
 */
#include "club/controller/ClubPushSubjectController.h"

#include <stdexcept>

#include "club/config/ClubConsts.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/views/ClubViewKit.h"
#include "common/controller/LoginController.h"
#include "core/Global.h"
#include "core/message/GrpcDefines.h"
#include "engine/core/Director.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "ClubPushSubjectController";
namespace METHOD = clubConsts::PUSH_SUBJECT::METHOD;

// A zero-based server index as a one-based client position; none for -1 or a value that
// is no index at all.
std::optional<int> positionOf(const Json& index) {
    const auto value = Record::toInt64(index);
    // The upper bound keeps the cast and the added 1 within int. Index 0 gives position 1 and
    // index 4 gives 5, while -1 and 1000001 both give none.
    if (!value || *value < 0 || *value > 1'000'000) return std::nullopt;
    return static_cast<int>(*value) + 1;
}

// A record field that must be an object for the push to mean anything.
const Json* objectField(const Json& record, const char* key) {
    // A missing field and a field of another type both come back as nullptr, so callers need one
    // test. The pointer leads into the record passed in and is valid only as long as that record
    // is.
    const Json* value = Record::find(record, key);
    return value && value->is_object() ? value : nullptr;
}

bool hasId(const Json& record, const char* key) {
    return Record::toText(Record::field(record, key)).has_value();
}

}  // namespace

// Built once, on the first call, so the returned reference stays valid. These are the SBJ names
// used to open and close subjects; incoming pushes are matched by the DFN names instead.
const std::vector<std::string>& ClubPushSubjectController::CLUB_SBJS() {
    namespace S = clubConsts::SUBJETS;
    static const std::vector<std::string> list = {S::DEKS_INFO.SBJ,     S::CLUB_BRIEF.SBJ, S::PLAY_WAY.SBJ,
                                                  S::CUSTOM_CONFIG.SBJ, S::JOIN_ASK.SBJ,   S::PRIVILEGE.SBJ,
                                                  S::MEMBER.SBJ};
    return list;
}

void ClubPushSubjectController::sendSwitch(const Json& clubId, const std::string& subject, bool on,
                                           std::function<void()> onSuccess, bool noMask, Done failed) {
    const Json body{{"clubId", clubId}, {"subject", subject}, {"appId", ClubMessage::CLUB_APP_ID}, {"switchState", on}};
    clubCreateSimpleGrpcRequest(
        GrpcDefines::club_switchSubscribe, body,
        [onSuccess = std::move(onSuccess)](const Json&) {
            if (onSuccess) onSuccess();
        },
        noMask, std::move(failed));
}

void ClubPushSubjectController::openClubSubscribes(const Json& request, Done done, Done failed) {
    // A request without a club or a subject array is dropped here, and neither callback runs.
    if (!request.is_object() || !request.contains("clubId") || !request.value("subjects", Json()).is_array()) return;
    std::vector<std::string> names;
    for (const Json& s : request["subjects"]) {
        if (s.is_string()) names.push_back(s.get<std::string>());
    }
    // Closing erases the map entry at once, without waiting for the server. The opens below then
    // find no entry and send a single switch-on each, instead of waiting for a switch-off to be
    // answered. A name listed twice still takes the longer route the second time, because its
    // first open has put the entry back.
    for (const std::string& name : names) closeClubSubscribe(Json{{"subject", name}});
    // Only the count of successful answers matters; they may come in any order.
    auto answered = std::make_shared<std::size_t>(0);
    // The counter and this flag are shared by the callbacks of all the subjects, which outlive
    // this call. With seven subjects and one refusal the counter stops at 6, so `done` stays
    // silent, and the flag lets `failed` run a single time even if more refusals follow.
    auto refused = std::make_shared<bool>(false);
    const std::size_t total = names.size();
    Done onRefusal = [refused, failed] {
        if (*refused) return;
        *refused = true;
        if (failed) failed();
    };
    for (const std::string& name : names) {
        openClubSubscribe(
            Json{{"clubId", request["clubId"]}, {"subject", name}},
            [answered, total, done] {
                // Testing for equality after the increment makes `done` run on the last success
                // alone: with seven names, on the seventh.
                if (++*answered == total && done) done();
            },
            onRefusal);
    }
}

void ClubPushSubjectController::openClubSubscribe(const Json& request, Done done, Done failed) {
    if (!request.is_object() || !request.contains("clubId") || !request.value("subject", Json()).is_string()) return;
    const Json clubId = request["clubId"];
    const std::string subject = request["subject"].get<std::string>();
    const auto open = subjects_.find(subject);
    if (open == subjects_.end()) {
        // The entry is written before the server answers, so subjectClub names the club at once
        // and a close that follows directly finds something to switch off.
        subjects_[subject] = clubId;
        sendSwitch(clubId, subject, true, std::move(done), false, std::move(failed));
        return;
    }
    const Json before = open->second;
    // An open subject is switched off for its old club before it is switched on for the new one.
    // Moving from club 12 to club 30 sends off with 12, and only after that succeeds stores 30 and
    // sends on with 30. If the first request is refused, the map still names 12 and `failed` runs.
    // Asking for the club that is already open goes through the same two requests.
    sendSwitch(
        before, subject, false,
        [this, clubId, subject, done = std::move(done), failed] {
            subjects_[subject] = clubId;
            sendSwitch(clubId, subject, true, done, false, failed);
        },
        false, failed);
}

void ClubPushSubjectController::closeClubSubscribes(const Json& request) {
    if (!request.is_object() || !request.value("subjects", Json()).is_array()) return;
    // Entries that are not text are passed on too; closeClubSubscribe ignores them.
    for (const Json& s : request["subjects"]) closeClubSubscribe(Json{{"subject", s}});
}

void ClubPushSubjectController::closeClubSubscribe(const Json& request) {
    if (!request.is_object() || !request.value("subject", Json()).is_string()) return;
    const std::string subject = request["subject"].get<std::string>();
    const auto open = subjects_.find(subject);
    if (open == subjects_.end()) return;
    // The club id is copied because erasing the entry destroys the value the iterator refers to.
    // Erasing before sending means a second close finds nothing and sends no request.
    const Json clubId = open->second;
    subjects_.erase(open);
    sendSwitch(clubId, subject, false, {}, true);
}

void ClubPushSubjectController::closeAllSubscribes() {
    // One request closes everything on the server, so the map is emptied in one go rather than
    // subject by subject.
    subjects_.clear();
    clubCreateSimpleGrpcRequest(GrpcDefines::club_closeMQ, Json{{"appId", ClubMessage::CLUB_APP_ID}}, {}, true);
}

Json ClubPushSubjectController::subjectClub(const std::string& subject) const {
    const auto it = subjects_.find(subject);
    return it == subjects_.end() ? Json() : it->second;
}

std::optional<ClubPushSubjectController::Push> ClubPushSubjectController::readPush(const Json& push) {
    if (!push.is_object() || !push.contains("method") || !push["method"].is_string()) return std::nullopt;
    // An absent index counts as -1 and so becomes no position. Such a push is still accepted, and
    // each handler decides whether it can do without positions.
    return Push{push["method"].get<std::string>(), positionOf(push.value("nowIndex", Json(-1))),
                positionOf(push.value("beforeIndex", Json(-1)))};
}

void ClubPushSubjectController::processPushSubject(const Json& push) {
    const auto p = readPush(push);
    const Json* data = objectField(push, "data");
    if (!p || !data || !push.contains("dataFieldName") || !push["dataFieldName"].is_string()) {
        printLog(kTag, "==>> processPushSubject: malformed push ignored");
        return;
    }
    const std::string subject = push["dataFieldName"].get<std::string>();
    // For the first four subjects the record carries its own clubId, so the handler gets just that
    // record.
    const auto entry = [&](const char* key) -> const Json* { return objectField(*data, key); };
    namespace S = clubConsts::SUBJETS;
    if (subject == S::DEKS_INFO.DFN) {
        if (const Json* desk = entry("deskInfo")) pushDeskInfo(*p, *desk);
    } else if (subject == S::PLAY_WAY.DFN) {
        if (const Json* floor = entry("playWay")) pushPlayWay(*p, *floor);
    } else if (subject == S::CUSTOM_CONFIG.DFN) {
        if (const Json* config = entry("customConfig")) pushCustomConfig(*p, *config);
    } else if (subject == S::CLUB_BRIEF.DFN) {
        if (const Json* brief = entry("clubBrief")) pushClubBrief(*p, *brief);
    } else if (subject == S::PRIVILEGE.DFN) {
        // Here clubId stands beside the record in `data`, as it does for members and join
        // requests, so the handler gets the whole object and picks out the record itself.
        pushPrivilege(*p, *data);
    } else if (subject == S::MEMBER.DFN) {
        pushMember(*p, *data);
    } else if (subject == S::JOIN_ASK.DFN) {
        pushJoinAsk(*p, *data);
    } else {
        printLog(kTag, "==>> processPushSubject: unknown subject %s ignored", subject.c_str());
    }
}

void ClubPushSubjectController::pushDeskInfo(const Push& p, const Json& desk) {
    if (!hasId(desk, "clubId") || !hasId(desk, "playWayId") || !hasId(desk, "code")) return;
    ClubManager& clubs = ClubManager::getInstance();
    const Json& clubId = desk["clubId"];
    const Json& playWayId = desk["playWayId"];
    if (p.method == METHOD::ADD) {
        printLog(kTag, "==>> add desk");
        clubs.addDeskInfo(clubId, playWayId, desk, p.now);
    } else if (p.method == METHOD::DELETE) {
        printLog(kTag, "==>> delete desk");
        clubs.deleteDeskInfo(clubId, playWayId, desk["code"]);
    } else if (p.method == METHOD::UPDATE) {
        printLog(kTag, "==>> update desk");
        // An update has to say where the desk was and where it is now, or it is dropped. Equal
        // positions change the desk in place. Server indexes 2 now and 4 before become positions 3
        // and 5, and the desk is swapped between them.
        if (!p.now || !p.before) return;
        if (*p.now == *p.before) {
            clubs.updateDeskInfo(clubId, playWayId, desk);
        } else {
            clubs.swapDeskInfo(clubId, playWayId, *p.now, *p.before, desk);
        }
    }
}

void ClubPushSubjectController::pushPlayWay(const Push& p, const Json& floor) {
    if (!hasId(floor, "clubId") || !hasId(floor, "playWayId")) return;
    ClubManager& clubs = ClubManager::getInstance();
    if (p.method == METHOD::ADD) {
        clubs.addPlayWay(floor["clubId"], floor, p.now);
    } else if (p.method == METHOD::DELETE) {
        clubs.deletePlayWay(floor["clubId"], floor["playWayId"]);
    } else if (p.method == METHOD::UPDATE && p.now && p.before) {
        if (*p.now == *p.before) {
            clubs.updatePlayWay(floor["clubId"], floor["playWayId"], floor);
        } else {
            // A floor update that changes position is only logged; the floor records stay as they
            // are.
            printLog(kTag, "==>> __pushPlayWay Warning!!! Why swap???");
        }
    }
}

void ClubPushSubjectController::pushCustomConfig(const Push& p, const Json& config) {
    if (!hasId(config, "clubId") || !hasId(config, "playWayId") || !hasId(config, "configId")) return;
    ClubManager& clubs = ClubManager::getInstance();
    if (p.method == METHOD::ADD) {
        clubs.addCustomConfig(config["clubId"], config["playWayId"], config, p.now);
    } else if (p.method == METHOD::DELETE) {
        clubs.deleteCustomConfig(config["clubId"], config["playWayId"], config["configId"]);
    } else if (p.method == METHOD::UPDATE) {
        // Positions play no part in this update: the rule set is found by its ids.
        clubs.updateCustomConfig(config["clubId"], config["playWayId"], config);
    }
}

void ClubPushSubjectController::pushClubBrief(const Push& p, const Json& brief) {
    if (!hasId(brief, "clubId")) return;
    ClubManager& clubs = ClubManager::getInstance();
    if (p.method == METHOD::ADD) {
        clubs.addClub(brief, p.now);
    } else if (p.method == METHOD::DELETE) {
        clubs.deleteClub(brief["clubId"]);
    } else if (p.method == METHOD::UPDATE) {
        // The optionals themselves are compared, so an update without any index counts as unmoved
        // and is applied, unlike a floor or desk update. Position 2 against none counts as a move
        // and is only logged.
        if (p.now == p.before) {
            clubs.updateClubList(Json::array({brief}));
        } else {
            printLog(kTag, "==>> __pushClubBrief Warning!!! Why swap???");
        }
    }
}

void ClubPushSubjectController::pushPrivilege(const Push& p, const Json& data) {
    const Json* privilege = objectField(data, "privilege");
    if (!privilege || !hasId(data, "clubId") || !hasId(data, "guid") || !privilege->contains("level")) return;
    const Json& clubId = data["clubId"];
    // The id is compared as text. A change to the player's own privilege goes to the club records
    // as well as the member cache; anyone else's goes to the member cache alone.
    const bool mine = Record::asId(data["guid"]) == LoginController::getInstance().getCurUserID();
    ClubManager& clubs = ClubManager::getInstance();
    ClubMemberManager& members = ClubMemberManager::getInstance();
    if (p.method == METHOD::ADD) {
        if (mine) clubs.addPrivilege(clubId, *privilege);
        members.addPrivilege(clubId, data["guid"], *privilege);
    } else if (p.method == METHOD::DELETE) {
        if (mine) clubs.deletePrivilege(clubId, *privilege);
        members.deletePrivilege(clubId, data["guid"], *privilege);
    } else if (p.method == METHOD::UPDATE) {
        if (mine) clubs.updatePrivilege(clubId, *privilege);
        members.updatePrivilege(clubId, data["guid"], *privilege);
    }
}

void ClubPushSubjectController::pushMember(const Push& p, const Json& data) {
    const Json* member = objectField(data, "member");
    // The club id is read from `data` but the guid from the member inside it, so both levels are
    // checked before either is used.
    if (!member || !hasId(data, "clubId") || !hasId(*member, "guid")) return;
    ClubMemberManager& members = ClubMemberManager::getInstance();
    const Json& clubId = data["clubId"];
    if (p.method == METHOD::ADD) {
        members.addMember(clubId, *member, p.now);
    } else if (p.method == METHOD::DELETE) {
        members.deleteMember(clubId, (*member)["guid"]);
    } else if (p.method == METHOD::UPDATE && p.now && p.before) {
        if (*p.now == *p.before) {
            members.updateMember(clubId, *member);
        } else {
            members.swapMember(clubId, *p.now, *p.before, *member);
        }
    }
}

void ClubPushSubjectController::pushJoinAsk(const Push& p, const Json& data) {
    const Json* request = objectField(data, "joinAsk");
    // A join request is identified by its code within the club, not by a guid.
    if (!request || !hasId(data, "clubId") || !hasId(*request, "code")) return;
    ClubApproveManager& approves = ClubApproveManager::getInstance();
    const Json& clubId = data["clubId"];
    if (p.method == METHOD::ADD) {
        approves.addJoinAsk(clubId, *request, p.now);
    } else if (p.method == METHOD::DELETE) {
        approves.deleteJoinAsk(clubId, *request);
    } else if (p.method == METHOD::UPDATE && p.now && p.before) {
        // Follows the same rule as desks and members: equal positions update in place, different
        // ones swap, and a missing position drops the update.
        if (*p.now == *p.before) {
            approves.updateJoinAsk(clubId, *request);
        } else {
            approves.swapJoinAsk(clubId, *p.now, *p.before, *request);
        }
    }
}
