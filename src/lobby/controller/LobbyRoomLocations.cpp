/*
 * Carries positions in both directions. A fix is asked of the location service through an event
 * that holds a callback token; the answer comes back by way of the room controller, is cut down to
 * a flat record according to the platform and is sent to the server. The other way, a pushed room
 * record updates the players of the current room and is followed by one event. The only state kept
 * between requests is the time of the last one, which holds back the next.
 */
#include "lobby/controller/LobbyRoomLocations.h"

#include <initializer_list>

#include "common/config/CMNEventConfig.h"
#include "core/event/EventCallbacks.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"

using namespace lobby::room;

namespace {

// A key that is not found is left out of the result. `into` lets one call add to the record of
// another, as the iOS branch below does.
Json pick(const Json& from, std::initializer_list<const char*> keys, Json into = Json::object()) {
    for (const char* key : keys) {
        if (const Json* value = Record::find(from, key)) into[key] = *value;
    }
    return into;
}

}  // namespace

void LobbyRoomLocations::gpsRun() {
    const int64_t now = TimeUtils::deviceTime();
    // A device clock that was set back also refuses requests, until it has passed the last
    // accepted time.
    if (now <= lastLocationTime_) {
        log("too mush location times in one minites");
        return;
    }
    lastLocationTime_ = now;
    // The callback looks the controller up when the answer comes, so the stashed function holds no
    // pointer to this object.
    const int64_t token = EventCallbacks::getInstance().stash(
        [](const Json& answer) { LobbyRoomController::getInstance().onLocationAnswer(answer); });
    raise(CMNEventConfig::CMN_EVT_ONCELOCATION, {{"callback", token}});
    log("start gps call time:" + TimeUtils::getServerTimeFormat());
}

void LobbyRoomLocations::onLocationAnswer(const Json& answer) {
    if (answer.is_null()) return;
    log("time:" + TimeUtils::getServerTimeFormat() + " gps fix received");
    if (auto location = locationFromAnswer(answer, NativeBridge::getInstance().platformName())) {
        sendSetLocation(*location);
    }
}

std::optional<Json> LobbyRoomLocations::locationFromAnswer(const Json& answer, const std::string& platform) {
    const Json* update = Record::find(answer, "didUpdate");
    // The fix may come wrapped in `didUpdate` or bare; both are read alike from here on.
    const Json& fix = update ? *update : answer;
    if (!fix.is_object()) return std::nullopt;
    const auto address = {"province", "city", "district", "street"};
    const Json* location = Record::find(fix, "location");
    if (platform == NativeBridge::PLATFORM_ANDROID) {
        if (!location) return std::nullopt;
        return pick(*location, {"province", "city", "district", "street", "altitude", "longitude", "latitude"});
    }
    if (platform == NativeBridge::PLATFORM_IOS) {
        const Json* reGeocode = Record::find(fix, "reGeocode");
        if (!location || !reGeocode) return std::nullopt;
        // iOS spreads the fix over three places: the address in `reGeocode`, the altitude in
        // `location` and the longitude and latitude in its `coordinate`. The nested picks merge
        // them into the same flat keys that Android gives.
        Json record = pick(*location, {"altitude"}, pick(*reGeocode, address));
        return pick(Record::field(*location, "coordinate"), {"longitude", "latitude"}, record);
    }
    // On other platforms the fix goes on unchanged.
    return fix;
}

void LobbyRoomLocations::sendSetLocation(const Json& location) {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_setUserLocation, {{"location", location}});
}

void LobbyRoomLocations::processRoomLocation(const Json& reply) {
    const Json& room = roomOf(reply);
    const Json* players = Record::find(room, "players");
    if (!room_.isCurrent(room) || !players || !players->is_array()) return;
    for (const Json& entry : *players) {
        auto player = room_.get()->getPlayerByUid(Record::id(entry, "guid"));
        // A null location is taken as it comes: it clears the player's last one.
        if (player && entry.contains("location")) player->updateLocation(entry["location"]);
    }
    // Raised once after the loop, even when no pushed player was known.
    raise(LobbyEventConfig::PLAYER_LOCATION);
}
