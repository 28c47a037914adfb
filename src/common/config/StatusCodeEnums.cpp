/*
 * Looks up the text shown for a server status in a fixed table that is built on the first call. A
 * status outside the table, such as OK (0) or checkChannelFailed (3011), gives nullopt, not an
 * empty text.
 */
#include "common/config/StatusCodeEnums.h"

#include <map>

namespace StatusCodeEnums {

std::optional<std::string> statusCodeMsg(int status) {
    static const std::map<int, std::string> texts{
        {statusCode::itemNotEnough, "报名费不足"},
        {statusCode::signUpClosed, "当前不在报名时间内"},
        {statusCode::alreadySignedUp, "您已报名该比赛"},
        {statusCode::notSignedUp, "您未报名该比赛"},
        {statusCode::signedUpSimilarTimeMutexMatchRoom, "您已报名同一时间的其他比赛"},
        {statusCode::avoidRelegationRefused, "当前无法复活"},
        {statusCode::checkItemOverLimit, "持有道具数量不符合要求"},
        {statusCode::checkWhiteListFailed, "您不属于比赛特邀用户"},
    };
    const auto it = texts.find(status);
    if (it == texts.end()) return std::nullopt;
    return it->second;
}

}  // namespace StatusCodeEnums
