/*
 * Computes where each seat's avatar, cards and information stand for two- and three-player tables,
 * from the visible size and the safe-area inset. The constructor fills the maps; `get` keeps one
 * computed set in a director service and rebuilds it when the size or inset differs. `createCache`
 * makes that service, so it has to run before `get`. Both lookups go through one bounds-checked
 * helper.
 */
#include "phz/views/gametable/GameTableUIConfig.h"

#include <memory>

#include "core/util/Service.h"
#include "engine/core/Director.h"

namespace phz {

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kBottom = 2;

template <typename T>
const T* at(const std::map<std::string, std::vector<T>>& table, int count, int viewId) {
    // View id 1 reads entry 0. A count without a row, such as 4, or a view id outside 1 to the
    // row's length gives nullptr.
    auto row = table.find(std::to_string(count));
    if (row == table.end() || viewId < 1 || viewId > static_cast<int>(row->second.size())) return nullptr;
    return &row->second[viewId - 1];
}

}  // namespace

GameTableUIConfig::GameTableUIConfig(float w, float h, float s) {
    // A 1280 by 720 screen has aspect 1.78 and takes margin 15, so `n` is 53.5 + 15 + 60 = 128.5;
    // 1560 by 720 has 2.17 and takes 45.
    const float m = w / h > kWideAspect ? kWideMargin : kMargin;
    const float n = kAvatarWidth / 2 + m + 60;
    // The one inset is taken off both sides, which keeps the table symmetric: width 1280 with
    // inset 40 gives -600 and 600.
    const float l = -w / 2 + s;
    const float r = w / 2 - s;
    const float t = h / 2;
    const float b = -h / 2;

    const PlayerPos own{"LEFT_BOTTOM", {l + m, b + 38}};
    const PlayerPos right{"RIGHT_TOP", {r - m - kAvatarWidth, t - 308}};
    const PlayerPos left{"LEFT_TOP", {l + m, t - 308}};
    PLAYER_POS_CONFIG["2"] = {own, right};
    PLAYER_POS_CONFIG["3"] = {own, right, left};

    const PlayCardPos own1{kBottom, {0, 0}, {0, t - 215}, {l + n, b + 38}, {0, t - 215}};
    const PlayCardPos right2{kRight, {1, 0}, {r - 500, t - 215}, {r - n, t - 317}, {r - n, t - 215}};
    const PlayCardPos left3{kLeft, {0, 0}, {l + 500, t - 215}, {l + n, t - 317}, {l + n, t - 215}};
    PLAY_CARD_POS["2"] = {own1, right2};
    PLAY_CARD_POS["3"] = {own1, right2, left3};

    const HandCardBox none{};
    HANCARD_BOX["2"] = {none, {{r - 160 - 308, t - 130}}};
    HANCARD_BOX["3"] = {none, {{r - 160 - 308, t - 130}}, {{l + 160, t - 130}}};
}

namespace {

// The tables of one director's screen, and the screen they were computed for.
struct ConfigCache {
    std::unique_ptr<GameTableUIConfig> config;
    eng::Rect made;
};

}  // namespace

void GameTableUIConfig::createCache(eng::Director& director) {
    director.createService<ConfigCache>();
}

// Computed once per screen: a change of design size (orientation, a test's other resolution)
// gives new tables rather than the first screen's.
const GameTableUIConfig& GameTableUIConfig::get() {
    ConfigCache& cache = currentService<ConfigCache>();
    eng::Director& d = *eng::Director::getInstance();
    const eng::Size size = d.getVisibleSize();
    const float inset = d.getSafeArea().origin.x;
    const eng::Rect key{inset, 0, size.width, size.height};
    const eng::Rect& made = cache.made;
    if (!cache.config || key.origin.x != made.origin.x || key.size.width != made.size.width ||
        key.size.height != made.size.height) {
        // Assigning destroys the previous tables, so a reference or row pointer kept from an
        // earlier call must not be used after the screen changes.
        cache.config = std::make_unique<GameTableUIConfig>(size.width, size.height, inset);
        cache.made = key;
    }
    return *cache.config;
}

const GameTableUIConfig::PlayerPos* GameTableUIConfig::playerPos(int count, int viewId) const {
    return at(PLAYER_POS_CONFIG, count, viewId);
}

const GameTableUIConfig::PlayCardPos* GameTableUIConfig::playCardPos(int count, int viewId) const {
    return at(PLAY_CARD_POS, count, viewId);
}

}  // namespace phz
