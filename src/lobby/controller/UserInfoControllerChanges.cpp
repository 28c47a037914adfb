// The profile changes, bindings and registration of UserInfoController, with their replies.
#include <optional>

#include "common/config/CMNEventConfig.h"
#include "common/controller/ItemController.h"
#include "common/init.h"
#include "common/model/CurrentUser.h"
#include "common/model/ItemData.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/StringUtil.h"
#include "core/view/BasePanel.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyRoomLocations.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/BindCNIDView.h"
#include "lobby/views/panel/userInfo/BindPhoneView.h"
#include "lobby/views/panel/userInfo/ModifyNickView.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

using G = GrpcDefines;
namespace L = LobbyEventConfig;

// Texts written here and messages taken from replies both end up in this helper, so panelText is
// applied in one place.
void toast(const std::string& text) {
    DisplayUtils::showToast(StringUtil::panelText(text));
}

template <class View>
View* openView(const char* clsName) {
    // Gives null when the panel is absent, is closing or is of another type. Callers therefore
    // need one null test before they fall back to a toast, and a tip never lands on a dialog that
    // is on its way out.
    BasePanel* panel = PanelManager::getInstance().getPanel(clsName);
    return panel && !panel->isClosing() ? dynamic_cast<View*>(panel) : nullptr;
}

// The text through the open dialog's tip, else as a toast.
template <class View>
void tipOr(const char* clsName, void (View::*tip)(const std::string&), const std::string& text) {
    // The tip is a member pointer, so one helper serves dialogs with differently named tip
    // methods; BindCNIDView, for one, has a name tip and a number tip.
    if (View* view = openView<View>(clsName))
        (view->*tip)(text);
    else
        toast(text);
}

void closePanel(const char* clsName) {
    PanelManager::getInstance().closePanel(clsName);
}

// The message of a refused reply, found under `key` ("codeMsgReply" or "CodeMsgReply").
void toastRefusal(const Json& reply, const char* key) {
    // A reply without that object shows nothing; the handler still stops, because it returns after
    // this call.
    if (const Json* box = Record::find(reply, key)) toast(Record::text(*box, "message"));
}

// Success is 0, so the fallback of -1 makes a reply without a code count as refused.
int resultCode(const Json& reply, const char* key) {
    return Record::integer(Record::object(reply, key), "resultCode", -1);
}

// Tells the player itself, so callers just return on null. The reply handlers ask again because
// the user held when the request went out may be gone when the answer arrives.
UserData* loggedIn() {
    UserData* user = CurrentUser::get();
    if (!user) toast(UserInfoController::NOT_LOGGED_IN);
    return user;
}

std::string wxAppId() {
    return PlatformManager::getInstance().sdkIds().PLT_WX_APPID;
}

// Shared by the code request and the binding. It shows the error itself, so a false result needs
// no further message.
bool goodPhone(const std::string& phone) {
    if (StringUtil::isPhoneNumber(phone)) return true;
    tipOr<BindPhoneView>("BindPhonePanel", &BindPhoneView::showBindTip, "手机号不正确");
    return false;
}

void raise(const char* name) {
    EventUtils::dispatchEvent(name);
}

}  // namespace

// ---- profile

void UserInfoController::modifyNickName(const std::optional<std::string>& name) {
    // A free count that was never fetched counts as no free change, so the price is checked then
    // too. With a price of 10 items, holding 9 is refused here and holding 10 goes on. While a
    // free change is left, the item count isn't looked at.
    const auto cost = getNickCostData();
    const bool free = freeTimes_ && *freeTimes_ > 0;
    if (!free && ItemController::getInstance().getItemCount(cost->getItemId()) < cost->getCount()) {
        if (auto* view = openView<ModifyNickView>("ModifyNickPanel"))
            view->showLackMoney(true);
        else
            toast("您的道具不足，无法修改昵称");
        return;
    }
    if (!loggedIn()) return;
    if (!name || name->empty()) {
        tipOr<ModifyNickView>("ModifyNickPanel", &ModifyNickView::showTips, "昵称不能为空");
        return;
    }
    if (StringUtil::isContainBindwords(*name)) {
        tipOr<ModifyNickView>("ModifyNickPanel", &ModifyNickView::showTips, "包含敏感词");
        return;
    }
    // The reply handler takes the new name from here and not from the reply, so this must be set
    // before the request goes out.
    pendingNick_ = *name;
    // The loading display stays up until the reply handler hides it as its first step, before any
    // early return. The other requests below follow the same pairing.
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::player_changeNickName,
                                         {{"nickName", *name}, {"gameId", common::SERVER_GAME_ID()}});
}

