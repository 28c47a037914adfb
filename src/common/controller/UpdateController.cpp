/*
 * Prepares the resource manifests, has the native shell update the resources and then starts the
 * login. firstReach subscribes to the shell and to the events, then init fills in the manifests,
 * the client version and the package path. The host hook stores the server's update settings and
 * calls startCheck, which either enters the game or sends the shell a request. The shell's answers
 * come back through onShellMessage and end in a progress text, a download, a restart or enterGame.
 * The settings are kept in members between these steps, so setUpdateInfo has to run before
 * startCheck.
 */
#include "common/controller/UpdateController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "common/controller/LoginController.h"
#include "common/controller/MiniGameController.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/PanelManager.h"
#include "core/message/JsonText.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/desktop/DesktopUpdateShell.h"
#include "sdk/vudara/UpdateManifest.h"

namespace {

using MSG = VudaraMsgConfig;
constexpr const char* kPackageName = "tuvo-latest.apk";
// Shown when an update push brings no text of its own.
constexpr const char* kPushText = "发现了新的游戏资源，是否现在重启游戏下载最新资源获得更好的游戏体验?";

eng::FileUtils& files() {
    return eng::Director::getInstance()->getService<eng::FileUtils>();
}

// A missing file gives nothing silently, while a manifest that can't be parsed is also logged with
// the parser's reason.
std::optional<UpdateManifest> readManifest(const std::string& name) {
    eng::FileUtils& f = files();
    if (!f.isFileExist(name)) return std::nullopt;
    const auto text = f.getStringFromFile(name);
    if (!text) return std::nullopt;
    std::string why;
    auto manifest = UpdateManifest::parse(*text, UpdateManifest::Mode::Lenient, &why);
    if (!manifest) printLog(UpdateController::TAG, "%s unreadable: %s", name.c_str(), why.c_str());
    return manifest;
}

// Takes bytes and shows megabytes of 1024 * 1024, so 5242880 reads as 5.00MB.
std::string sizeText(double bytes) {
    char text[96];
    std::snprintf(text, sizeof text, "下载文件大小：%.2fMB", bytes / 1024.0 / 1024.0);
    return text;
}

}  // namespace

// The package flow gets its path through a function, not a value, because packagePath_ is still
// empty here and is set only by init.
UpdateController::UpdateController(eng::Director& director)
    : Service(director),
      director_(director),
      package_([this](const std::string& text, std::optional<double> percent) { showProgress(text, percent); },
               [this] { return packagePath_; }) {}

// At the first reach, as when the controller was made by its first reach: the edition, the
// packaged files and the client version are those of then, and the shell hears of the
// controller only once something asks for it.
void UpdateController::firstReach() {
    // Tells the destructor that there are listeners to take back.
    started_ = true;
    eng::Director& director = director_;
    // Kept in a member because the destructor needs the same listener to remove it from the shell.
    listener_ = VudaraService::makeListener([this](const Json& message) { onShellMessage(message); });
    VudaraService& shell = director.getService<VudaraService>();
    shell.addCallBack(listener_);
    // The desktop test channel has a shell of its own that really updates.
    if (PlatformManager::getInstance().isOpenWinUpdate()) DesktopUpdateShell::attach(director);
    shell.resetUpdate(VudaraService::LOBBYID);
    EventUtils::registeEventListener(TAG, CORE_GRPC_CLIENT_UPDATE, [this](Json& e) { onUpdatePush(e); });
    EventUtils::registeEventListener(TAG, CORE_ENTER_FOREGROUND, [this](Json&) { package_.onForeground(); });
    init();
}

// The listeners capture this, so they must be gone before the object is. A controller that was
// never reached registered none, and the shell is looked up with findService because it may no
// longer be there.
UpdateController::~UpdateController() {
    if (!started_) return;
    EventUtils::removeAllListeners(TAG);
    if (auto* shell = director_.findService<VudaraService>()) shell->removeCallback(listener_);
}

// The hooks look the controller up when they are called, so building them doesn't start it.
// startCheck builds its request from what setUpdateInfo stored, hence their order.
HostController::UpdateHooks UpdateController::hostHooks() {
    HostController::UpdateHooks hooks;
    hooks.startCheck = [](const Json& content) {
        UpdateController& update = getInstance();
        update.setUpdateInfo(content);
        update.startCheck();
    };
    hooks.downloadNewApp = [](const std::string& url) { getInstance().downloadNewApp(url); };
    hooks.clientIntVersion = [] { return getInstance().getClientIntVersion(); };
    return hooks;
}

