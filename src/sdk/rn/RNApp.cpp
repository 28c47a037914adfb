#include "sdk/rn/RNApp.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "core/net/NetHttp.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadPoster.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Md5.h"
#include "engine/services/ZipExtractor.h"
#include "platform/PlatformManager.h"
#include "sdk/NativeBridge.h"

namespace {

constexpr const char* kTag = "RNApp";
constexpr const char* kProfile = "profile.json";
constexpr int kProfileAttempts = 3;
constexpr int kMaxRnd = 10000;

eng::FileUtils& files() {
    return eng::Director::getInstance()->getService<eng::FileUtils>();
}

std::optional<Json> decodeProfile(const std::string& text) {
    Json profile = JsonText::parse(text);
    if (profile.is_discarded() || !profile.is_object()) return std::nullopt;
    return profile;
}

// The archive's length the profile announces, when it gives a usable one.
std::optional<std::uint64_t> sizeOf(const Json& profile) {
    const auto size = profile.find("size");
    if (size == profile.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0) return std::nullopt;
    return size->get<std::uint64_t>();
}

// The version text of a profile; a missing or non-text `md5` reads as absent.
std::optional<std::string> md5Of(const Json& profile) {
    const auto it = profile.find("md5");
    if (it == profile.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Unpacks the archive into the folder; the reason when it was refused or damaged. Any thread.
bool unpack(const std::string& archive, const std::string& target, std::string* why) {
    const eng::ZipResult result = eng::ZipExtractor::extract(archive, target);
    if (!result && why) *why = "archive refused: " + result.error();
    return result.has_value();
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

RNApp::RNApp(RNAppConfig config, const std::optional<std::string>& env) : config_(std::move(config)), env_(env) {}

RNApp::~RNApp() {
    if (worker_.joinable()) worker_.join();
}

std::string RNApp::getDirURL() const {
    // The configuration host's base as it stands now: the version reply may have moved it.
    const std::string& base = PlatformManager::getInstance().hostGlobals().HOST_CONFIG_URL;
    std::string url = base + config_.dir + (NativeBridge::getInstance().isIOS() ? "ios/" : "android/");
    if (env_) url += *env_ + "/";
    return url;
}

std::string RNApp::getZipURL() const {
    return getDirURL() + config_.zip;
}

std::string RNApp::getProfileURL() const {
    return getDirURL() + kProfile;
}

std::string RNApp::writableDir() const {
    return files().getWritablePath() + config_.dir;
}

std::optional<std::string> RNApp::notReadyText(STATUS status) {
    switch (status) {
        case CHECK_VERSION:
            return "正在验证版本";
        case DOWNLOAD_RES:
            return "正在下载资源";
        case FAILED:
            return "下载资源失败";
        case IDLE:
            break;
    }
    return std::nullopt;
}

std::optional<Json> RNApp::getLocalProfile() const {
    auto text = files().getStringFromFile(config_.dir + kProfile);
    if (!text) return std::nullopt;
    return decodeProfile(*text);
}

void RNApp::getNetProfile(std::function<void(std::optional<Json>)> callback) {
    const std::string url = getProfileURL() + "?rnd=" + std::to_string(std::rand() % kMaxRnd + 1);
    std::weak_ptr<bool> alive = alive_;
    NetHttp::getInstance().http(
        url,
        [this, alive, callback = std::move(callback)](const std::optional<std::string>& body) {
            if (alive.expired()) return;
            if (!body) printLog(kTag, "%s ==>> 下载 %s 失败", config_.name.c_str(), kProfile);
            callback(body ? decodeProfile(*body) : std::nullopt);
        },
        "GET", kProfileAttempts);
}

void RNApp::downloadRes(std::function<void(std::optional<std::string>)> callback, std::optional<std::uint64_t> size) {
    const std::string path = writableDir() + config_.zip;
    std::weak_ptr<bool> alive = alive_;
    NetHttp::getInstance().download(
        getZipURL(), path,
        [alive, path, callback = std::move(callback)](const Json& r) {
            if (alive.expired()) return;
            const int code = r.value("code", -1);
            // Code 1 is one failed try; the download goes on or gives up with code 2.
            if (code == 0) callback(path);
            if (code == 2) callback(std::nullopt);
        },
        0, size);
}

bool RNApp::unzip(const std::string& path) {
    std::string why;
    if (unpack(path, writableDir(), &why)) return true;
    printLog(kTag, "%s %s", config_.name.c_str(), why.c_str());
    return false;
}

bool RNApp::overlayProfileFile(const Json& profile) {
    return files().writeStringToFile(profile.dump(), writableDir() + kProfile);
}

bool RNApp::verifyArchive(const std::string& path, const Json& profile, std::string* why) {
    const auto say = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    const auto expected = md5Of(profile);
    if (!expected || expected->empty()) return say("the profile names no md5 to check the archive against");
    if (const auto size = profile.find("size"); size != profile.end() && size->is_number_integer()) {
        std::error_code ec;
        const auto actual = std::filesystem::file_size(path, ec);
        if (ec || !sizeOf(profile) || actual != *sizeOf(profile)) return say("the archive has the wrong size");
    }
    const auto actual = eng::Md5::fileHex(path);
    if (!actual) return say("the archive cannot be read");
    if (*actual != lower(*expected)) return say("the archive's md5 differs from the profile's");
    return true;
}

std::optional<std::string> RNApp::getBundlePath() const {
    const std::string installed = writableDir() + config_.bundle;
    if (files().isFileExist(installed)) return installed;
    const std::string packaged = files().fullPathForFilename(config_.dir + config_.bundle);
    if (!packaged.empty()) return packaged;
    return std::nullopt;
}

void RNApp::launch(LaunchCallback callback) {
    const char* name = config_.name.c_str();
    printLog(kTag, "%s zip url = %s", name, getZipURL().c_str());
    printLog(kTag, "%s profile url = %s", name, getProfileURL().c_str());
    std::optional<Json> local = getLocalProfile();
    if (!local) printLog(kTag, "本地还未安装 %s", name);
    status_ = CHECK_VERSION;
    printLog(kTag, "%s 从网络读取 profile", name);
    getNetProfile([this, local = std::move(local), callback = std::move(callback)](std::optional<Json> net) mutable {
        onNetProfile(std::move(local), std::move(net), std::move(callback));
    });
}

void RNApp::onNetProfile(std::optional<Json> local, std::optional<Json> net, LaunchCallback callback) {
    const char* name = config_.name.c_str();
    if (!net) {
        status_ = FAILED;
        printLog(kTag, "%s 无法下载 %s", name, kProfile);
        return;
    }
    if (local && md5Of(*local) == md5Of(*net)) {
        status_ = IDLE;
        printLog(kTag, "%s 已是最新版本", name);
        if (callback) callback(true);
        return;
    }
    printLog(kTag, "%s 从网络下载资源文件", name);
    status_ = DOWNLOAD_RES;
    // The download stops at the announced size rather than writing a longer body whole.
    const std::optional<std::uint64_t> size = sizeOf(*net);
    downloadRes(
        [this, profile = std::move(*net), callback = std::move(callback)](std::optional<std::string> path) {
            if (!path) {
                status_ = FAILED;
                printLog(kTag, "%s %s 下载失败", config_.name.c_str(), getZipURL().c_str());
                return;
            }
            install(*path, profile, callback);
        },
        size);
}

void RNApp::install(const std::string& archive, Json profile, LaunchCallback callback) {
    printLog(kTag, "%s 解压资源文件", config_.name.c_str());
    if (worker_.joinable()) worker_.join();
    const eng::MainThreadPoster post = eng::Director::getInstance()->getPoster();
    std::weak_ptr<bool> alive = alive_;
    // The worker touches no member: it gets copies and hands its outcome to the main thread.
    worker_ = std::thread([this, post, alive, archive, target = writableDir(), profile = std::move(profile),
                           callback = std::move(callback)]() mutable {
        std::string why;
        const bool ok = verifyArchive(archive, profile, &why) && unpack(archive, target, &why);
        // Never keep code that is not the version the profile announced.
        std::error_code ec;
        if (!ok) std::filesystem::remove(archive, ec);
        post([this, alive, ok, why = std::move(why), profile = std::move(profile), callback = std::move(callback)] {
            if (!alive.expired()) installed(ok, why, profile, callback);
        });
    });
}

void RNApp::installed(bool ok, const std::string& why, const Json& profile, const LaunchCallback& callback) {
    if (!ok) {
        fail(why);
        return;
    }
    // Written only now, so an interrupted install is tried again at the next start.
    if (!overlayProfileFile(profile)) printLog(kTag, "%s profile not written", config_.name.c_str());
    status_ = IDLE;
    printLog(kTag, "%s 更新完成", config_.name.c_str());
    if (callback) callback(true);
}

void RNApp::fail(const std::string& why) {
    status_ = FAILED;
    printLog(kTag, "%s not installed: %s", config_.name.c_str(), why.c_str());
}
