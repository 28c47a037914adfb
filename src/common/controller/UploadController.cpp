/*
 * Uploads the run's log and holds on to the text until the server confirms it. uploadLogFile joins
 * what an earlier failure left in kept_ with the current log, writes the deflated result to a
 * temporary file and posts it. onAnswer removes that file and, on a refusal, puts the text back
 * into kept_. The uploading_ flag lets one upload run at a time, so the two methods never work on
 * kept_ for different uploads at once.
 */
#include "common/controller/UploadController.h"

#include "common/init.h"
#include "record/Record.h"

#include <cstdio>
#include <stdexcept>

#include "config/BuildSettings.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/message/JsonText.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/ZlibCodec.h"

namespace {

constexpr const char* kTag = "UploadController";

void toast(const char* text) {
    EventUtils::dispatchEvent(CORE_SHOW_TOAST, Json{{"str", text}});
}

}  // namespace

UploadController::UploadController(eng::Director& director) : Service(director), director_(director) {}

// Fields are padded with zeros, so names sort by time: five past nine gives "090500".
std::string UploadController::uploadFileName(int64_t serverTime) {
    const DateTable d = TimeUtils::getServerTimeObj(serverTime);
    char name[40];
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d.log", d.year, d.month, d.day, d.hour, d.min, d.sec);
    return name;
}

// A logged-in user gives a "normal" form with the user's own data. Without one the form is
// "except" and identifies the device instead.
NetHttp::Fields UploadController::formFields(const Identity& who) {
    const std::string& token = BuildSettings::logUploadToken();
    if (who.curUser) {
        const std::string uid = Record::id(*who.curUser, "guid");
        std::string nick = Record::text(*who.curUser, "nickName");
        // Marks a missing nickname but keeps the user recognisable: uid 42 becomes "null42".
        if (nick.empty()) nick = "null" + uid;
        return {{"game", common::GAME_PROJECT},
                {"type", "normal"},
                {"uid", uid},
                {"nickName", nick},
                {"code", Record::id(*who.curUser, "code")},
                {"env", who.env},
                {"token", token}};
    }
    NetHttp::Fields fields = {{"game", common::GAME_PROJECT},
                              {"type", "except"},
                              {"uuid", DeviceManager::getPhoneUUid()},
                              {"system", DeviceManager::getPhoneSystem()},
                              {"phone", DeviceManager::getPhoneModel()},
                              {"env", who.env},
                              {"token", token}};
    // Adds what the last saved login still tells, with "guid" sent as "uid". A value that is
    // missing or has no text form is left out, not sent empty.
    for (auto [field, key] : {std::pair{"uid", "guid"}, {"code", "code"}, {"nickName", "nickName"}}) {
        const Json* value = Record::find(who.lastUserInfo, key);
        if (auto text = value ? Record::toText(*value) : std::nullopt) fields.emplace_back(field, *text);
    }
    return fields;
}

void UploadController::uploadLogFile(Done done) {
    // A try that can't start tells only done; without it no toast appears.
    const auto notStarted = [&done] {
        if (done) done(false);
    };
    LogManager* log = LogManager::getInstance();
    auto& files = director_.getService<eng::FileUtils>();
    if (!log || !files.isFileExist(log->getFilePath())) return notStarted();
    // Tested before the log is touched, so a refused call leaves the current log file as it was.
    if (uploading_) {
        printLog(kTag, "an upload is on its way");
        return notStarted();
    }
    const Identity who = identity_ ? identity_() : Identity{};
    const std::string uploadPath = files.getWritablePath() + uploadFileName(TimeUtils::getServerTime());
    // The log is saved before it is read so the copy is up to date, and read before resetFile
    // starts it anew.
    log->save();
    auto content = files.getStringFromFile(log->getFilePath());
    // Later lines go to a new file at once, whatever becomes of this upload.
    log->resetFile();
    if (!content) return notStarted();
    // What an earlier refused upload sent comes first, so the server gets the log in order.
    std::string sent = std::move(kept_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    kept_.clear();
    sent += *content;
    if (!files.writeStringToFile(eng::ZlibCodec::deflate(sent), uploadPath)) {
        printLog(kTag, "can't write %s", uploadPath.c_str());
        // The plain text is kept, not the deflated bytes, so the next log can be appended to it.
        kept_ = std::move(sent);
        return notStarted();
    }
    // Set after the last early return, so an upload that never starts can't leave the flag on.
    uploading_ = true;
    EventUtils::dispatchEvent(CORE_SHOW_LOADING);
    // Expires with the controller. The answer may arrive after that, and the callback must check
    // it before it uses this.
    std::weak_ptr<bool> alive = alive_;
    NetHttp::getInstance().uploadFile(
        who.logUrl, uploadPath, kFileField, formFields(who),
        [this, alive, uploadPath, sent = std::move(sent), done = std::move(done)](const Json& answer) mutable {
            if (alive.expired()) return;
            onAnswer(answer, uploadPath, std::move(sent), done);
        });
}

void UploadController::onAnswer(const Json& answer, const std::string& uploadPath, std::string sent, const Done& done) {
    // Cleared first, so done may start the next upload itself.
    uploading_ = false;
    director_.getService<eng::FileUtils>().removeFile(uploadPath);
    EventUtils::dispatchEvent(CORE_HIDE_LOADING);
    // A text answer is the server's JSON; anything else is the upload's own failure record.
    const Json reply = answer.is_string() ? JsonText::parse(answer.get<std::string>()) : answer;
    // Only a numeric code of 0 is a success; the text "0", a missing code or an unreadable answer
    // counts as a refusal.
    const bool ok = reply.is_object() && reply.contains("code") && reply["code"].is_number() && reply["code"] == 0;
    if (!ok) {
        // Kept for the next try, in front of whatever was kept meanwhile; bounded, newest kept.
        sent += kept_;
        // With the limit of 16 MiB, a text of 17 MiB loses its first 1 MiB.
        if (sent.size() > kMaxKeptBytes) sent.erase(0, sent.size() - kMaxKeptBytes);
        kept_ = std::move(sent);
    }
    // Runs after kept_ is stored, so a retry made from done already includes the refused text.
    if (done)
        done(ok);
    else
        toast(ok ? "上传日志成功" : "上传日志失败");
}
