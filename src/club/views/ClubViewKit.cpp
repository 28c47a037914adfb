/*
 * Gives club panels their common steps: requests with a loading mask and failure alerts, opening
 * and closing panels, node lookup and head pictures. A request raises the mask and sends with a
 * wrapped callback, which lowers the mask and sorts the reply into success or an alert text.
 * Panels are found by the class name at the end of a dotted path. On a phone, web addresses travel
 * as an event, so ClubWebViewService must have registered its listener.
 */
#include "club/views/ClubViewKit.h"

#include <cctype>
#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/config/ClubResConfig.h"
#include "club/message/ClubMessage.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/ShaderManager.h"
#include "record/Record.h"

#include "core/util/StringUtil.h"
#include "core/view/BasePanel.h"
#include "engine/core/Node.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureEffect.h"
#include "sdk/NativeBridge.h"

namespace {

constexpr int kStatusQuiet = 1300;

// A status of a reply: none is 0 (no failure), one that is no number -1.
int64_t statusOf(const Json& reply, const char* key) {
    const Json& value = Record::field(reply, key);
    return value.is_null() ? 0 : Record::asInt64(value, -1);
}

}  // namespace

std::string ClubViewKit::failureText(const Json& reply) {
    if (!reply.is_object()) return "StatusCode: -1";
    const int64_t code = statusOf(reply, "statusCode");
    // Status 0 on this path means the result was refused, so the server's message is the text. A
    // message that does not convert to text is shown as raw JSON, and a missing one gives no text
    // and therefore no alert.
    if (code == 0) {
        const Json& msg = Record::field(reply, "msg");
        return Record::toText(msg).value_or(msg.is_null() ? "" : msg.dump());
    }
    if (code == kStatusQuiet) return "";
    // Shows the code as the reply wrote it where that converts to text, otherwise the parsed
    // number.
    return "StatusCode: " + Record::toText(Record::field(reply, "statusCode")).value_or(std::to_string(code));
}

void clubShowLoading() {
    DisplayUtils::showLoading(clubRes::CLUB_SHOW_LOADING_TEXT);
}

void clubHideLoading() {
    DisplayUtils::hideLoading();
}

void clubShowError(int statusCode) {
    DisplayUtils::openAlert(ClubLocalize::errorRoomText(statusCode));
}

std::function<void(const Json&)> clubCreateResponseCallback(std::function<void(const Json&)> onSuccess, bool noMask,
                                                            std::function<void()> onFailure) {
    // The returned callback owns both functions until the answer arrives, so whatever they capture
    // by reference or pointer must still be alive then.
    return [onSuccess = std::move(onSuccess), noMask, onFailure = std::move(onFailure)](const Json& reply) {
        // The mask goes down before the callbacks run; otherwise a follow-up request started in
        // onSuccess would lose its own mask.
        if (!noMask) clubHideLoading();
        // Absent fields read as 0, so a reply without statusCode passes the status test, while one
        // that is no number reads as -1 and fails.
        const bool ok = reply.is_object() && statusOf(reply, "statusCode") == 0 &&
                        statusOf(reply, "result") == clubConsts::RESULT::OK;
        if (ok) {
            if (onSuccess) onSuccess(reply);
            return;
        }
        const std::string text = ClubViewKit::failureText(reply);
        if (!text.empty()) DisplayUtils::openAlert(text);
        if (onFailure) onFailure();
    };
}

void clubCreateSimpleGrpcRequest(const CallDescriptor& descriptor, const Json& request,
                                 std::function<void(const Json&)> onSuccess, bool noMask,
                                 std::function<void()> onFailure) {
    // The mask raised here comes down in the response callback, so both must get the same noMask.
    if (!noMask) clubShowLoading();
    clubSendWithCallback(descriptor, request.is_object() ? request : Json::object(),
                         clubCreateResponseCallback(std::move(onSuccess), noMask, std::move(onFailure)));
}

void clubClosePanel(const std::string& classNameOrPath) {
    // "club.views.ClubX" gives "ClubX"; a name without a dot is used whole.
    const std::size_t dot = classNameOrPath.find_last_of('.');
    const std::string name = dot == std::string::npos ? classNameOrPath : classNameOrPath.substr(dot + 1);
    PanelManager& panels = PanelManager::getInstance();
    if (panels.getPanel(name)) panels.closePanel(name);
}