void UserInfoController::processModifyNickName(const Json& reply) {
    DisplayUtils::hideLoading();
    // This reply holds its code and message at the top level, while the other profile changes wrap
    // them in "codeMsgReply".
    if (Record::integer(reply, "resultCode", -1) != 0) {
        tipOr<ModifyNickView>("ModifyNickPanel", &ModifyNickView::showTips,
                              StringUtil::panelText(Record::text(reply, "message")));
        return;
    }
    UserData* user = loggedIn();
    if (!user) return;
    // The local profile changes only after the server has agreed, and before the views are
    // refreshed, so they read the new name.
    user->userData["nickName"] = pendingNick_;
    if (freeTimes_) --*freeTimes_;
    updateUserInfoToViews();
    closePanel("ModifyNickPanel");
}

// Sex, head and location share this one message. The update type says which of them is meant, and
// processModifyUserInfo picks the field to store by the type found in the reply.
void UserInfoController::sendChangeUserInfo(Json userInfo, int updateType) {
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::player_changeUserInfo,
                                         {{"userInfo", std::move(userInfo)}, {"updateType", updateType}});
}

void UserInfoController::modifySex(const Json& sex) {
    if (!loggedIn()) return;
    // Takes raw JSON, so a value that can't be read as an integer is refused together with those
    // out of range: 0 and 1 pass, 2 and -1 get the toast.
    const std::optional<int> value = Record::toInt(sex);
    if (!value || *value < 0 || *value > 1) {
        toast("选择的性别格式不对");
        return;
    }
    sendChangeUserInfo({{"sex", *value}}, SEX);
}

// Without a url the request carries an empty object, and the type alone asks for the WeChat head.
// The address to store then comes back in the reply.
void UserInfoController::modifyHeadImage(const std::optional<std::string>& url) {
    if (!loggedIn()) return;
    if (url)
        sendChangeUserInfo({{"avatar", *url}}, AVATAR);
    else
        sendChangeUserInfo(Json::object(), WECHAT_AVATAR);
}

// An unchanged location sends nothing, so repeated position answers cost no request. An empty text
// is a value like others: if a location is stored, it differs and is sent.
void UserInfoController::modifyLocation(const std::string& location) {
    UserData* user = loggedIn();
    if (!user || location == user->getLocation()) return;
    sendChangeUserInfo({{"location", location}}, LOCATION);
}

std::optional<std::string> UserInfoController::locationText(const Json& answer, const std::string& platform) {
    // No answer and an answer without a fix must stay apart: the first gives nullopt and
    // sendSetLocation sends nothing, the second gives an empty text that goes on to
    // modifyLocation.
    if (answer.is_null()) return std::nullopt;
    const std::optional<Json> fix = LobbyRoomLocations::locationFromAnswer(answer, platform);
    return fix && fix->is_object() && !fix->empty() ? fix->dump() : std::string();
}

void UserInfoController::sendSetLocation() {
    // The event carries JSON, which can't hold a function, so the callback is stashed and only its
    // token travels. The callback looks the controller up when it runs instead of capturing this,
    // and does nothing if there is none by then.
    const int64_t token = EventCallbacks::getInstance().stash([](const Json& answer) {
        UserInfoController* self = UserInfoController::find();
        const auto text = locationText(answer, NativeBridge::getInstance().platformName());
        if (self && text) self->modifyLocation(*text);
    });
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_ONCELOCATION, {{"callback", token}});
}

void UserInfoController::processModifyUserInfo(const Json& reply) {
    DisplayUtils::hideLoading();
    const Json* info = Record::find(reply, "userInfo");
    // Both a zero code and the "userInfo" object are needed, as the cases below read their new
    // values from that object.
    if (resultCode(reply, "codeMsgReply") != 0 || !info) {
        toastRefusal(reply, "codeMsgReply");
        return;
    }
    UserData* user = loggedIn();
    if (!user) return;
    // The type comes from the reply, so the handler needs no memory of what was asked. A location
    // is stored without an event or a panel to close, and a type with no case here changes
    // nothing.
    switch (Record::integer(reply, "updateType")) {
        case LOCATION:
            user->userData["location"] = Record::field(*info, "location");
            break;
        case SEX:
            user->userData["sex"] = Record::field(*info, "sex");
            raise(L::LOBBY_EVT_UPDATEUSERINFO);
            closePanel("ModifySexPanel");
            break;
        // Both ways of choosing a head end in the same stored field, so they share the event and
        // the closing.
        case AVATAR:
        case WECHAT_AVATAR:
            user->userData["avatar"] = Record::field(*info, "avatar");
            raise(L::LOBBY_EVT_UPDATEUSERINFO_HEAD);
            closePanel("ModifyHeadPanel");
            break;
        default:
            break;
    }
}

