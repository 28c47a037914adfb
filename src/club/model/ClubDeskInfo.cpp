#include "club/model/ClubDeskInfo.h"

#include "club/config/ClubConsts.h"
#include "club/model/Club.h"

std::string ClubDeskInfo::getStatusFormat(const Json& deskInfo) {
    const auto status = deskInfo.is_object() ? Club::toInteger(deskInfo.value("status", Json())) : std::nullopt;
    if (status == clubConsts::DESK_STATUS::GAMING) return "游戏中";
    if (status == clubConsts::DESK_STATUS::WAIT) return "空闲";
    return "未知状态";
}
