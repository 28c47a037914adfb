#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/net/NetHttp.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Sends the run's log file to the log server for support: deflates "debug.log" into a file
// named by the server time, posts it with fields that say whose log it is, and starts the log
// anew. The lines that were sent are kept until the server accepted them, so a failed upload
// loses nothing: the next upload sends them again before the newer lines. One per director;
// a second one fails with "singleton mode". Main thread only.
class UploadController : public Service<UploadController> {
public:
    // Whose log it is and where it goes, as the login and host services know it.
    struct Identity {
        std::optional<Json> curUser;  // the logged-in user: {guid, nickName, code}
        Json lastUserInfo = nullptr;  // `userInfo` of the gateway's saved login, if any
        std::string env;              // the server environment name
        std::string logUrl;           // the log upload address
    };
    using IdentitySource = std::function<Identity()>;

    static constexpr const char* kFileField = "file";
    // The most sent-but-refused log kept for the next try; the oldest part goes first.
    static constexpr std::size_t kMaxKeptBytes = 16u * 1024 * 1024;

    explicit UploadController(eng::Director& director);
    UploadController(const UploadController&) = delete;
    UploadController& operator=(const UploadController&) = delete;

    void setIdentitySource(IdentitySource source) { identity_ = std::move(source); }
    // Told whether the server took the log.
    using Done = std::function<void(bool ok)>;
    // Without `done` the outcome is shown as a toast; with it, `done` is told instead (false
    // also when no upload could start: one on its way, no log file, no file written).
    void uploadLogFile(Done done = {});

    // "YYYYMMDD-hhmmss.log" of a time in seconds, read as a local date.
    static std::string uploadFileName(int64_t serverTime);
    static NetHttp::Fields formFields(const Identity& who);
    bool isUploading() const { return uploading_; }
    // What a refused upload left for the next one.
    std::size_t keptBytes() const { return kept_.size(); }

private:
    void onAnswer(const Json& answer, const std::string& uploadPath, std::string sent, const Done& done);

    eng::Director& director_;
    IdentitySource identity_;
    std::string kept_;
    bool uploading_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
