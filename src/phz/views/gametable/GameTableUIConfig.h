#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace eng {
class Director;
}

namespace phz {

// Where everything of a seat stands, for tables of two and three players: rows keyed by the
// player count as text ("2", "3"), each indexed by view id from 1. Positions are design points
// with the origin at the screen centre, y up.
class GameTableUIConfig {
public:
    static constexpr const char* MODULE_PATH = "phz.views.gametable.GameTableUIConfig";
    static constexpr float kAvatarWidth = 107.f;
    static constexpr float kMargin = 15.f;
    static constexpr float kWideMargin = 45.f;
    static constexpr float kWideAspect = 1.95f;

    struct PlayerPos {
        std::string name;
        eng::Vec2 pos;
    };
    struct PlayCardPos {
        int direction = 0;
        eng::Vec2 anchor;
        eng::Vec2 showCardpos;
        eng::Vec2 infoPos;
        eng::Vec2 playCardPos;
    };
    struct HandCardBox {
        eng::Vec2 pos;
    };

    // The tables for a design size and the horizontal safe-area inset.
    GameTableUIConfig(float designWidth, float designHeight, float safeInset);

    // The tables of the running director, computed once.
    // Makes the director's cache of the tables (the game's start does).
    static void createCache(eng::Director& director);
    static const GameTableUIConfig& get();

    std::map<std::string, std::vector<PlayerPos>> PLAYER_POS_CONFIG;
    std::map<std::string, std::vector<PlayCardPos>> PLAY_CARD_POS;
    // View id 1 has no box: its row holds an unused first entry so view ids index it.
    std::map<std::string, std::vector<HandCardBox>> HANCARD_BOX;

    // Row `count` at view id `viewId`, or nullptr.
    const PlayerPos* playerPos(int count, int viewId) const;
    const PlayCardPos* playCardPos(int count, int viewId) const;
};

}  // namespace phz