bool clubOpenURL(const std::string& address) {
    // Server text: only an absolute web address goes out, never a file or script.
    if (!ClubWebViewService::isWebAddress(address)) {
        printLog("ClubViewKit", "Refused to open an address that is not an absolute http(s) address");
        return false;
    }
    if (NativeBridge::getInstance().isDesktop()) return DisplayUtils::openNormalWebview(address);
    // On a phone the page opens in the app's own web view.
    EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                              Json{{"serviceType", clubServiceType::HINT_ANYTHING}, {"params", address}});
    // True means the event was sent, not that a page appeared; the desktop branch returns the
    // opener's own result.
    return true;
}

BasePanel* clubCreatePanel(const std::string& modulePath, const Json& params) {
    const std::size_t dot = modulePath.find_last_of('.');
    const std::string cls = dot == std::string::npos ? modulePath : modulePath.substr(dot + 1);
    PanelManager& panels = PanelManager::getInstance();
    // The parameters are dropped when the panel is already open. Use clubCreatePanelWithForceSub
    // where they must take effect.
    if (BasePanel* open = panels.getPanel(cls)) return open;
    return panels.createPanel(modulePath, {}, false, false, params);
}

BasePanel* clubCreatePanelWithForceSub(const std::string& modulePath, const Json& params) {
    return PanelManager::getInstance().createPanel(modulePath, {}, false, true, params);
}

bool clubCallPanel(BasePanel& panel, const std::string& method, const Json& args) {
    auto* commands = dynamic_cast<ClubPanelCommands*>(&panel);
    // False means the panel's class does not implement ClubPanelCommands. True only says the
    // command was delivered, not that the panel knows the method.
    if (!commands) return false;
    commands->clubCommand(method, args);
    return true;
}

eng::Node* clubGetChildByRoute(eng::Node* root, const std::string& route) {
    eng::Node* node = root;
    std::string name;
    // Empty names are skipped, so "a..b" walks like "a.b". Once a child is missing the node stays
    // null and later steps do nothing.
    auto step = [&node, &name]() {
        if (name.empty() || !node) return;
        node = node->getChildByName(name);
        name.clear();
    };
    for (const char c : route) {
        // An underscore separates as well: "btn_ok" looks for "btn" and then "ok" inside it. An
        // empty route gives the root itself.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name.push_back(c);
        } else {
            step();
        }
    }
    // The last name has no separator behind it, so it still needs its step.
    step();
    return node;
}

bool clubIsVisible(const eng::Node* node) {
    // A hidden ancestor hides the node, so the whole parent chain is checked; a null node counts
    // as not visible.
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node != nullptr;
}

std::string clubClipNickName(const std::string& text, int length) {
    return StringUtil::clipString(text, length);
}

void clubHintTableViewAllReload() {
    DisplayUtils::showToast("数据有更新，已返回首条，请重新查看");
}

std::string clubFormatWeixinHeadUrl(const std::string& address, int size) {
    // "a/b/132" with size 64 becomes "a/b/64".
    const std::size_t slash = address.find_last_of('/');
    if (address.empty() || slash == std::string::npos) return address;
    return address.substr(0, slash + 1) + std::to_string(size);
}

void clubPutRectRoundHead(eng::Node* holder, const std::string& picture, float size, bool grey) {
    static constexpr const char* kHeadName = "rectRoundHead";
    static constexpr const char* kDefaultHead = "club/member_info/head_default.png";
    if (!holder) return;
    if (eng::Node* old = holder->getChildByName(kHeadName)) {
        // Removal waits for the frame's end: unnamed, a second fill of this frame keeps it.
        old->setName("");
        old->removeFromParent();
    }
    auto head = clubCreateRectRoundHead(picture.empty() ? kDefaultHead : picture, size, grey);
    const eng::Size box = holder->getContentSize();
    head->setPosition(box.width / 2, box.height / 2);
    holder->addChild(std::move(head), 0, kHeadName);
}

std::unique_ptr<eng::Sprite> clubCreateRectRoundHead(const std::string& picture, float size, bool grey) {
    ResManager::SpriteOptions options;
    options.size = eng::Size{size, size};
    std::unique_ptr<eng::Sprite> head = ResManager::getInstance().loadSprite(picture, options);
    const char* program = grey ? ShaderManager::DIV_CIRCLE_ROUND_BOX_GRAY : ShaderManager::DIV_CIRCLE_ROUND_BOX;
    // Without the mask program the picture still shows, just without rounding or greying.
    if (const eng::TextureEffect* mask = ShaderManager::getProgram(program)) head->setEffect(*mask);
    return head;
}

void clubFillBackground(eng::Node& node) {
    ClubLayout::fillBackground(node);
}

float CLUB_LAYOUT_OFFSET_X() {
    // Reads 0 before the layout's init, and the value can change when the iOS answer arrives, so
    // ask again instead of keeping a copy.
    return ClubLayout::getInstance().offsetX();
}
