#pragma once

#include <map>
#include <string>
#include <vector>

// The attire types and table types of the common enumeration table. A table type equals the
// `tableType` of a table cloth's configuration, the `subType` of its model record and the
// game kind's tag in GameAppAttiredDeskTabs.
namespace CMNEnums {

namespace AttiredType {
inline constexpr int AVATAR = 1;
inline constexpr int AVATARFRAME = 2;
inline constexpr int TABLE = 3;
}  // namespace AttiredType

namespace AttiredTableType {
inline constexpr int ZIPAI = 1;
inline constexpr int PORKER = 2;
inline constexpr int MJ = 3;
inline const std::vector<int> ALL = {ZIPAI, PORKER, MJ};
}  // namespace AttiredTableType

struct AttiredTableTab {
    int type;
    std::string name;
};
// The table types offered as tabs, in order.
inline const std::vector<AttiredTableTab> AttiredTableTypeOpen = {
    {AttiredTableType::ZIPAI, "字牌"},
    {AttiredTableType::PORKER, "扑克"},
    {AttiredTableType::MJ, "麻将"},
};
inline const std::map<int, std::string> AttiredTypeName = {
    {AttiredType::AVATAR, "头像"},
    {AttiredType::AVATARFRAME, "头像框"},
    {AttiredType::TABLE, "桌布"},
};

}  // namespace CMNEnums
