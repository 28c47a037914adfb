#pragma once

#include "platform/PlatformManager.h"

// What the common area publishes to every other area besides its controllers.
namespace common {

// The project word: the `game` of the version query and the log upload, compared with the
// `project` of the update and kick pushes.
inline constexpr const char* GAME_PROJECT = "tuvo";

// The server game id of the edition, sent as `gameId` and as the "gameid" metadata.
inline int SERVER_GAME_ID() {
    return PlatformManager::getInstance().getGameId();
}

}  // namespace common
