/*
 * Holds each club's members twice, in an ordered list and in a map by guid, and updates both as
 * records are added, moved and removed. Lookups resolve the club first and create its entry on
 * first use. Methods that add, edit, move or delete members go through `enabledEntry`, so
 * `setEnabled` has to come before them. Changes to the list are announced from here, while edits
 * inside a member are left to ClubMember, which sends its own event.
 */
#include "club/model/ClubMemberManager.h"

#include <stdexcept>

#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "engine/core/Director.h"
#include "record/Record.h"

ClubMemberManager::Members* ClubMemberManager::getMembersWithClubId(const Json& clubId) {
    const auto club = ClubManager::getInstance().findClub(clubId);
    // `operator[]` makes an empty, disabled entry for a held club that has none yet. The pointer
    // survives the adding of other clubs, since map nodes do not move, but not
    // `cleanMembersWithClubId` for this club or `reset`.
    return club ? &entries_[club->clubId()] : nullptr;
}

void ClubMemberManager::cleanMembersWithClubId(const Json& clubId) {
    // Goes straight to `entries_` without asking ClubManager, so a club that is no longer held can
    // still be cleaned. The enabled flag goes with the entry, and the next access starts disabled
    // again.
    if (const auto id = Record::toInt64(clubId)) entries_.erase(*id);
}

void ClubMemberManager::setEnabled(const Json& clubId, bool flag) {
    // Disabling keeps the loaded members, and the getters still return them; only the changing
    // methods stop.
    if (Members* entry = getMembersWithClubId(clubId)) entry->enabled = flag;
}

ClubMemberManager::Members* ClubMemberManager::enabledEntry(const Json& clubId) {
    Members* entry = getMembersWithClubId(clubId);
    return entry && entry->enabled ? entry : nullptr;
}

std::vector<std::shared_ptr<ClubMember>> ClubMemberManager::getMemberList(const Json& clubId) {
    Members* entry = getMembersWithClubId(clubId);
    // The caller gets its own vector, so it can iterate while the stored list changes, though the
    // members in it are shared.
    return entry ? entry->list : std::vector<std::shared_ptr<ClubMember>>{};
}

int ClubMemberManager::getMemberListCount(const Json& clubId) {
    Members* entry = getMembersWithClubId(clubId);
    return entry ? static_cast<int>(entry->list.size()) : 0;
}

std::shared_ptr<ClubMember> ClubMemberManager::getMemberWithGuid(const Json& clubId, const Json& guid) {
    Members* entry = getMembersWithClubId(clubId);
    if (!entry) return nullptr;
    const auto it = entry->byGuid.find(Record::asId(guid));
    return it == entry->byGuid.end() ? nullptr : it->second;
}

std::shared_ptr<ClubMember> ClubMemberManager::getMemberWithCode(const Json& clubId, const Json& code) {
    Members* entry = getMembersWithClubId(clubId);
    if (!entry) return nullptr;
    for (const auto& member : entry->list) {
        // Codes have no index, so this scans the list and returns the first match.
        if (member->code() == Record::asId(code)) return member;
    }
    return nullptr;
}

void ClubMemberManager::dispatch(const char* name, const Json& clubId, const std::shared_ptr<ClubMember>& member,
                                 int index) {
    // The event data carries only the member's number, so the pointer goes along beside it. For a
    // deleted member this matters, as the list and the map have already let go of it.
    ClubLiveRefs::dispatch(name, Json{{"clubId", clubId}, {"member", member->ref()}, {"index", index}}, {member});
}

void ClubMemberManager::reindex(Members& members) {
    members.byGuid.clear();
    // Should two list entries share a guid, the later one wins the key.
    for (const auto& member : members.list) members.byGuid[member->guid()] = member;
}

void ClubMemberManager::addMember(const Json& clubId, const Json& record, std::optional<int> index) {
    Members* entry = enabledEntry(clubId);
    if (!entry || !record.is_object() || !record.contains("guid")) return;
    const std::string guid = Record::asId(record["guid"]);
    const int count = static_cast<int>(entry->list.size());
    // Valid positions run from 1 to count + 1: with 3 members, 4 appends and 5 is refused. A guid
    // already in the list is refused too and its record is not merged; `updateMember` does that.
    if (entry->byGuid.contains(guid) || (index && (*index < 1 || *index > count + 1))) return;
    const int at = index ? *index : count + 1;
    auto member = ClubMember::create(clubId, record);
    entry->list.insert(entry->list.begin() + (at - 1), member);
    entry->byGuid[guid] = member;
    // List and map are both complete before the first event, so a listener that reads them back
    // finds the new member.
    dispatch(clubEventConfig::ADD_MEMBER, clubId, member, at);
    dispatch(clubEventConfig::CHANGE_MEMBER_LIST, clubId, member, at);
}

void ClubMemberManager::addMembers(const Json& clubId, const Json& records) {
    Members* entry = enabledEntry(clubId);
    if (!entry || !records.is_array()) return;
    Json added = Json::array();
    std::vector<std::shared_ptr<void>> pins;
    for (const Json& record : records) {
        if (!record.is_object() || !record.contains("guid")) continue;
        const std::string guid = Record::asId(record["guid"]);
        // Each accepted record is indexed at once, so this also drops a guid repeated within the
        // same batch.
        if (entry->byGuid.contains(guid)) continue;
        auto member = ClubMember::create(clubId, record);
        entry->list.push_back(member);
        entry->byGuid[guid] = member;
        added.push_back(member->ref());
        pins.push_back(member);
    }
    if (added.empty()) return;
    const Json data{{"clubId", clubId}, {"members", added}};
    // One pair of events covers the whole batch, with a `members` array of numbers in place of
    // `member` and `index`.
    ClubLiveRefs::dispatch(clubEventConfig::ADD_MEMBER_LIST, data, pins);
    ClubLiveRefs::dispatch(clubEventConfig::CHANGE_MEMBER_LIST, data, pins);
}

