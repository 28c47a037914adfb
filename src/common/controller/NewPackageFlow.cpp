#include "common/controller/NewPackageFlow.h"

#include <cmath>
#include <cstdio>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/manager/DeviceManager.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "engine/draw/Label.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/general/AppContactUtils.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/vudara/VudaraService.h"

namespace {

constexpr const char* kTag = "UpdateController";
using MSG = VudaraMsgConfig;

void alignTextLeft(BasePanel& alert) {
    if (!alert.layout()) return;
    if (auto* label = dynamic_cast<eng::Label*>(alert.layout()->getChildByName("txt")))
        label->setHorizontalAlignment(eng::TextHAlignment::Left);
}

std::string megabytes(const char* format, const Json& size) {
    const double bytes = Record::asNumber(size);
    char text[128];
    std::snprintf(text, sizeof text, format, bytes / 1024.0 / 1024.0);
    return text;
}

bool granted(const Json& answer) {
    const Json& entry = Record::object(answer, PermissionsUtils::WRITE_EXTERNAL_STORAGE);
    return Record::integer(entry, "grantResult", -1) == PermissionsUtils::Permission::PERMISSION_GRANTED;
}

}  // namespace

NewPackageFlow::NewPackageFlow(Progress progress, std::function<std::string()> packagePath)
    : progress_(std::move(progress)), packagePath_(std::move(packagePath)) {}

std::string NewPackageFlow::randomized(const std::string& url) {
    return url + "?rand=" + std::to_string(TimeUtils::deviceTime());
}

void NewPackageFlow::downloadNewApp(const std::string& url, bool retry) {
    NativeBridge& bridge = NativeBridge::getInstance();
    // The desktop answers that it installs packages, but nothing is ever installed here: the
    // package goes through the browser, as on a phone whose shell cannot install.
    if (bridge.isDesktop() || !AppContactUtils::isInstallPackageMethod()) {
        showBrowserAlert(url);
        return;
    }
    closePermissionAlert();
    if (bridge.isAndroid() && DeviceManager::getSDKVersionInt() >= kStoragePermissionLevel) {
        PermissionsUtils::requestPermissions(
            {{{"permissions", Json::array({PermissionsUtils::WRITE_EXTERNAL_STORAGE})}},
             [this, url, retry](const Json& answer, const Json&) {
                 if (granted(answer)) {
                     askInstallRight(url, retry);
                 } else {
                     showBrowserAlert(url);
                 }
             }});
        return;
    }
    askInstallRight(url, retry);
}

void NewPackageFlow::askInstallRight(const std::string& url, bool retry) {
    AppContactUtils::hasInstallUnKnownApkPermission(
        {Json::object(), [this, url, retry](const Json& answer, const Json&) {
             const bool allowed = answer.is_object() && answer.value("result", Json()) == 1;
             if (allowed) {
                 VudaraService::getInstance().requestDownloadFile(
                     {{"url", randomized(url)}, {"fileName", packagePath_()}});
             } else if (!retry) {
                 showPermissionAlert(url);
             }
         }});
}

void NewPackageFlow::showBrowserAlert(const std::string& url) {
    // No close cross, and the alert stays after its button so that the page can be opened again.
    DisplayUtils::openAlert(
        BROWSER_TEXT, "确定", [url] { DisplayUtils::openNormalWebview(randomized(url)); }, {}, {}, true, alignTextLeft,
        true);
}

void NewPackageFlow::showPermissionAlert(const std::string& url) {
    closePermissionAlert();
    DisplayUtils::openAlert(
        PERMISSION_TEXT, "确定",
        [this, url] {
            if (!AppContactUtils::allowInstallUnKnownApk()) {
                showBrowserAlert(url);
                closePermissionAlert();
            } else {
                pending_ = url;
            }
        },
        "再试一次",
        [this, url] {
            closePermissionAlert();
            downloadNewApp(url, true);
        },
        true,
        [this](BasePanel& alert) {
            alignTextLeft(alert);
            permissionAlert_ = alert.getRef();
        },
        true);
}

void NewPackageFlow::closePermissionAlert() {
    if (auto* alert = dynamic_cast<BasePanel*>(permissionAlert_.get())) alert->destroy(true, true);
    permissionAlert_ = {};
}

void NewPackageFlow::onForeground() {
    if (!pending_) return;
    const std::string url = *pending_;
    pending_.reset();
    downloadNewApp(url, true);
}

void NewPackageFlow::onDownloadStatus(const Json& download) {
    if (!download.is_object()) return;
    const int status = download.value("status", -1);
    if (status == MSG::DOWNLOAD_DOWNLOAD) {
        const double size = download.value("size", 1.0);
        const double cur = download.value("curSize", 0.0);
        progress_(megabytes("下载最新安装包文件大小：%.2fMB", Record::field(download, "size")),
                  size > 0 ? std::floor(cur / size * 100.0) : 0.0);
    } else if (status == MSG::DOWNLOAD_INSTALLSUC) {
        progress_("下载完成，正在等待安装", 100.0);
        install();
    } else if (status == MSG::DOWNLOAD_DFAILED || status == MSG::DOWNLOAD_CHECKFAILED ||
               status == MSG::DOWNLOAD_INSTALLFAILED) {
        progress_("下载安装包失败，请联系客服并上传日志进行解决", std::nullopt);
    }
}

void NewPackageFlow::install() {
    AppContactUtils::installPackage({{{"fileUrl", packagePath_()}}, [this](const Json& answer, const Json&) {
                                         const Json result =
                                             answer.is_object() ? answer.value("result", Json()) : Json();
                                         if (result == "ok") {
                                             DeviceManager::exitGame();
                                             return;
                                         }
                                         progress_("安装失败，请联系客服并上传日志进行解决", std::nullopt);
                                         printLog(kTag, "install apk error:%s", result.dump().c_str());
                                     }});
}
