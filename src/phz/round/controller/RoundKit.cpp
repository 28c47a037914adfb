/*
 * Helpers without state of their own, used to vet a push before its data reaches the game record
 * and to build the small records that events carry. A handler can pick the room with roomOfPush,
 * then refuse unusable data with acceptRoom or acceptCards, which log the reason the game record's
 * checks give.
 */
#include "phz/round/controller/RoundKit.h"

#include <string>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "phz/round/PHZNamespace.h"

namespace phz {
namespace {

// A template because a JSON list and a vector of JSON values are different types that iterate
// alike; the order of the list is kept.
template <class List>
std::vector<Decision> decisionsOfList(const List& list) {
    std::vector<Decision> out;
    for (const Json& d : list) out.push_back(Decision::fromJson(d));
    return out;
}

}  // namespace

int RoundKit::firstOr(const std::vector<int>& list, int fallback) {
    return list.empty() ? fallback : list.front();
}

std::vector<Decision> RoundKit::decisionsOf(const Json& list) {
    return decisionsOfList(Record::asList(list));
}

std::vector<Decision> RoundKit::decisionsOf(const std::vector<Json>& list) {
    return decisionsOfList(list);
}

const Json* RoundKit::roomOfPush(const Json& push, const PHZGameData& game) {
    const Json* room = Record::find(push, "room");
    if (!room) return &push;
    // Codes are compared as numbers, so "123" as text matches a current code of 123. A room
    // without a readable code counts as another game's.
    const std::optional<int64_t> code = roomCodeOf(*room);
    if (!code || *code != game.getRoomCode()) {
        printLog(TAG, "not phz game, i am out.");
        return nullptr;
    }
    return room;
}

bool RoundKit::acceptRoom(const Json& room, const char* what) {
    std::string why;
    if (PHZGameData::checkRoom(room, &why)) return true;
    printError("[PHZGameController] %s dropped, its room record is unusable: %s", what, why.c_str());
    return false;
}

bool RoundKit::acceptCards(const Json& room, const char* what) {
    std::string why;
    if (PHZGameData::checkCards(room, &why)) return true;
    printError("[PHZGameController] %s dropped, its cards are out of range: %s", what, why.c_str());
    return false;
}

Json RoundKit::playerRef(const PHZPlayerData* player) {
    if (!player) return nullptr;
    Json ref = {{"guid", player->getGUid()}, {"agentId", player->getAgentId()}};
    // The key is left out, not set to null, for a player without a view id, so readers must allow
    // for its absence.
    if (player->getViewId()) ref["viewId"] = *player->getViewId();
    return ref;
}

Json RoundKit::gameRef(const PHZGameData& game) {
    return {{"code", game.getRoomCode()}};
}

void RoundKit::raise(const char* name, Json data) {
    EventUtils::dispatchEvent(name, std::move(data));
}

PHZTingController* RoundKit::ting() {
    // Looked up at each call; the namespace keeps ownership, so the pointer should not be stored.
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->tingCtl.get() : nullptr;
}

PHZMQController* RoundKit::queue() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->mqCtl.get() : nullptr;
}

}  // namespace phz
