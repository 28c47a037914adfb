#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"
#include "engine/core/NodeRef.h"

// The new application package, when the version service says the installed one is too old:
// on a phone that installs packages, the storage and install rights are asked, the shell
// downloads the package and the system installer takes over; everywhere else (the desktop
// installs no package, iOS has only its store) the browser alert sends the player to the
// download page. Main thread only.
class NewPackageFlow {
public:
    using Progress = std::function<void(const std::string& text, std::optional<double> percent)>;

    static constexpr const char* BROWSER_TEXT =
        "亲爱的玩家：\n    "
        "我们的游戏有重要内容需要更新，本次更新将采用换包更新的方式。点击确定将会跳转浏览器下载新包。";
    static constexpr const char* PERMISSION_TEXT =
        "亲爱的玩家：\n    我们的游戏有重要内容需要更新，本次更新将采用换包更新的方式。需要获取您安装外部应用的权限。";
    static constexpr int kStoragePermissionLevel = 23;

    NewPackageFlow(Progress progress, std::function<std::string()> packagePath);

    void downloadNewApp(const std::string& url, bool retry);
    // `download` of the shell's download status.
    void onDownloadStatus(const Json& download);
    // Back in the foreground: a pending install is taken up again.
    void onForeground();
    const std::optional<std::string>& pendingInstall() const { return pending_; }

    // The address with "?rand=" and the current time in seconds.
    static std::string randomized(const std::string& url);

private:
    void askInstallRight(const std::string& url, bool retry);
    void showBrowserAlert(const std::string& url);
    void showPermissionAlert(const std::string& url);
    void closePermissionAlert();
    void install();

    Progress progress_;
    std::function<std::string()> packagePath_;
    eng::NodeRef permissionAlert_;
    std::optional<std::string> pending_;
};
