#pragma once

#include <functional>
#include <string>

#include "core/Json.h"

struct CallDescriptor;

// The club screens' shared kit: the loading mask, the room error alert and the club's
// standard request, whose success callback runs only for `statusCode` 0 with `result` 0.
// Main thread only.
namespace ClubViewKit {
// The text of an answer that failed; none for the statuses the player is not told about.
std::string failureText(const Json& reply);
}  // namespace ClubViewKit

void clubShowLoading();
void clubHideLoading();
// The room error text of the status code in an alert, "未知错误: <code>" outside the table.
void clubShowError(int statusCode);
// A one-shot answer callback: hides the mask (unless `noMask`), then calls `onSuccess` for
// statusCode 0 and result 0; result other than 0 alerts `msg`, any other status alerts
// "StatusCode: <code>" except 1300, which shows nothing.
std::function<void(const Json&)> clubCreateResponseCallback(std::function<void(const Json&)> onSuccess,
                                                            bool noMask = false);
void clubCreateSimpleGrpcRequest(const CallDescriptor& descriptor, const Json& request,
                                 std::function<void(const Json&)> onSuccess, bool noMask = false);
// Closes the open panel whose class name is the route's last name ("a.b.ClubX" or "ClubX").
void clubClosePanel(const std::string& classNameOrPath);
// Opens a web address in the system browser; only absolute http(s) addresses go out.
bool clubOpenURL(const std::string& address);
