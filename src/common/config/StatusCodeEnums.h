#pragma once

#include <optional>
#include <string>

// The server's named statuses that the client tells apart, and the texts shown for them. The
// values are the server's (the peer answers with the same ones); `statusCodeMsg` may lack a
// status, and its caller then shows the status number.
namespace StatusCodeEnums {

namespace statusCode {
inline constexpr int OK = 0;
// A sign-up or a revive whose fee the bag does not hold.
inline constexpr int itemNotEnough = 3001;
// The run does not take sign-ups now (closed, started or cancelled).
inline constexpr int signUpClosed = 3002;
inline constexpr int alreadySignedUp = 3003;
inline constexpr int notSignedUp = 3004;
// Already signed up for a match at the same time; `data` is JSON text holding
// `signedUpMutexMatchRoomDataId`.
inline constexpr int signedUpSimilarTimeMutexMatchRoom = 3005;
// A revive asked while still in, too late, or without revives left.
inline constexpr int avoidRelegationRefused = 3006;
// The player's amount of an item is outside the allowed range; `data` is JSON text
// {`itemId`, `amountLimit` [low, high]}.
inline constexpr int checkItemOverLimit = 3010;
inline constexpr int checkChannelFailed = 3011;
inline constexpr int checkAgentFailed = 3012;
// The player is not among the invited users.
inline constexpr int checkWhiteListFailed = 3013;
}  // namespace statusCode

// The text shown for a status, when it has one.
std::optional<std::string> statusCodeMsg(int status);

}  // namespace StatusCodeEnums
