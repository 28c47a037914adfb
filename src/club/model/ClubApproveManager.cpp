/*
 * Finds a club's entry through ClubManager, changes its request list and then announces the change
 * through EventUtils. List changes go through enabledEntry, while reads, the hint and the enabling
 * itself use getJoins and work on a disabled entry too. Adding requests also raises the hint,
 * whose own event follows the list events. cleanJoinAsks and setJoinsEnabled change the entry
 * without an event.
 */
#include "club/model/ClubApproveManager.h"

#include <stdexcept>

#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "record/Record.h"

// The map subscript creates a default, disabled entry on the first call for a held club, so even a
// read can add one. The pointer stays valid while entries of other clubs are added, because
// std::map does not move its elements; reset ends it.
ClubApproveManager::Joins* ClubApproveManager::getJoins(const Json& clubId) {
    const auto club = ClubManager::getInstance().findClub(clubId);
    return club ? &entries_[club->clubId()] : nullptr;
}

ClubApproveManager::Joins* ClubApproveManager::enabledEntry(const Json& clubId) {
    Joins* joins = getJoins(clubId);
    return joins && joins->enabled ? joins : nullptr;
}

// The entry stays in place but is disabled again and its hint unset, so list changes are dropped
// until setJoinsEnabled turns it back on.
void ClubApproveManager::cleanJoinAsks(const Json& clubId) {
    if (Joins* joins = getJoins(clubId)) *joins = Joins{};
}

void ClubApproveManager::setJoinsEnabled(const Json& clubId, bool flag) {
    if (Joins* joins = getJoins(clubId)) joins->enabled = flag;
}

Json ClubApproveManager::getJoinsList(const Json& clubId) {
    Joins* joins = getJoins(clubId);
    return joins ? joins->list : Json::array();
}

bool ClubApproveManager::hasJoinAsk(const Json& clubId, const Json& code) {
    Joins* joins = getJoins(clubId);
    if (!joins || code.is_null()) return false;
    const std::string wanted = Record::asId(code);
    for (const Json& request : joins->list) {
        if (Record::id(request, "code") == wanted) return true;
    }
    return false;
}

// An explicit hint wins over the list: with three requests held, a hint of false gives false,
// while an unset hint gives true.
bool ClubApproveManager::getJoinsHint(const Json& clubId) {
    Joins* joins = getJoins(clubId);
    if (!joins) return false;
    return joins->hint.value_or(!joins->list.empty());
}

Json ClubApproveManager::joinsRecord(const Joins& joins) {
    Json record{{"enabled", joins.enabled}, {"list", joins.list}};
    // The key is left out while the hint is unset, so a listener can tell that from false.
    if (joins.hint) record["hint"] = *joins.hint;
    return record;
}

void ClubApproveManager::setJoinsHint(const Json& clubId, bool flag) {
    Joins* joins = getJoins(clubId);
    if (!joins) return;
    joins->hint = flag;
    EventUtils::dispatchEvent(clubEventConfig::UPDATE_JOIN_ASK_HINT,
                              Json{{"clubId", clubId}, {"joins", joinsRecord(*joins)}});
}

void ClubApproveManager::dispatchPair(const char* name, const Json& data) {
    EventUtils::dispatchEvent(name, data);
    EventUtils::dispatchEvent(clubEventConfig::CHANGE_JOIN_ASK_LIST, data);
}

void ClubApproveManager::addJoinAsk(const Json& clubId, const Json& request, std::optional<int> index) {
    Joins* joins = enabledEntry(clubId);
    // The empty-code check must come before request["code"]: the request is const, and a const
    // lookup needs the key to exist.
    if (!joins || Record::id(request, "code").empty() || hasJoinAsk(clubId, request["code"])) return;
    Json& list = joins->list;
    const int count = static_cast<int>(list.size());
    // With three requests held, index 1 inserts at the front, 4 appends and 5 is refused.
    if (index && (*index < 1 || *index > count + 1)) return;
    list.insert(list.begin() + (index ? *index - 1 : count), request);
    dispatchPair(clubEventConfig::ADD_JOIN_ASK, Json{{"clubId", clubId}, {"joinAsk", request}});
    // Looks the entry up again by id, so nothing here depends on the pointer after the listeners
    // have run.
    setJoinsHint(clubId, true);
}

