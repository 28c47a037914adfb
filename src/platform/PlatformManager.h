#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "platform/ChannelAdapter.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformEdition.h"
#include "platform/PlatformRecord.h"

// The one place where the client learns which edition it runs as and reaches the channel's
// store SDK. init builds the platform record from the defaults and the edition file, loads
// the channel's adapter and registers the outside SDKs whose identifiers are set; afterwards
// the getters answer and the channel operations go to the adapter, with a fallback for each
// operation the adapter lacks. On the desktop build the channel is PLT_MW_DEBUG unless the
// edition names PLT_MW_WIN_TEST. One per director, so every test director starts from the
// shipped edition. Main thread only.
class PlatformManager : public Service<PlatformManager> {
public:
    static constexpr int LOGINTYPE_RANDOM = 1;
    static constexpr int LOGINTYPE_MW = 2;
    static constexpr int LOGINTYPE_GUID = 3;
    static constexpr int LOGINTYPE_SDK = 4;
    static constexpr const char* DEFAULT_VERSION_NAME = "跑胡子";

    // What the host service reads once when it is created.
    struct HostGlobals {
        std::string HOST_CONFIG_URL;
        std::optional<std::string> HOST_WEB_URL;
        std::string HOST_ENV;
    };

    using LoginCallback = ChannelAdapter::LoginCallback;
    using SwitchCallback = ChannelAdapter::SwitchCallback;
    using PayListener = ChannelAdapter::PayListener;

    // The edition file; nothing stands for a build without one. Set before init.
    void setEdition(std::optional<PlatformEdition> edition) { edition_ = std::move(edition); }
    const std::optional<PlatformEdition>& getEdition() const { return edition_; }

    // Builds the record and loads the adapter once; registers the outside SDKs on every call.
    void init();
    bool isInited() const { return inited_; }

    // --- getters ---
    int getPlatform() const { return record_.id; }
    std::string getPlatformVersion() const;
    int getGameId() const { return record_.gameId; }
    int getPlatformId() const { return record_.platformId; }
    int getClientId() const { return record_.clientId; }
    const std::vector<int>& getClientGameList() const { return record_.gameList; }
    int getClientMainGameId() const { return record_.mainGameId; }
    std::string getAppVersionName() const { return record_.versionName.value_or(DEFAULT_VERSION_NAME); }
    const std::string& getOriginEnv() const { return record_.env; }
    int getBuild() const;
    std::optional<int> getSDKPayType() const;
    std::optional<std::string> getBundleId() const;
    // The edition's view configuration, which replaces "project.json"; nothing when none.
    std::optional<Json> getViewConfig() const;
    // Replaces the edition's view configuration (nothing removes it).
    void setViewConfig(std::optional<Json> config);
    const PlatformRecord& getRecord() const { return record_; }

    bool isWinDebug() const { return winDebug_; }
    bool isOpenWinUpdate() const { return winUpdate_; }
    bool isMWLogin() const { return !winDebug_; }
    bool isIOSReview() const { return review_; }
    void setReview(bool review) { review_ = review; }
    bool isPlatformPay() const { return platformPay_; }
    void setPlatformPay(bool pays) { platformPay_ = pays; }
    int getLoginType() const { return loginType_; }
    void setLoginType(int kind) { loginType_ = kind; }
    // Merges the version reply's platform information into the record: the record's own keys
    // with their types, except the channel; anything else is ignored with a log line.
    void updatePlatformInfo(const Json& info);
    // Answers nothing; nothing calls it.
    std::optional<bool> isSupportThdWechatPay() const { return std::nullopt; }

    SdkIdentifiers& sdkIds() { return sdkIds_; }
    HostGlobals& hostGlobals() { return hosts_; }
    ChannelAdapter* getAdapter() const { return adapter_.get(); }

    // --- the channel's operations ---
    // Without an adapter login the callback gets {code -1} at once.
    void login(const LoginCallback& callback);
    // Without an adapter switch the app restarts and the callback is not called.
    void switchAccount(const SwitchCallback& callback);
    // The channel's exit (a positive answer quits), else the exit alert.
    void exitGame();
    void pay(const std::string& payData, const Json& user);
    std::optional<std::string> getPayExtra();
    void checkPay();
    void completePay(const Json& record);
    void addPayListener(PayListener listener);
    void report(const Json& record);

private:
    void buildRecord();
    void loadAdapter();
    void registerOutsideSdks();
    const Json* editionField(const char* key) const;

    std::optional<PlatformEdition> edition_ = PlatformEdition::shipped();
    PlatformRecord record_ = PlatformRecord::defaults();
    SdkIdentifiers sdkIds_ = SdkIdentifiers::product();
    HostGlobals hosts_;
    std::unique_ptr<ChannelAdapter> adapter_;
    bool built_ = false;
    bool inited_ = false;
    bool winDebug_ = false;
    bool winUpdate_ = false;
    bool review_ = false;
    bool platformPay_ = false;
    int loginType_ = LOGINTYPE_MW;
};