void ClubMemberManager::deleteMember(const Json& clubId, const Json& guid) {
    Members* entry = enabledEntry(clubId);
    if (!entry) return;
    const auto it = entry->byGuid.find(Record::asId(guid));
    if (it == entry->byGuid.end()) return;
    // A copy of the pointer, not a reference into the map: it must outlive the erase below and
    // still serve the events.
    const auto member = it->second;
    entry->byGuid.erase(it);
    const auto pos = std::find(entry->list.begin(), entry->list.end(), member);
    // Taken before the erase, because listeners are told the place the member had: the third
    // member reports 3.
    const int at = static_cast<int>(pos - entry->list.begin()) + 1;
    if (pos != entry->list.end()) entry->list.erase(pos);
    dispatch(clubEventConfig::DELETE_MEMBER, clubId, member, at);
    dispatch(clubEventConfig::CHANGE_MEMBER_LIST, clubId, member, at);
}

void ClubMemberManager::deleteMemberWithCode(const Json& clubId, const Json& code) {
    if (!enabledEntry(clubId)) return;
    if (const auto member = getMemberWithCode(clubId, code)) deleteMember(clubId, member->guid());
}

void ClubMemberManager::updateMember(const Json& clubId, const Json& record) {
    if (!enabledEntry(clubId) || !record.is_object() || !record.contains("guid")) return;
    // A guid that is not loaded is ignored, not added.
    if (const auto member = getMemberWithGuid(clubId, record["guid"])) member->updateRoot(record);
}

void ClubMemberManager::updateMemberWithKV(const Json& clubId, const Json& guid, const std::string& key,
                                           const Json& value) {
    if (!enabledEntry(clubId)) return;
    if (const auto member = getMemberWithGuid(clubId, guid)) member->updateRootWithKV(key, value);
}

void ClubMemberManager::swapMember(const Json& clubId, int now, int before, const Json& record) {
    Members* entry = enabledEntry(clubId);
    if (!entry || !record.is_object() || !record.contains("guid") || now < 1 || before < 1) return;
    auto& list = entry->list;
    const int n = static_cast<int>(list.size());
    // Both places are loaded, so this is an exchange and not a shift. With [A, B, C], now 1,
    // before 3 and a record for C, A is written to place 3 and a new object for C to place 1,
    // giving [C, B, A]. The new object has its own number, and the old C is dropped.
    if (now <= n && before <= n) {
        const auto displaced = list[now - 1];
        auto member = ClubMember::create(clubId, record);
        list[before - 1] = displaced;
        list[now - 1] = member;
        // The entry overwritten at `before` left the list, so it leaves the index too.
        reindex(*entry);
        dispatch(clubEventConfig::CHANGE_MEMBER_LIST, clubId, member, now);
        dispatch(clubEventConfig::CHANGE_MEMBER_LIST, clubId, displaced, before);
    } else if (now <= n) {
        // Only `now` is loaded: the member comes in from beyond the end and takes the place of the
        // one there. With [A, B, C], now 2, before 5 and a record for E, the list becomes [A, E,
        // C]; B is reported deleted and E added, and the length stays 3.
        const auto replaced = list[now - 1];
        auto member = ClubMember::create(clubId, record);
        list[now - 1] = member;
        reindex(*entry);
        dispatch(clubEventConfig::DELETE_MEMBER, clubId, replaced, now);
        dispatch(clubEventConfig::ADD_MEMBER, clubId, member, now);
        dispatch(clubEventConfig::CHANGE_MEMBER_LIST, clubId, member, now);
    } else if (before <= n && list[before - 1]->guid() == Record::asId(record["guid"])) {
        // Only the pushed member leaves: a list out of step with the server keeps the others.
        const auto removed = list[before - 1];
        // Here `now` lies past the loaded end, so the list shrinks by one and later members move
        // up a place. When both positions lie past the end, no branch runs and nothing is sent.
        list.erase(list.begin() + (before - 1));
        reindex(*entry);
        dispatch(clubEventConfig::DELETE_MEMBER, clubId, removed, before);
    }
}

void ClubMemberManager::addPrivilege(const Json& clubId, const Json& guid, const Json& privilege) {
    if (!enabledEntry(clubId)) return;
    // No event is sent from here or from the two methods below; the member dispatches
    // UPDATE_MEMBER if the privilege list was touched.
    if (const auto member = getMemberWithGuid(clubId, guid)) member->addPrivilege(privilege);
}

void ClubMemberManager::deletePrivilege(const Json& clubId, const Json& guid, const Json& privilege) {
    if (!enabledEntry(clubId)) return;
    if (const auto member = getMemberWithGuid(clubId, guid)) member->deletePrivilege(privilege);
}

void ClubMemberManager::updatePrivilege(const Json& clubId, const Json& guid, const Json& privilege) {
    if (!enabledEntry(clubId)) return;
    if (const auto member = getMemberWithGuid(clubId, guid)) member->updatePrivilege(privilege);
}
