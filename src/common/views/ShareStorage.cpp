/*
 * Decides through a chain of asynchronous questions whether a picture is shared from the writable
 * directory or the share folder, and makes the copy. prepare() asks for the system level,
 * askFolder() for the storage folder and askPermission() for the permission, each starting from
 * the answer before it. The first two answers are stored in DeviceManager, whose folder
 * shareFolder() builds on, so copyToShare() belongs after prepare() has answered.
 */
#include "common/views/ShareStorage.h"

#include <memory>

#include "common/config/ResConfig.h"
#include "core/Global.h"
#include "core/manager/DeviceManager.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/general/SystemUtils.h"

namespace {

constexpr const char* kTag = "ShareStorage";
constexpr int kShareFolderLevel = 23;

using Next = std::function<void(ShareStorage::Outcome)>;

// The storage permission's answer, keyed by the permission's name (which holds dots).
bool granted(const Json& answer) {
    if (!answer.is_object()) return false;
    const auto entry = answer.find(PermissionsUtils::WRITE_EXTERNAL_STORAGE);
    // A missing entry or one without a grantResult counts as denied, so only an explicit grant
    // leads to SHARE.
    return entry != answer.end() && entry->is_object() &&
           Record::integer(*entry, "grantResult", PermissionsUtils::Permission::PERMISSION_DENIED) ==
               PermissionsUtils::Permission::PERMISSION_GRANTED;
}

void askPermission(const Next& next) {
    NativeParams params;
    params.fields = {{"permissions", Json::array({PermissionsUtils::WRITE_EXTERNAL_STORAGE})}};
    params.callback = [next](const Json& answer, const Json&) {
        next(granted(answer) ? ShareStorage::Outcome::SHARE : ShareStorage::Outcome::REFUSED);
    };
    PermissionsUtils::requestPermissions(std::move(params));
}

// Level first, then the folder; each step goes on also when the phone refuses the call.
void askFolder(std::optional<int> level, const Next& next) {
    auto decide = [level, next](const std::string& folder) {
        DeviceManager::setPhoneFacts(level, folder);
        // An unknown level counts as 0 and ends in PLAIN, as 22 does; 23 is the first level that
        // asks for the permission.
        if (level.value_or(0) >= kShareFolderLevel) {
            askPermission(next);
        } else {
            next(ShareStorage::Outcome::PLAIN);
        }
    };
    NativeParams params;
    params.callback = [decide](const Json& path, const Json&) { decide(Record::asText(path)); };
    // A false return is taken to mean that no callback will come, so decide runs here with an
    // empty folder and the chain goes on.
    if (!SystemUtils::getSystemSdcardPath(std::move(params))) decide({});
}

}  // namespace

void ShareStorage::prepare(std::function<void(Outcome)> next) {
    if (!next) return;
    if (!NativeBridge::getInstance().isAndroid()) {
        next(Outcome::PLAIN);
        return;
    }
    NativeParams params;
    params.callback = [next](const Json& level, const Json&) { askFolder(Record::toInt(level), next); };
    if (!SystemUtils::getSDKVersionInt(std::move(params))) askFolder(std::nullopt, next);
}

std::string ShareStorage::shareFolder() {
    return DeviceManager::getSDCardDir() + "/" + ResConfig::COMMON_SD_DIR_SHARE;
}

bool ShareStorage::copyToShare(const std::string& path, const std::string& fileName) {
    auto& files = eng::Director::getInstance()->getService<eng::FileUtils>();
    const auto data = files.getDataFromFile(path);
    const std::string target = shareFolder() + fileName;
    // The read is tested first, so an unreadable picture leaves the target untouched.
    if (!data || !files.writeDataToFile(*data, target)) {
        printLog(kTag, "picture %s not copied to the share folder", fileName.c_str());
        return false;
    }
    return true;
}