// ---- phone and identity card

void UserInfoController::getPhoneMsgCode(const std::string& phone) {
    // Unlike bindPhone, asking for a code doesn't require a logged-in user.
    if (!goodPhone(phone)) return;
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::player_checkPhone,
                                         {{"phone", phone}, {"gameId", common::SERVER_GAME_ID()}});
}

void UserInfoController::processPhoneMsgCode(const Json& reply) {
    DisplayUtils::hideLoading();
    // The server's message is shown on success as well as on refusal; only the countdown below
    // depends on the code.
    toast(Record::text(reply, "message"));
    if (Record::integer(reply, "resultCode", -1) != 0) return;
    BasePanel* panel = PanelManager::getInstance().getPanel("BindPhonePanel");
    if (auto* view = dynamic_cast<BindPhoneView*>(panel); view && panel->isActive()) view->showTicker();
}

void UserInfoController::bindPhone(const std::string& phone, const std::optional<std::string>& msgCode) {
    // The login test runs first, so a logged-out player sees only that message and not a phone
    // error as well.
    if (!loggedIn() || !goodPhone(phone)) return;
    // Only the length counts: the server judges the code itself.
    if (!msgCode || StringUtil::utf8CharCount(*msgCode) != 4) {
        toast("请输入4位验证码");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(
        &G::player_bindPhone, {{"phone", phone}, {"msgCode", *msgCode}, {"gameId", common::SERVER_GAME_ID()}});
}

void UserInfoController::processBindPhone(const Json& reply) {
    DisplayUtils::hideLoading();
    const Json* info = Record::find(reply, "bindPhoneInfo");
    // The code is read from "statusCode" at the top level, yet the refusal message sits in
    // "CodeMsgReply" with a capital C. processBindIDCards reads the same layout.
    if (Record::integer(reply, "statusCode", -1) != 0 || !info) {
        toastRefusal(reply, "CodeMsgReply");
        return;
    }
    UserData* user = loggedIn();
    if (!user) return;
    // Stored before the refresh, so the views see the binding. The reward panel comes last, after
    // the dialog is closed, and only if the reward list is already held.
    user->bindInfo["bindPhoneInfo"] = *info;
    updateUserInfoToViews();
    closePanel("BindPhonePanel");
    toast("手机号绑定成功");
    if (phoneRewards_) DisplayUtils::openGetRewardPanel(*phoneRewards_);
}

void UserInfoController::bindIDCards(const std::string& idCard, const std::optional<std::string>& name) {
    if (!loggedIn()) return;
    // The checks run name first, then number, and stop at the first failure, so one tip shows at a
    // time, beside the input it concerns.
    if (!name || name->empty()) {
        tipOr<BindCNIDView>("BindCNIDPanel", &BindCNIDView::showNameTip, "姓名为空");
        return;
    }
    if (StringUtil::isContainBindwords(*name)) {
        tipOr<BindCNIDView>("BindCNIDPanel", &BindCNIDView::showNameTip, "包含敏感词");
        return;
    }
    if (!StringUtil::isChinaID(idCard)) {
        tipOr<BindCNIDView>("BindCNIDPanel", &BindCNIDView::showIDTip, "身份证号错误");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::player_bindIDCard, {{"idCard", idCard}, {"name", *name}});
}

void UserInfoController::processBindIDCards(const Json& reply) {
    DisplayUtils::hideLoading();
    const Json* info = Record::find(reply, "bindCardInfo");
    if (Record::integer(reply, "statusCode", -1) != 0 || !info) {
        toastRefusal(reply, "CodeMsgReply");
        return;
    }
    UserData* user = loggedIn();
    if (!user) return;
    user->bindInfo["bindCardInfo"] = *info;
    updateUserInfoToViews();
    closePanel("BindCNIDPanel");
    toast("实名认证成功");
    if (cardRewards_) DisplayUtils::openGetRewardPanel(*cardRewards_);
}

// ---- WeChat and registration

void UserInfoController::openWechat(bool isSync) {
    // Kept in a member because the choice is needed later in two places: the bind request,
    // including its repeat after the alert, and onWechatBound.
    syncWechat_ = isSync;
    const Json fields = {{"checkSignature", false}, {"appId", wxAppId()}};
    // Two asynchronous steps: the installed check, then the authorisation. The inner call runs
    // after this method may have returned, so the fields are captured by copy.
    WeixinUtils::isWXAppInstalled({fields, [fields](const Json& ret, const Json&) {
                                       if (!WeixinUtils::readInstalled(ret)) {
                                           DisplayUtils::openAlert(WeixinUtils::NOT_INSTALLED_ALERT);
                                           return;
                                       }
                                       WeixinUtils::auth({fields, [](const Json& answer, const Json&) {
                                                              // A cancelled or failed authorisation ends here.
                                                              const auto code = WeixinUtils::readAuthCode(answer);
                                                              UserInfoController* self = UserInfoController::find();
                                                              if (code && self) self->bindWechat(*code, true);
                                                          }});
                                   }});
}

void UserInfoController::bindWechat(const std::optional<std::string>& code, bool checkWechat) {
    if (!loggedIn()) return;
    Json body = {{"checkWechat", checkWechat},
                 {"syncUserInfo", syncWechat_},
                 {"appId", wxAppId()},
                 {"gameId", common::SERVER_GAME_ID()}};
    // Without a code the key is left out of the body. That is the confirmed repeat from
    // processbindWechat, which also sends checkWechat as false.
    if (code) body["code"] = *code;
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::player_bindWechat, body);
}

