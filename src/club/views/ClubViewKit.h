#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"

struct CallDescriptor;
class BasePanel;
namespace eng {
class Node;
class Sprite;
}  // namespace eng

// A club panel that the controllers talk to while it is open (the lobby's refresh, its club
// switcher): the method by name with its arguments.
class ClubPanelCommands {
public:
    virtual ~ClubPanelCommands() = default;
    virtual void clubCommand(const std::string& method, const Json& args) = 0;
};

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
// `onFailure` runs after the failure's alert, for callers that must not wait for a success.
std::function<void(const Json&)> clubCreateResponseCallback(std::function<void(const Json&)> onSuccess,
                                                            bool noMask = false, std::function<void()> onFailure = {});
void clubCreateSimpleGrpcRequest(const CallDescriptor& descriptor, const Json& request,
                                 std::function<void(const Json&)> onSuccess, bool noMask = false,
                                 std::function<void()> onFailure = {});
// Closes the open panel whose class name is the route's last name ("a.b.ClubX" or "ClubX").
void clubClosePanel(const std::string& classNameOrPath);
// Opens a web address: in the system browser on the desktop, in the app's web view (the help
// service's free address) on a phone. Only absolute http(s) addresses go out.
bool clubOpenURL(const std::string& address);
// Opens the panel of that module path with its parameters at once; an open panel of its class
// stays as it is. Gives the panel, or null for an unknown path.
BasePanel* clubCreatePanel(const std::string& modulePath, const Json& params = nullptr);
// Closes an open panel of that class first and always builds a new one.
BasePanel* clubCreatePanelWithForceSub(const std::string& modulePath, const Json& params = nullptr);
// Hands an open panel a command when it takes commands; false otherwise.
bool clubCallPanel(BasePanel& panel, const std::string& method, const Json& args);
// The child reached by the route's names ("a.b.c"; any character other than a letter or a
// digit separates names), or null as soon as one is missing.
eng::Node* clubGetChildByRoute(eng::Node* root, const std::string& route);
bool clubIsVisible(const eng::Node* node);
std::string clubClipNickName(const std::string& text, int length = 5);
void clubHintTableViewAllReload();
// The head address with its last path segment replaced by the size; an address ending in "/"
// gets the size appended; an empty address or one without "/" stays as it is.
std::string clubFormatWeixinHeadUrl(const std::string& address, int size);
// A sprite of the picture (a path or a web address) at size by size points, drawn through the
// rounded-square mask, greyed when `grey`.
std::unique_ptr<eng::Sprite> clubCreateRectRoundHead(const std::string& picture, float size, bool grey = false);
// Puts such a head at the centre of the holder in place of the one put there before; an empty
// picture gives the default head.
void clubPutRectRoundHead(eng::Node* holder, const std::string& picture, float size, bool grey = false);
// Scales the node uniformly until it covers the display.
void clubFillBackground(eng::Node& node);
// The side inset club screens keep clear.
float CLUB_LAYOUT_OFFSET_X();
