#pragma once

#include <string>

#include "core/Json.h"

// Texts of a desk record.
class ClubDeskInfo {
public:
    // "游戏中" while playing, "空闲" while waiting, "未知状态" otherwise.
    static std::string getStatusFormat(const Json& deskInfo);
};
