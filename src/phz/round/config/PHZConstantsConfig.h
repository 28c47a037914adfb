#pragma once

#include <map>
#include <string>

namespace phz {

// The table themes. A theme index is also the attire id of the zipai table cloth that selects
// it; an index is valid when GAME_BG_CONFIG holds it.
struct PHZConstantsConfig {
    struct GameTag {
        std::string url;
        int opacity = 255;
    };
    struct Theme {
        std::string gameBg;       // the table background
        std::string bottomBoxBg;  // the bottom bar
        std::string cardnumBg;    // the card-count badge of the mode bars
    };

    static constexpr int DEFAULT_THEME = 24;

    // theme index -> the table's game tag
    static const std::map<int, GameTag>& GAME_BG_CONFIG();
    // theme index -> the pictures of that theme
    static const std::map<int, Theme>& GAME_THEME();
};

}  // namespace phz
