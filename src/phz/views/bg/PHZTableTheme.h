#pragma once

#include <string>

namespace phz {

// The table themes: per theme index (also the attire id of its table cloth) the game tag on the
// cloth and the bottom bar's picture. The index is the one chosen in the table settings.
class PHZTableTheme {
public:
    static constexpr const char* GAME_BG_CHG = "PHZ_GAME_BG_CHG";
    static constexpr const char* BG_KEY = "PHZ_GAME_BG_KEY_NEW";
    static constexpr int kDefault = 1;

    struct Tag {
        std::string url;
        int opacity = 255;
    };
    struct Theme {
        Tag phzTag;
        std::string bottomBoxBg;
    };

    PHZTableTheme() = delete;
    // The saved index; the default for none or one without a theme.
    static int currentIndex();
    static const Theme& get(int index);
};

}  // namespace phz
