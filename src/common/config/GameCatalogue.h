#pragma once

#include <map>
#include <string>

// The games one client can carry, keyed by game kind ("phz" and its siblings), and what each
// brings: its start module, its project folder in the manifests and its tabs on the lobby,
// match, attire and task screens. Settings of the catalogue, not logic.
namespace CMNEnums {

inline const std::map<std::string, std::string> GameAppType = {
    {"PHZ", "phz"}, {"ZP", "zp"}, {"PDK", "pdk"}, {"MJ", "mj"}, {"QNMJ", "qnmj"}, {"XQ", "xq"},
};
// Client game id of the edition's main game -> game kind.
inline const std::map<int, std::string> GameAppIDMap = {
    {1001, "phz"},
    {1002, "pdk"},
    {1003, "mj"},
    {1005, "qnmj"},
};
inline const std::map<std::string, std::string> GameAppRun = {
    {"phz", "phz.run"}, {"zp", "zp.run"}, {"pdk", "pdk.run"}, {"mj", "mj.run"}, {"qnmj", "qnmj.run"}, {"xq", "xq.run"},
};
// The two zipai games share their folder, as do the two mahjong games.
inline const std::map<std::string, std::string> GameAppProjectPath = {
    {"phz", "zipai"}, {"zp", "zipai"}, {"pdk", "pdk"}, {"mj", "mahjong"}, {"qnmj", "mahjong"}, {"xq", "chess"},
};
// The private-room tabs' names as the server lists them, which the set-rules panel shows.
inline const std::map<std::string, std::string> GameAppPrivateTabs = {
    {"phz", "跑胡子"}, {"zp", "字牌"}, {"pdk", "跑得快"}, {"mj", "麻将"}, {"qnmj", "全能麻将"},
};
inline const std::map<std::string, std::string> GameAppMatchTabs = {
    {"phz", "phz"},
    {"pdk", "pdk"},
    {"mj", "mj"},
};
inline const std::map<std::string, int> GameAppAttiredDeskTabs = {
    {"phz", 1}, {"zp", 1}, {"pdk", 2}, {"mj", 3}, {"qnmj", 3},
};
// The task game tags of the games (the numbers a daily task's template group holds).
inline const std::map<std::string, int> GameAppEverydayTaskTabs = {
    {"phz", 1},
    {"pdk", 2},
    {"mj", 3},
};

}  // namespace CMNEnums
