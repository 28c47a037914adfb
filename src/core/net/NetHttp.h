#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
class HttpClient;
}  // namespace eng

// The system's one module for plain HTTP, over the engine's HTTP client: text requests with a
// number of attempts, a download queue that runs at most four jobs at once, and a multipart
// upload. Every result comes back through a callback on the main thread; nothing blocks. One
// per director, living as long as it. Main thread only.
class NetHttp : public Service<NetHttp> {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Form fields in the order they are sent.
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // The body text on success; nothing after the last failure.
    using TextCallback = std::function<void(const std::optional<std::string>&)>;
    // {"code": 0} written, {"code": 1} a failed try, {"code": 2} given up.
    using DownloadCallback = std::function<void(const Json&)>;
    // The body as a JSON text value on success, {"code": 1} on failure, {"code": -1} for a
    // missing file.
    using UploadCallback = std::function<void(const Json&)>;

    static constexpr int kMaxRunning = 4;
    static constexpr int kMaxRnd = 10000;
    static constexpr std::size_t kMaxLoggedBody = 4096;
    static constexpr long kUploadTimeoutMs = 60000;
    static constexpr long kUploadDataTimeoutMs = 30000;

    explicit NetHttp(eng::Director& director);
    ~NetHttp();
    NetHttp(const NetHttp&) = delete;
    NetHttp& operator=(const NetHttp&) = delete;

    // `attempts` is the number of tries of this address in all (0: one try).
    void http(const std::string& url, TextCallback callback, const std::string& method = "GET", int attempts = 0,
              Headers headers = {});
    // `size`: the file's known length; a longer body is stopped there and the try fails.
    // Without it, the engine's ceiling for downloads holds.
    void download(const std::string& url, const std::string& saveFileName, DownloadCallback callback,
                  int repeatTimes = 0, std::optional<std::uint64_t> size = std::nullopt);
    void uploadFile(const std::string& url, const std::string& filePath, const std::string& fileField,
                    const Fields& formFields, UploadCallback callback, long timeoutMs = kUploadTimeoutMs);
    // Posts the bytes as the body; {"code": 0} on success, {"code": 1} on failure.
    void uploadFileData(const std::string& url, std::string data, DownloadCallback callback);

    // "k1=v1&k2=v2" with every key and value percent-encoded, in the given order, so that
    // "&", "=", "?" or "#" in a value cannot add or end a parameter.
    static std::string buildQuery(const Fields& params);
    // Every byte outside letters, digits and "-._~" (and `alsoPlain`, e.g. "/" for a path)
    // percent-encoded.
    static std::string urlEncode(const std::string& text, std::string_view alsoPlain = {});

    // The number of failed tries counted for an address, if it has a counter.
    std::optional<int> attemptCount(const std::string& url) const;
    int runningCount() const { return running_; }
    std::size_t waitingCount() const { return queue_.size(); }

private:
    struct DownloadJob {
        std::string url;
        std::string saveFileName;
        DownloadCallback callBack;
        int repeatTimes = 0;
        std::optional<std::uint64_t> size;
    };
    struct TextJob {
        std::string url;
        std::string method;
        int attempts = 0;
        Headers headers;
        TextCallback callback;
    };

    void sendText(TextJob job);
    void onText(TextJob job, bool ok, const std::string& body);
    void dealCacheHttpList();
    void updateCacheHttpList();
    void dealDownload(DownloadJob job);
    void onDownload(DownloadJob job, bool ok, const std::string& why);
    void later(const DownloadCallback& callback, int code);
    void resetCounterIfUnset(const std::string& url);
    std::string boundaryFor(const Fields& fields, const std::string& content);

    eng::Director& director_;
    eng::HttpClient& client_;
    std::map<std::string, int> counters_;
    std::deque<DownloadJob> queue_;
    int running_ = 0;
    std::mt19937 random_;
    // Work handed to the next tick checks it, so nothing runs once this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
