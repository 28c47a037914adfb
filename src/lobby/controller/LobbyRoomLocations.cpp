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
#include "lobby/model/JsonText.h"
#include "names/LobbyEventConfig.h"
#include "sdk/NativeBridge.h"

using namespace lobby::room;

namespace {

Json pick(const Json& from, std::initializer_list<const char*> keys, Json into = Json::object()) {
    for (const char* key : keys) {
        if (from.is_object() && from.contains(key)) into[key] = from[key];
    }
    return into;
}

}  // namespace

void LobbyRoomLocations::gpsRun() {
    const int64_t now = TimeUtils::deviceTime();
    if (now <= lastLocationTime_) {
        log("too mush location times in one minites");
        return;
    }
    lastLocationTime_ = now;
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
    const Json& fix = answer.is_object() && answer.contains("didUpdate") ? answer["didUpdate"] : answer;
    if (!fix.is_object()) return std::nullopt;
    const auto address = {"province", "city", "district", "street"};
    if (platform == NativeBridge::PLATFORM_ANDROID) {
        if (!fix.contains("location")) return std::nullopt;
        return pick(fix["location"], {"province", "city", "district", "street", "altitude", "longitude", "latitude"});
    }
    if (platform == NativeBridge::PLATFORM_IOS) {
        if (!fix.contains("location") || !fix.contains("reGeocode")) return std::nullopt;
        const Json& location = fix["location"];
        Json record = pick(location, {"altitude"}, pick(fix["reGeocode"], address));
        return pick(jsonValue(location, "coordinate"), {"longitude", "latitude"}, record);
    }
    return fix;
}

void LobbyRoomLocations::sendSetLocation(const Json& location) {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_setUserLocation, {{"location", location}});
}

void LobbyRoomLocations::processRoomLocation(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!room_.isCurrent(room) || !room.contains("players") || !room["players"].is_array()) return;
    for (const Json& entry : room["players"]) {
        auto player = room_.get()->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (player && entry.contains("location")) player->updateLocation(entry["location"]);
    }
    raise(LobbyEventConfig::PLAYER_LOCATION);
}
