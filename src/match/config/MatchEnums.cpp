/*
 * Answers lookups between client game ids, game keys, scene ids, names and logos from small fixed
 * tables. The public functions scan one table and give an empty optional for a key it lacks, so
 * callers must handle a game without an entry. The directions are separate tables, so a new game
 * has to be entered in each one that should know it.
 */
#include "match/config/MatchEnums.h"

#include <array>
#include <utility>

#include "config/PlatformSettings.h"
#include "platform/PlatformConfig.h"

namespace MatchEnums {

namespace {

// Rows are scanned in order and the first match wins, so a repeated key would hide the later row.
// The key type is left open so that one function serves integer and text keys.
template <class K, class V, std::size_t N>
std::optional<V> lookUp(const std::array<std::pair<K, V>, N>& rows, const auto& key) {
    for (const auto& [k, v] : rows)
        if (k == key) return v;
    return std::nullopt;
}

using Key = std::string_view;

constexpr std::array<std::pair<int, Key>, 4> kGameGroup{{{PLT_CLIENT_GAME_ID_PHZ, "phz"},
                                                         {PLT_CLIENT_GAME_ID_PDK, "pdk"},
                                                         {PLT_CLIENT_GAME_ID_MJ, "vxhzmj"},
                                                         {PLT_CLIENT_GAME_ID_QNMJ, "vxzzmj"}}};
// The reverse of kGameGroup, written out by hand: the two must change together, or an id turned
// into a key and back would not return to itself.
constexpr std::array<std::pair<Key, int>, 4> kIdGroup{{{"phz", PLT_CLIENT_GAME_ID_PHZ},
                                                       {"pdk", PLT_CLIENT_GAME_ID_PDK},
                                                       {"vxhzmj", PLT_CLIENT_GAME_ID_MJ},
                                                       {"vxzzmj", PLT_CLIENT_GAME_ID_QNMJ}}};
// Many keys share one id here, so it cannot be reversed. It also differs from kIdGroup: "vxzzmj"
// gives PLT_CLIENT_GAME_ID_MJ here but PLT_CLIENT_GAME_ID_QNMJ there, so the two lookups are not
// interchangeable.
constexpr std::array<std::pair<Key, int>, 7> kTimerIds{{{"tosk", PLT_CLIENT_GAME_ID_PHZ},
                                                        {"phz", PLT_CLIENT_GAME_ID_PHZ},
                                                        {"pdk", PLT_CLIENT_GAME_ID_PDK},
                                                        {"vxhzmj", PLT_CLIENT_GAME_ID_MJ},
                                                        {"vxzzmj", PLT_CLIENT_GAME_ID_MJ},
                                                        {"csmj", PLT_CLIENT_GAME_ID_MJ},
                                                        {"mahjong", PLT_CLIENT_GAME_ID_MJ}}};
constexpr std::array<std::pair<Key, Key>, 4> kScenes{{{"phz", "gameId_101_xxc_phz"},
                                                      {"pdk", "gameId_101_xxc_pdk"},
                                                      {"vxhzmj", "gameId_101_xxc_vxhzmj"},
                                                      {"vxzzmj", "gameId_101_xxc_qnmj"}}};
constexpr std::array<std::pair<int, Key>, 4> kLogos{{{PLT_CLIENT_GAME_ID_PHZ, "phz.png"},
                                                     {PLT_CLIENT_GAME_ID_PDK, "pdk.png"},
                                                     {PLT_CLIENT_GAME_ID_MJ, "hzmj.png"},
                                                     {PLT_CLIENT_GAME_ID_QNMJ, "qnmj.png"}}};

// Copies the text, so callers own their string and never hold a view into a table. An empty
// optional stays empty instead of becoming an empty string.
std::optional<std::string> toText(std::optional<Key> key) {
    return key ? std::optional<std::string>(std::string(*key)) : std::nullopt;
}

}  // namespace

std::optional<std::string> MatchGameGroup(int clientGameId) {
    return toText(lookUp(kGameGroup, clientGameId));
}

std::optional<int> MatchIDGroup(std::string_view gameKey) {
    return lookUp(kIdGroup, gameKey);
}

std::optional<int> matchIdChangeInt(std::string_view gameKey) {
    return lookUp(kTimerIds, gameKey);
}

std::optional<std::string> MatchGameGroupScene(std::string_view gameKey) {
    return toText(lookUp(kScenes, gameKey));
}

std::optional<std::string> MatchGameName(std::string_view gameKey) {
    // Built inside the call, unlike the other tables, because one name comes from the platform's
    // settings. The views need to last only until toText has copied the match.
    const std::array<std::pair<Key, Key>, 4> names{
        {{"phz", "跑胡子"}, {"pdk", "跑得快"}, {"vxhzmj", "红中麻将"}, {"vxzzmj", kMatchSettings.qnmjGameName}}};
    return toText(lookUp(names, gameKey));
}

std::optional<std::string> GameNameRes(int clientGameId) {
    return toText(lookUp(kLogos, clientGameId));
}

std::optional<PlayerPos> playerPos(std::string_view gameKey, bool kuan) {
    // The wide layout has its own point: "pdk" gives (-714, -268) with `kuan` and (-614, -288)
    // without.
    if (gameKey == "phz" || gameKey == "pdk") return kuan ? PlayerPos{-714, -268} : PlayerPos{-614, -288};
    if (gameKey == "vxhzmj") return kuan ? PlayerPos{-685, -130} : PlayerPos{-695, -130};
    // Keys without a laid-out point end here, "vxzzmj" among them, so the caller must be ready for
    // no position.
    return std::nullopt;
}

}  // namespace MatchEnums
