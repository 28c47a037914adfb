#pragma once

#include "names/LobbyEnums.h"

// The common enumerations the reconnect and video-ad controllers read. The room and match
// codes are the server's.
namespace CMNEnums {

namespace RoomType {
inline constexpr int PRIVATE = 1;
inline constexpr int MATCH = 3;
inline constexpr int MIX = 4;
}  // namespace RoomType

// A room's `playingState`: the states of play lie above WAIT. The lobby's codes.
namespace RoomState = LobbyEnums::RoomState;

// The `type` of a match room's configuration.
namespace MatchType {
inline constexpr int GOLD = 1;
inline constexpr int TIMER = 2;
}  // namespace MatchType

// What a rewarded video is watched for.
namespace VideoAdType {
inline constexpr int TASK = 1;
}  // namespace VideoAdType

}  // namespace CMNEnums
