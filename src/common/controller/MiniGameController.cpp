#include "common/controller/MiniGameController.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "common/config/GameCatalogue.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/message/JsonText.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

namespace {
constexpr const char* kTag = "MiniGameController";

bool isAllGamesKind(int clientId) {
    return clientId == PLT_CLIENT_HP_PLT_LOBBY || clientId == PLT_CLIENT_RM_PLT_LOBBY;
}
bool isMainOnlyKind(int clientId) {
    return clientId == PLT_CLIENT_HP_SIN_LOBBY || clientId == PLT_CLIENT_RM_SIN_LOBBY ||
           clientId == PLT_CLIENT_HPRM_SIN_LOBBY;
}
}  // namespace

MiniGameController::MiniGameController(eng::Director& director) : director_(director) {}

// The active games are those of the edition and the store of the first reach, as when the
// controller was made by it.
void MiniGameController::firstReach() {
    const int clientId = PlatformManager::getInstance().getClientId();
    if (isAllGamesKind(clientId)) {
        for (const auto& [name, kind] : CMNEnums::GameAppType) active_.insert(kind);
        allGames_ = true;
    } else if (isMainOnlyKind(clientId)) {
        addMainGame();
    } else {
        readSavedGames();
        addMainGame();
    }
}

void MiniGameController::addMainGame() {
    const int mainId = PlatformManager::getInstance().getClientMainGameId();
    auto it = CMNEnums::GameAppIDMap.find(mainId);
    if (it == CMNEnums::GameAppIDMap.end()) {
        printLog(kTag, "no game kind for the main game id %d", mainId);
        return;
    }
    active_.insert(it->second);
}

void MiniGameController::readSavedGames() {
    const std::string saved = director_.getService<eng::KeyValueStore>().getStringForKey(ACTIVE_GAMES_KEY);
    if (saved.empty()) return;
    // A damaged saved set counts as empty; the main game is still added.
    const Json games = JsonText::parse(saved);
    if (!games.is_object()) {
        printLog(kTag, "saved active games are not readable; starting from none");
        return;
    }
    for (const auto& [kind, mark] : games.items())
        if (!kind.empty()) active_.insert(kind);
}

void MiniGameController::loadActiveGames() {
    for (const std::string& kind : active_) loadMiniGame(kind);
}

void MiniGameController::loadMiniGame(const std::string& kind) {
    auto it = CMNEnums::GameAppRun.find(kind);
    if (it == CMNEnums::GameAppRun.end()) {
        DisplayUtils::openAlert("找不到游戏启动文件，请程序检查逻辑");
        return;
    }
    try {
        ViewRegistry::requireModule(it->second);
    } catch (const std::exception& e) {
        printLog(kTag, "loading %s failed: %s", it->second.c_str(), e.what());
    }
}

std::vector<std::string> MiniGameController::getIgnorGamePath() const {
    std::set<std::string> activeFolders;
    for (const std::string& kind : active_) {
        auto it = CMNEnums::GameAppProjectPath.find(kind);
        if (it != CMNEnums::GameAppProjectPath.end()) activeFolders.insert(it->second);
    }
    std::vector<std::string> ignored;
    for (const auto& [kind, folder] : CMNEnums::GameAppProjectPath) {
        if (active_.count(kind) || activeFolders.count(folder)) continue;
        if (std::find(ignored.begin(), ignored.end(), folder) == ignored.end()) ignored.push_back(folder);
    }
    return ignored;
}

template <class Table>
Json MiniGameController::tagsOf(const Table& table) const {
    Json tags = Json::object();
    for (const std::string& kind : active_) {
        auto it = table.find(kind);
        if (it == table.end()) continue;
        if constexpr (std::is_same_v<typename Table::mapped_type, int>)
            tags[std::to_string(it->second)] = 1;
        else
            tags[it->second] = 1;
    }
    return tags;
}

Json MiniGameController::getActivePrivateTagsMap() const {
    return tagsOf(CMNEnums::GameAppPrivateTabs);
}
Json MiniGameController::getActiveRateTagsMap() const {
    return tagsOf(CMNEnums::GameAppMatchTabs);
}
Json MiniGameController::getActiveAttiredTagsMap() const {
    Json tags = tagsOf(CMNEnums::GameAppAttiredDeskTabs);
    tags["0"] = 1;  // the cloth shared by every table type
    return tags;
}
Json MiniGameController::getActiveEverydayTaskTagsMap() const {
    return tagsOf(CMNEnums::GameAppEverydayTaskTabs);
}

void MiniGameController::backUpMiniGameVersion(const std::string& version) {
    auto& store = director_.getService<eng::KeyValueStore>();
    for (const std::string& kind : active_) {
        versions_[kind] = version;
        store.setStringForKey(BACK_UP_VERSION_KEY + kind, version);
    }
}

std::string MiniGameController::backedUpVersion(const std::string& kind) const {
    auto it = versions_.find(kind);
    if (it != versions_.end()) return it->second;
    return director_.getService<eng::KeyValueStore>().getStringForKey(BACK_UP_VERSION_KEY + kind);
}

bool MiniGameController::isNeedFixMiniGameBug(int clientVersion) {
    if (clientVersion > kLastBuggyVersion || allGames_) return false;
    return director_.getService<eng::KeyValueStore>().getStringForKey(FIX_BUG_KEY).empty();
}

void MiniGameController::fixMiniGameBug() {
    director_.getService<eng::KeyValueStore>().setStringForKey(FIX_BUG_KEY, "fix");
}

bool MiniGameController::checkGameIsSingleModel() const {
    const PlatformManager& plt = PlatformManager::getInstance();
    const int id = plt.getClientId();
    return !plt.isIOSReview() && isMainOnlyKind(id);
}

bool MiniGameController::checkGameIsSingleLobby() const {
    const PlatformManager& plt = PlatformManager::getInstance();
    const int id = plt.getClientId();
    return !plt.isIOSReview() &&
           (id == PLT_CLIENT_HP_SIN_LOBBY || id == PLT_CLIENT_RM_SIN_LOBBY || id == PLT_CLIENT_HP_DOWN_LOBBY);
}
