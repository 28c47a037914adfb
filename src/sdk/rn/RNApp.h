#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/Json.h"
#include "sdk/rn/RNAppConfigs.h"

// One embedded sub-app: where its files are on the configuration host and on this device,
// and its once-per-run update check. The server's profile names the archive's version by
// its `md5`; when that differs from the installed profile's, the archive is downloaded,
// checked against that digest (and the profile's `size` when given: the archive is code that
// will run), unpacked into the sub-app's folder, and only then is the new profile written.
// Anything short of that leaves the installed profile and bundle as they were, so the next
// start tries again. Main thread only; results come back through the callbacks. The check
// and the unpacking of an archive run on a worker thread of the sub-app, which posts the
// outcome back to the main thread.
class RNApp {
public:
    enum STATUS { IDLE = 0, CHECK_VERSION = 1, DOWNLOAD_RES = 2, FAILED = 3 };
    // Called with true once the sub-app is ready; never on failure.
    using LaunchCallback = std::function<void(bool)>;

    // `env` belongs to the manager and is read each time a URL is built.
    RNApp(RNAppConfig config, const std::optional<std::string>& env);
    // Waits for an unpacking under way; its outcome is then dropped.
    ~RNApp();
    RNApp(const RNApp&) = delete;
    RNApp& operator=(const RNApp&) = delete;

    const RNAppConfig& config() const { return config_; }
    STATUS getStatus() const { return status_; }

    std::string getDirURL() const;
    std::string getZipURL() const;
    std::string getProfileURL() const;

    void launch(LaunchCallback callback);

    // The installed profile, else the packaged one; nothing when neither decodes.
    std::optional<Json> getLocalProfile() const;
    // The server profile, or nothing when every attempt failed or the body is no JSON record.
    void getNetProfile(std::function<void(std::optional<Json>)> callback);
    // The path of the complete downloaded archive, or nothing once the download gave up (also
    // when the body runs past `size`, the length the profile announced).
    void downloadRes(std::function<void(std::optional<std::string>)> callback,
                     std::optional<std::uint64_t> size = std::nullopt);
    // Unpacks the archive into the sub-app's folder; false when it was refused or damaged
    // (the folder is then unchanged).
    bool unzip(const std::string& path);
    // Writes the profile as the installed one; false when it cannot be written.
    bool overlayProfileFile(const Json& profile);
    // Whether the archive at `path` is the one the profile describes. Any thread.
    static bool verifyArchive(const std::string& path, const Json& profile, std::string* why = nullptr);
    // The installed bundle, else the packaged one, else nothing.
    std::optional<std::string> getBundlePath() const;

    // The text that opening a sub-app in this status answers; nothing when it is ready.
    static std::optional<std::string> notReadyText(STATUS status);

private:
    std::string writableDir() const;
    void onNetProfile(std::optional<Json> local, std::optional<Json> net, LaunchCallback callback);
    void install(const std::string& archive, Json profile, LaunchCallback callback);
    void installed(bool ok, const std::string& why, const Json& profile, const LaunchCallback& callback);
    void fail(const std::string& why);

    RNAppConfig config_;
    const std::optional<std::string>& env_;
    STATUS status_ = IDLE;
    // Work handed to the network checks it, so nothing runs once this sub-app is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::thread worker_;
};
