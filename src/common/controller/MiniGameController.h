#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The game modules this client carries for its lobby kind: which are active, loading their
// start modules after a login, the project folders the hot update leaves out, and the tabs of
// the active games. The active set is fixed at the first reach. One per director, made by the
// common start.
class MiniGameController : public Service<MiniGameController> {
public:
    static constexpr const char* ACTIVE_GAMES_KEY = "MINI_GAME_ACTIVE_GAMES_KEY";
    static constexpr const char* BACK_UP_VERSION_KEY = "MINI_GAME_BACK_UP_MINI_GAME_VERSION_KEY";
    static constexpr const char* FIX_BUG_KEY = "RESUME_MINI_GAME_BUG_1";
    // Clients above this integer version never had the damaged write manifest.
    static constexpr int kLastBuggyVersion = 10111;

    explicit MiniGameController(eng::Director& director);

    void loadActiveGames();
    void loadMiniGame(const std::string& kind);
    bool isActiveGame(const std::string& kind) const { return active_.count(kind) != 0; }
    const std::set<std::string>& getActiveGames() const { return active_; }
    std::vector<std::string> getIgnorGamePath() const;

    Json getActivePrivateTagsMap() const;
    Json getActiveRateTagsMap() const;
    Json getActiveAttiredTagsMap() const;
    Json getActiveEverydayTaskTagsMap() const;

    void backUpMiniGameVersion(const std::string& version);
    std::string backedUpVersion(const std::string& kind) const;
    bool isNeedFixMiniGameBug(int clientVersion);
    void fixMiniGameBug();
    bool checkGameIsSingleModel() const;
    bool checkGameIsSingleLobby() const;
    bool isAllGames() const { return allGames_; }

private:
    friend class Service<MiniGameController>;
    void firstReach();
    void addMainGame();
    void readSavedGames();
    template <class Table>
    Json tagsOf(const Table& table) const;

    eng::Director& director_;
    std::set<std::string> active_;
    bool allGames_ = false;
    std::map<std::string, std::string> versions_;
};
