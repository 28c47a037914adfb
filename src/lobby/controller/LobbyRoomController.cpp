#include "lobby/controller/LobbyRoomController.h"

#include <stdexcept>

#include "common/config/CMNEventConfig.h"
#include "core/debug/LogManager.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/model/JsonText.h"
#include "sdk/NativeBridge.h"

namespace {

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

Json pick(const Json& from, std::initializer_list<const char*> keys, Json into = Json::object()) {
    for (const char* key : keys) {
        if (from.is_object() && from.contains(key)) into[key] = from[key];
    }
    return into;
}

// The room of a message is its `room` when it has one, else the message itself.
const Json& roomOf(const Json& reply) {
    if (reply.is_object() && reply.contains("room") && reply["room"].is_object()) return reply["room"];
    return reply;
}

}  // namespace

LobbyRoomController& LobbyRoomController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("LobbyRoomController needs a director");
    return director->service<LobbyRoomController>();
}

LobbyRoomController::LobbyRoomController(eng::Director& director) {
    if (director.findService<LobbyRoomController>()) throw std::logic_error("singleton mode");
}

void LobbyRoomController::gpsRun() {
    const int64_t now = TimeUtils::deviceTime();
    if (now <= lastLocationTime_) {
        log("too mush location times in one minites");
        return;
    }
    lastLocationTime_ = now;
    const int64_t token = EventCallbacks::getInstance().stash(
        [](const Json& answer) { LobbyRoomController::getInstance().onLocationAnswer(answer); });
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_ONCELOCATION, {{"callback", token}});
    log("start gps call time:" + TimeUtils::getServerTimeFormat());
}

void LobbyRoomController::onLocationAnswer(const Json& answer) {
    if (answer.is_null()) return;
    log("time:" + TimeUtils::getServerTimeFormat() + " gps fix received");
    if (auto location = locationFromAnswer(answer, NativeBridge::getInstance().platformName())) {
        sendSetLocation(*location);
    }
}

std::optional<Json> LobbyRoomController::locationFromAnswer(const Json& answer, const std::string& platform) {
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
        return pick(location.value("coordinate", Json::object()), {"longitude", "latitude"}, record);
    }
    return fix;
}

void LobbyRoomController::sendSetLocation(const Json& location) {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_setUserLocation, {{"location", location}});
}

void LobbyRoomController::processRoomLocation(const Json& reply) {
    const Json& room = roomOf(reply);
    if (!curRoom_ || jsonFieldText(room, "code") != curRoom_->getRoomCode()) return;
    const Json players = room.value("players", Json());
    if (!players.is_array()) return;
    for (const Json& entry : players) {
        auto player = curRoom_->getPlayerByUid(jsonFieldText(entry, "guid"));
        if (player && entry.contains("location")) player->updateLocation(entry["location"]);
    }
    EventUtils::dispatchEvent(LobbyEventConfig::PLAYER_LOCATION);
}
