/*
 * Turns a desk's status into its label; a status that yields no integer matches neither constant.
 */
#include "club/model/ClubDeskInfo.h"

#include "club/config/ClubConsts.h"
#include "record/Record.h"

std::string ClubDeskInfo::getStatusFormat(const Json& deskInfo) {
    const auto status = Record::toInt64(Record::field(deskInfo, "status"));
    if (status == clubConsts::DESK_STATUS::GAMING) return "游戏中";
    if (status == clubConsts::DESK_STATUS::WAIT) return "空闲";
    return "未知状态";
}
