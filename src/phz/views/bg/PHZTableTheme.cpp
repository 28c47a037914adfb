/*
 * Looks up table themes in a map built on first use, with the chosen index read from the key-value
 * store.
 */
#include "phz/views/bg/PHZTableTheme.h"

#include <map>

#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"

namespace phz {

namespace {

const std::map<int, PHZTableTheme::Theme>& themes() {
    static const std::map<int, PHZTableTheme::Theme> t = {
        {1, {{"phz/game/bg/game_tag_1.png", 120}, "phz/game/bar/bottom_bg_1.png"}}};
    return t;
}

}  // namespace

int PHZTableTheme::currentIndex() {
    eng::Director* d = eng::Director::getInstance();
    if (!d) return kDefault;
    const auto index = static_cast<int>(d->getService<eng::KeyValueStore>().getIntegerForKey(BG_KEY, kDefault));
    // A saved index without an entry, such as 7, yields 1.
    return themes().count(index) ? index : kDefault;
}

const PHZTableTheme::Theme& PHZTableTheme::get(int index) {
    const auto it = themes().find(index);
    // The entry for kDefault must stay in the map, since at() throws without it.
    return it == themes().end() ? themes().at(kDefault) : it->second;
}

}  // namespace phz
