#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}
class ItemData;
class UserData;

// The one place where the current user's profile changes: nickname (free, then priced), sex,
// head and location; the phone, identity-card and WeChat bindings; the first registration;
// the rewards promised for each binding; random nicknames. A screen that shows server data is
// opened only once that data is held. State lives for the run; a re-login keeps it.
// One per director (getInstance), main thread only.
class UserInfoController : public Service<UserInfoController> {
public:
    static constexpr const char* TAG = "UserInfoController";
    static constexpr int SEX = 1, BIRTHDAY = 2, LOCATION = 3, AVATAR = 4, FIGURE = 5, WECHAT_AVATAR = 6;
    static constexpr const char* PANEL_ROOT = "lobby.views.panel.userInfo.";
    static constexpr const char* NAME_LIB = "staticLibs/NickNameLib.json";
    static constexpr const char* NOT_LOGGED_IN = "当前未登录";
    static constexpr const char* WECHAT_TAKEN_ALERT =
        "该微信号已绑定账号，您是否确定微信号解绑原账号，且绑定当前账号。（解绑后原账号无法找回）";
    static constexpr const char* WECHAT_HEAD_ALERT = "恭喜您成功绑定微信！\n是否同步使用您的微信头像";
    static constexpr int WECHAT_TAKEN_CODE = 14;
    static constexpr int MAX_REGISTER_WIDTH = 14;

    using RewardCallback = std::function<void(const std::vector<std::unique_ptr<ItemData>>&)>;

    explicit UserInfoController(eng::Director& director);
    static void registerListeners();

    // --- openers
    void openUserInfo();
    void openModifySex();
    void openModifyHead();
    void openModifyNick();
    void openBindPhone();
    void openBindCNID();
    void openBindWechat();
    void openRegisterPanel();
    void checkOpenView();
    // A dialog was asked for and opens once its data arrives.
    bool hasWaitingView() const { return wantCard_ || wantPhone_ || wantNick_ || wantWechat_ || wantRegister_; }

    // --- profile
    void modifyNickName(const std::optional<std::string>& name);
    void modifySex(const Json& sex);
    // No url: the WeChat head.
    void modifyHeadImage(const std::optional<std::string>& url = std::nullopt);
    void modifyLocation(const std::string& location);
    void sendSetLocation();
    // The location service's answer on that platform, as the location text (empty without a
    // fix); nothing when there is no answer.
    static std::optional<std::string> locationText(const Json& answer, const std::string& platform);

    // --- bindings and registration
    void getPhoneMsgCode(const std::string& phone);
    void bindPhone(const std::string& phone, const std::optional<std::string>& msgCode);
    void bindIDCards(const std::string& idCard, const std::optional<std::string>& name);
    void openWechat(bool isSync);
    void bindWechat(const std::optional<std::string>& code, bool checkWechat);
    // {name, sex, avatar}
    void requestRegister(const Json& info);

    // --- fetches and data for panels
    void getModifyNameTimes();
    void getBindReward();
    std::unique_ptr<ItemData> getNickCostData() const;
    std::vector<std::unique_ptr<ItemData>> getBindRewardData() const;
    std::vector<std::unique_ptr<ItemData>> getBindTelRewardData() const;
    std::vector<std::unique_ptr<ItemData>> getBindWechatRewardData() const;
    void getWechatReward(RewardCallback callback);
    std::string getRandomName() const;
    void updateUserInfoToViews() const;
    std::optional<int> getFreeTimes() const { return freeTimes_; }

    // --- replies
    void processModifyNameTimes(const Json& reply);
    void processBindReward(const Json& reply);
    void processModifyNickName(const Json& reply);
    void processModifyUserInfo(const Json& reply);
    void processPhoneMsgCode(const Json& reply);
    void processBindPhone(const Json& reply);
    void processBindIDCards(const Json& reply);
    void processbindWechat(const Json& reply);
    void processRegister(const Json& reply);

private:
    friend class Service<UserInfoController>;
    // The name lists need the packaged files and the banned-word filter, set after the start.
    void firstReach();
    void loadNames();
    void openIf(bool& wanted, bool held, const char* panel, const std::function<Json()>& args);
    void sendChangeUserInfo(Json userInfo, int updateType);
    void onWechatBound(UserData& user, const Json& reply);
    static Json amountsOf(const std::vector<std::unique_ptr<ItemData>>& items);
    static std::vector<std::unique_ptr<ItemData>> itemsOf(const std::optional<Json>& list);

    std::optional<int> freeTimes_;
    std::optional<Json> nickPrice_;
    std::optional<Json> cardRewards_;
    std::optional<Json> phoneRewards_;
    std::optional<Json> wechatRewards_;
    bool wantCard_ = false, wantPhone_ = false, wantNick_ = false, wantWechat_ = false, wantRegister_ = false;
    bool wantWechatReward_ = false;
    RewardCallback wechatRewardCallback_;
    std::string pendingNick_;
    bool syncWechat_ = false;
    std::vector<std::string> firstNames_;
    std::vector<std::string> lastNames_;
};