// The name is appended without a separator, so the writable path has to end in one.
std::string UpdateController::writable(const std::string& name) const {
    return director_.getService<eng::FileUtils>().getWritablePath() + name;
}

std::optional<int> UpdateController::intVersionOf(const std::string& version) {
    int parts[3];
    int count = 0;
    std::size_t start = 0;
    while (count < 4) {
        const std::size_t dot = version.find('.', start);
        const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The six-digit limit keeps std::stoi within the range of int, so it can't throw here.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        // A fourth part is refused before the store below, which would otherwise write past the
        // end of parts.
        if (count == 3) return std::nullopt;
        parts[count++] = std::stoi(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (count != 3) return std::nullopt;
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

// The order matters: the client version decides whether the mini game fix is due, and the fix
// decides whether the working manifest is seeded again or compared with the package.
void UpdateController::init() {
    eng::FileUtils& f = director_.getService<eng::FileUtils>();
    if (f.isFileExist(PACKAGE_FILE)) {
        // The packaged manifest is copied again at each init, so the backup that startCheck names
        // to the shell matches the installed package.
        if (auto text = f.getStringFromFile(PACKAGE_FILE)) f.writeStringToFile(*text, writable(BACKUP_FILE));
    }
    readClientVersion();
    MiniGameController& games = MiniGameController::getInstance();
    // Removing the working manifest makes the test below take the seeding branch, so the list
    // starts again from the packaged one.
    if (games.isNeedFixMiniGameBug(clientIntVersion_) && f.isFileExist(writable(WRITE_FILE))) {
        f.removeFile(writable(WRITE_FILE));
        games.fixMiniGameBug();
    }
    if (!f.isFileExist(writable(WRITE_FILE))) {
        if (f.isFileExist(PACKAGE_FILE)) {
            if (auto text = f.getStringFromFile(PACKAGE_FILE)) f.writeStringToFile(*text, writable(WRITE_FILE));
        }
    } else {
        // Masked entries leave the manifest first. checkLocalFile reads the file again from disk,
        // so it no longer sees them and leaves their downloaded files alone.
        cleanMaskGame();
        checkLocalFile();
    }
    // For this one brand the package goes to the writable folder, for others to the SD card
    // folder, whose path gets its slash here.
    const bool oskra = DeviceManager::getDeviceBrand() == "oskra";
    packagePath_ = oskra ? writable(kPackageName) : DeviceManager::getSDCardDir() + "/" + kPackageName;
}

// A missing file, bad JSON or a version that isn't a string leaves the defaults "1.0.1" and 10001
// in place. A text that intVersionOf refuses changes only clientVersion_.
void UpdateController::readClientVersion() {
    eng::FileUtils& f = director_.getService<eng::FileUtils>();
    if (!f.isFileExist(CLIENT_FILE)) return;
    const auto text = f.getStringFromFile(CLIENT_FILE);
    const Json record = text ? JsonText::parse(*text) : Json();
    if (record.is_object() && record.contains("version") && record["version"].is_string())
        clientVersion_ = record["version"].get<std::string>();
    if (auto number = intVersionOf(clientVersion_)) clientIntVersion_ = *number;
}

// Rewrites the working manifest without the entries of ignored game folders. With no ignored
// folder the file stays untouched.
void UpdateController::cleanMaskGame() {
    std::optional<UpdateManifest> write = readManifest(writable(WRITE_FILE));
    if (!write) return;
    const std::vector<std::string> ignored = MiniGameController::getInstance().getIgnorGamePath();
    if (ignored.empty()) {
        printLog(TAG, "no mask path to do nothing");
        return;
    }
    // An entry for which component finds no folder is dropped along with those whose folder is on
    // the ignored list.
    std::erase_if(write->assets, [&ignored](const UpdateEntry& e) {
        const std::string folder = UpdateManifest::component(e.src, 1);
        return folder.empty() || std::find(ignored.begin(), ignored.end(), folder) != ignored.end();
    });
    // Our encoder never escapes "/", so the text is written as it is: taking backslashes out
    // would break any escaped quote in it.
    director_.getService<eng::FileUtils>().writeStringToFile(write->encode(), writable(WRITE_FILE));
    printLog(TAG, "update write update file to compare");
}

// Deletes downloaded files that the installed package already holds with the same content, as
// after installing a newer package. A file that differs from the packaged one, or isn't packaged,
// stays. If either manifest can't be read, nothing is deleted and assetVersion_ keeps its value.
void UpdateController::checkLocalFile() {
    std::optional<UpdateManifest> write = readManifest(writable(WRITE_FILE));
    std::optional<UpdateManifest> package = readManifest(PACKAGE_FILE);
    if (!write || !package) return;
    eng::FileUtils& f = director_.getService<eng::FileUtils>();
    for (const UpdateEntry& entry : write->assets) {
        const UpdateEntry* packaged = package->find(entry.src);
        if (!packaged || !packaged->sameContent(entry)) continue;
        // Only paths that stay inside the writable folder were read (the manifest's rule).
        if (f.isFileExist(writable(entry.src))) {
            f.removeFile(writable(entry.src));
            printLog(TAG, "remove file:%s because new pacakge is contain", entry.src.c_str());
        }
    }
    // This is the version of the local resources; setUpdateInfo replaces it when the server names
    // a hotUpdate.
    assetVersion_ = write->version.value_or("");
}

// Each setting is taken on its own, and one that is absent or of another type keeps its earlier
// value. A hotUpdate of "r12" gives the folder "r12/" and the asset version "r12".
void UpdateController::setUpdateInfo(const Json& content) {
    if (!content.is_object()) return;
    if (auto it = content.find("hotUpdate"); it != content.end() && it->is_string()) {
        // An empty folder name means the base itself, not "/" (which would give "base//file").
        resFolder_ = it->get<std::string>().empty() ? std::string() : it->get<std::string>() + "/";
        assetVersion_ = it->get<std::string>();
    }
    // Only the first address of the list is used.
    if (auto it = content.find("cdns");
        it != content.end() && it->is_array() && !it->empty() && it->front().is_string())
        hotUrl_ = it->front().get<std::string>();
    if (auto it = content.find("versionFile"); it != content.end() && it->is_string() && !it->empty())
        remoteFile_ = it->get<std::string>();
    // Runs after the settings are stored, so the screen's function can already read the new ones.
    if (screen_.updateCustomer) tryCall(screen_.updateCustomer);
}

// Either enters the game at once or hands the work to the shell. The request gives no result here;
// its outcome arrives later in onShellMessage.
void UpdateController::startCheck() {
    PlatformManager& platform = PlatformManager::getInstance();
    eng::FileUtils& f = director_.getService<eng::FileUtils>();
    // The desktop adapter is compiled into the program, so no hot-updated copy of it exists
    // to remove: downloaded files are data only and never run.
    if (f.isFileExist(packagePath_)) {
        printLog(TAG, "remove old apk");
        printLog(TAG, "remove file:%s", packagePath_.c_str());
        f.removeFile(packagePath_);
    }
    // A desktop debug run updates only when the desktop update is switched on; otherwise it goes
    // straight to the login.
    const bool updates = !platform.isWinDebug() || platform.isOpenWinUpdate();
    if (!updates || platform.isIOSReview()) {
        enterGame();
        return;
    }
    Json mask = Json::array();
    for (const std::string& folder : MiniGameController::getInstance().getIgnorGamePath()) mask.push_back(folder);
    // hotUrl_ and resFolder_ are joined as they stand, so the slash between them has to come from
    // the address itself.
    VudaraService::getInstance().requestUpdate(VudaraService::LOBBYID, "", WRITE_FILE, remoteFile_,
                                               hotUrl_ + resFolder_, BACKUP_FILE, mask);
}

// Sorts the shell's messages by msgType: the state of the resource update, the result of the
// update request, and the state of the package download, which goes to the package flow. Other
// types are ignored.
void UpdateController::onShellMessage(const Json& message) {
    if (!message.is_object()) return;
    const int type = message.value("msgType", -1);
    if (type == MSG::ID_DSEGAMEUPDATESTATUS) {
        onGameStatus(message.value("game", Json::object()));
    } else if (type == MSG::ID_DSEUPDATEGAME) {
        const int code = message.value("code", -1);
        // A missing update file lets the player in only on a desktop debug run. Other codes do
        // nothing here.
        if (code == MSG::SERVICE_APPUPDATED ||
            (code == MSG::SERVICE_UNFOUNDUPDATEFILE && PlatformManager::getInstance().isWinDebug()))
            enterGame();
    } else if (type == MSG::ID_DSEDOWNLOADSTATUS) {
        package_.onDownloadStatus(message.value("download", Json::object()));
    }
}

void UpdateController::onGameStatus(const Json& game) {
    if (!game.is_object()) return;
    // Stays the text for statuses that set none of their own, unknown ones included.
    std::string text = "正在检测资源版本...";
    std::optional<double> percent;
    switch (game.value("status", -1)) {
        case MSG::UPDATESTATUS_ENTERGAME:
            enterGame();
            break;
        case MSG::UPDATESTATUS_NEEDDOWNLOAD:
            showDownload(game);
            break;
        case MSG::UPDATESTATUS_DOWNLOAD: {
            const double size = Record::number(game, "size", 1);
            text = sizeText(size);
            // Rounds to two decimals: 1 of 3 bytes is 0.3333, times 10000 and rounded 3333, so
            // 33.33. A size of zero gives 0 instead of a division by zero.
            percent = size > 0 ? std::round(Record::number(game, "curSize") / size * 10000.0) / 100.0 : 0.0;
            break;
        }
        // The failures share one text and leave percent empty, so the screen is told that there is
        // no figure to show.
        case MSG::UPDATESTATUS_DFAILED:
        case MSG::UPDATESTATUS_COMPAREDFAILED:
        case MSG::UPDATESTATUS_COMPAREFAILED:
            text = "下载更新文件失败，请稍后重试";
            break;
        case MSG::UPDATESTATUS_INSTALLFAILED:
            text = "安装资源失败，请稍后重试";
            break;
        case MSG::UPDATESTATUS_INSTALL:
            text = "正在安装中...";
            percent = 100.0;
            break;
        case MSG::UPDATESTATUS_INSTALLSUC:
            // The program restarts after an install instead of going on to the login.
            DeviceManager::restartGame();
            break;
        default:
            break;
    }
    showProgress(text, percent);
}

void UpdateController::showDownload(const Json& message) {
    VudaraService::getInstance().requestDownload(message.is_object() ? message.value("gameId", Json()) : Json());
}

// Before the lobby has set the screen there is no function to call, and the progress is dropped.
void UpdateController::showProgress(const std::string& text, std::optional<double> percent) {
    if (screen_.updateProgress) tryCall(screen_.updateProgress, text, percent);
}

// The common end of the update, reached from startCheck when no check is made and from the shell's
// messages. The asset version it hands on is the server's hotUpdate if one came, else that of the
// local manifest.
void UpdateController::enterGame() {
    PanelManager::getInstance().closePanel(UPDATE_PANEL, false, true);
    LoginController::getInstance().startLogin();
    MiniGameController::getInstance().backUpMiniGameVersion(assetVersion_);
}

// Offers a restart only when the push names this project and the player isn't in a game. Desktop
// debug runs ignore pushes.
void UpdateController::onUpdatePush(const Json& event) {
    if (PlatformManager::getInstance().isWinDebug()) return;
    const Json data = event.value("data", Json::object());
    const Json project = data.is_object() ? data.value("project", Json()) : Json();
    // A project that isn't a string is compared by its JSON text, so the number 7 becomes "7";
    // null or a missing one becomes empty and is refused below.
    const std::string projectText = project.is_string() ? project.get<std::string>()
                                    : project.is_null() ? ""
                                                        : project.dump();
    if (projectText.empty() || projectText != common::GAME_PROJECT) return;
    // With no source set the player counts as not in a game.
    if (inGame_ && inGame_()) return;
    // The shell's update state is reset before the question is asked, whatever the player answers.
    VudaraService::getInstance().resetUpdate(VudaraService::LOBBYID);
    // data is an object by now, since anything else would have left projectText empty.
    const auto content = data.find("content");
    const std::string text = content != data.end() && content->is_string() && !content->get<std::string>().empty()
                                 ? content->get<std::string>()
                                 : kPushText;
    DisplayUtils::openAlert(
        text, "重启游戏",
        [] {
            // The network clients are stopped before the restart.
            MessageCenter::getInstance().stopAllNetClient();
            DeviceManager::restartGame();
        },
        "下次再说", {}, true);
}