void UserInfoController::processbindWechat(const Json& reply) {
    DisplayUtils::hideLoading();
    const int code = resultCode(reply, "CodeMsgReply");
    // Tested before the general refusal, which would only show a toast. For example, code 14 opens
    // the alert, confirming sends a second request, and its reply comes back here; a 0 then leads
    // to onWechatBound. Cancelling sends nothing.
    if (code == WECHAT_TAKEN_CODE) {
        DisplayUtils::openAlert(
            WECHAT_TAKEN_ALERT, "确定",
            [] {
                if (UserInfoController* self = UserInfoController::find()) self->bindWechat(std::nullopt, false);
            },
            "取消");
        return;
    }
    if (code != 0) {
        toastRefusal(reply, "CodeMsgReply");
        return;
    }
    if (UserData* user = loggedIn()) onWechatBound(*user, reply);
}

void UserInfoController::onWechatBound(UserData& user, const Json& reply) {
    user.bindInfo["bindWxInfo"] = Record::field(reply, "bindWxInfo");
    const Json* info = Record::find(reply, "userInfo");
    // The profile is overwritten only if the player chose to sync and the reply brings the data;
    // otherwise just the binding is stored.
    if (syncWechat_ && info && info->is_object()) {
        for (const char* key : {"sex", "nickName", "avatar"}) user.userData[key] = Record::field(*info, key);
        raise(L::LOBBY_EVT_UPDATEUSERINFO);
        raise(L::LOBBY_EVT_UPDATEUSERINFO_HEAD);
    }
    updateUserInfoToViews();
    closePanel("BindWechatPanel");
    closePanel("RegisterPanel");
    if (wechatRewards_) DisplayUtils::openGetRewardPanel(*wechatRewards_);
    // After a sync request the head question is left out. Without one, the player is asked, and
    // confirming only raises an event for others to act on.
    if (!syncWechat_) {
        DisplayUtils::openAlert(
            WECHAT_HEAD_ALERT, "确认使用", [] { raise(CMNEventConfig::CMN_ATTIRED_USE_WECHAT); }, "取消");
    }
    // Looked up with find, so the transfer info is requested only if that controller already
    // exists.
    if (GoldTransferController* transfer = GoldTransferController::find()) transfer->getItemTransferInfo();
}

void UserInfoController::requestRegister(const Json& info) {
    if (!loggedIn()) return;
    const std::string name = Record::text(info, "name");
    if (name.empty()) {
        toast("昵称不能为空");
        return;
    }
    // The limit itself is allowed: a width of 14 passes and 15 is refused.
    if (StringUtil::getInputStringWidth(name) > MAX_REGISTER_WIDTH) {
        toast("您的昵称过长");
        return;
    }
    if (StringUtil::isContainBindwords(name)) {
        toast("包含敏感词");
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(
        &G::player_changeUserInfoFirstTime,
        {{"nickName", name}, {"sex", Record::field(info, "sex")}, {"avatar", Record::field(info, "avatar")}});
}

void UserInfoController::processRegister(const Json& reply) {
    DisplayUtils::hideLoading();
    // A reply that isn't an object is dropped without a message, but only after the loading
    // display is gone.
    if (!reply.is_object()) return;
    if (Record::integer(reply, "result", -1) != 0) {
        toast(Record::text(reply, "message"));
        return;
    }
    UserData* user = loggedIn();
    if (!user) return;
    // Unlike a nickname change, the stored values come from the reply and not from what was sent.
    // They are written before the refresh and the two events, whose listeners may read them.
    for (const char* key : {"sex", "nickName", "avatar"}) user->userData[key] = Record::field(reply, key);
    updateUserInfoToViews();
    raise(L::LOBBY_EVT_UPDATEUSERINFO);
    raise(L::LOBBY_EVT_UPDATEUSERINFO_HEAD);
    closePanel("RegisterPanel");
}