void ClubApproveManager::addJoinAsks(const Json& clubId, const Json& requests) {
    Joins* joins = enabledEntry(clubId);
    if (!joins || !requests.is_array() || requests.empty()) return;
    for (const Json& request : requests) joins->list.push_back(request);
    dispatchPair(clubEventConfig::ADD_JOIN_ASK_LIST, Json{{"clubId", clubId}, {"joinAsks", requests}});
    setJoinsHint(clubId, true);
}

void ClubApproveManager::deleteJoinAsk(const Json& clubId, const Json& request) {
    Joins* joins = enabledEntry(clubId);
    const std::string code = Record::id(request, "code");
    if (!joins || code.empty()) return;
    Json removed = Json::array();
    Json kept = Json::array();
    // Splits the list in its order, taking out every request with this code; the event then
    // carries all of them in joinAsks.
    for (const Json& held : joins->list) (Record::id(held, "code") == code ? removed : kept).push_back(held);
    if (removed.empty()) return;
    joins->list = std::move(kept);
    dispatchPair(clubEventConfig::DELETE_JOIN_ASK,
                 Json{{"clubId", clubId}, {"joinAsk", request}, {"joinAsks", removed}});
}

void ClubApproveManager::updateJoinAsk(const Json& clubId, const Json& request) {
    Joins* joins = enabledEntry(clubId);
    const std::string code = Record::id(request, "code");
    if (!joins || code.empty()) return;
    for (Json& held : joins->list) {
        if (Record::id(held, "code") != code) continue;
        // Merges field by field: keys missing from the request keep their held value, and the
        // event carries the merged record.
        for (const auto& [key, value] : request.items()) held[key] = value;
        EventUtils::dispatchEvent(clubEventConfig::UPDATE_JOIN_ASK, Json{{"clubId", clubId}, {"joinAsk", held}});
    }
}

void ClubApproveManager::swapJoinAsk(const Json& clubId, int now, int before, const Json& request) {
    Joins* joins = enabledEntry(clubId);
    if (!joins || !request.is_object() || now < 1 || before < 1) return;
    Json& list = joins->list;
    const int n = static_cast<int>(list.size());
    const auto data = [&](const Json& joinAsk, int index) {
        return Json{{"clubId", clubId}, {"joinAsk", joinAsk}, {"index", index}};
    };
    if (now <= n && before <= n) {
        // A copy, because this slot is overwritten below. With A, B, C held, now 1, before 3 and
        // request C, the list becomes C, B, A.
        const Json displaced = list[now - 1];
        list[before - 1] = displaced;
        list[now - 1] = request;
        EventUtils::dispatchEvent(clubEventConfig::CHANGE_JOIN_ASK_LIST, data(request, now));
        EventUtils::dispatchEvent(clubEventConfig::CHANGE_JOIN_ASK_LIST, data(displaced, before));
    } else if (now <= n) {
        const Json replaced = list[now - 1];
        list[now - 1] = request;
        // The deletion goes out without the general list event, since the pair after it sends that
        // once for the whole replacement.
        EventUtils::dispatchEvent(clubEventConfig::DELETE_JOIN_ASK, data(replaced, now));
        dispatchPair(clubEventConfig::ADD_JOIN_ASK, data(request, now));
    } else if (before <= n && Record::id(list[before - 1], "code") == Record::id(request, "code")) {
        // Only the pushed request leaves: a list out of step with the server keeps the others.
        const Json removed = list[before - 1];
        list.erase(list.begin() + (before - 1));
        dispatchPair(clubEventConfig::DELETE_JOIN_ASK, data(removed, before));
    }
}
