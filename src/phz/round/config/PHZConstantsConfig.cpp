/*
 * Builds both theme tables from the one list kThemes, so they hold the same indexes. Each is
 * filled on its first call and then shared by const reference.
 */
#include "phz/round/config/PHZConstantsConfig.h"

namespace phz {
namespace {

// themePicture(24, "phz_tag") gives "phz/game/theme/24/phz_tag.png".
std::string themePicture(int index, const char* part) {
    return "phz/game/theme/" + std::to_string(index) + "/" + part + ".png";
}

// Themes 1 to 3 are the zipai table cloths of the attire shop; 24 is the table's own.
constexpr int kThemes[] = {1, 2, 3, PHZConstantsConfig::DEFAULT_THEME};

}  // namespace

const std::map<int, PHZConstantsConfig::GameTag>& PHZConstantsConfig::GAME_BG_CONFIG() {
    static const std::map<int, GameTag> table = [] {
        std::map<int, GameTag> out;
        // The tag is drawn translucent: 178 replaces GameTag's default opacity of 255.
        for (int i : kThemes) out[i] = {themePicture(i, "phz_tag"), 178};
        return out;
    }();
    return table;
}

const std::map<int, PHZConstantsConfig::Theme>& PHZConstantsConfig::GAME_THEME() {
    static const std::map<int, Theme> table = [] {
        std::map<int, Theme> out;
        for (int i : kThemes)
            out[i] = {themePicture(i, "game_bg"), themePicture(i, "bottom_box"), themePicture(i, "cardnum_bg")};
        return out;
    }();
    return table;
}

}  // namespace phz
