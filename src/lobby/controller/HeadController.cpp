/*
 * Builds a table that pairs each built-in head's texture with its server address, and resolves
 * heads against it by id or by address. The lookups match nothing until firstReach has filled the
 * table. The login check reads the current user instead.
 */
#include "lobby/controller/HeadController.h"

#include <utility>

#include "common/config/ResConfig.h"
#include "common/controller/LoginController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyResConfig.h"
#include "platform/PlatformManager.h"

HeadController::HeadController(eng::Director& director) : Service(director) {}

void HeadController::firstReach() {
    const std::string host = PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL;
    const std::string local = LobbyResConfig::LOBBY_USERINFO_PATH;
    constexpr std::pair<int, int> kHeads[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}};  // id, sex
    for (const auto& [id, sex] : kHeads) {
        const std::string n = std::to_string(id);
        // Id 3 gives "head_3.png" under the local path and "head/head3.png" under the host. No
        // slash is added, so both prefixes must bring their own.
        HEADCONFIG.push_back({id, sex, local + "head_" + n + ".png", host + "head/head" + n + ".png"});
    }
}

const HeadController::HeadConfig* HeadController::headOf(int id) const {
    for (const HeadConfig& head : HEADCONFIG) {
        if (head.id == id) return &head;
    }
    return nullptr;
}

std::string HeadController::pictureOf(const std::string& head) const {
    for (const HeadConfig& config : HEADCONFIG) {
        if (!head.empty() && config.url == head) return config.localUrl;
    }
    return head;
}

bool HeadController::checkHeadImg() {
    UserData* user = CurrentUser::get();
    const std::string head = user ? user->getHead().value_or("") : "";
    if (head.empty() || head == "/0" || head == ResConfig::COMMON_DEFAULT_HEAD) return true;
    // A player without a picture is not reported here; LobbyController does that when the register
    // panel closes.
    LoginController::getInstance().reportUser();
    return false;
}
