#include "core/net/NetHttp.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/MultipartForm.h"

namespace {

constexpr const char* kTag = "NetHttp";

void logBody(const char* format, const std::string& body) {
    if (body.size() < NetHttp::kMaxLoggedBody) {
        printLog(kTag, format, body.c_str());
    } else {
        printLog(kTag, "It's too long in http responese, don't print");
    }
}

bool makeParentDirectories(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

}  // namespace

NetHttp::NetHttp(eng::Director& director)
    : Service(director, "NetHttp: one per director"),
      director_(director),
      client_(director.getService<eng::HttpClient>()),
      random_(std::random_device{}()) {}

NetHttp::~NetHttp() = default;

std::optional<int> NetHttp::attemptCount(const std::string& url) const {
    auto it = counters_.find(url);
    if (it == counters_.end()) return std::nullopt;
    return it->second;
}

void NetHttp::resetCounterIfUnset(const std::string& url) {
    auto it = counters_.find(url);
    if (it == counters_.end() || it->second <= 0) counters_[url] = 0;
}

// --- text requests ---

void NetHttp::http(const std::string& url, TextCallback callback, const std::string& method, int attempts,
                   Headers headers) {
    sendText(TextJob{url, method.empty() ? "GET" : method, attempts, std::move(headers), std::move(callback)});
}

void NetHttp::sendText(TextJob job) {
    eng::HttpRequest request;
    request.method = job.method;
    request.url = job.url;
    request.headers = job.headers;
    // The query can carry codes that must not reach the log; the address alone is enough.
    const std::string address = job.url.substr(0, job.url.find('?'));
    printLog(kTag, "start http get url%s", address.c_str());
    resetCounterIfUnset(job.url);
    std::weak_ptr<bool> alive = alive_;
    client_.send(std::move(request), [this, alive, job = std::move(job)](const eng::HttpResponse& r) mutable {
        if (alive.expired()) return;
        onText(std::move(job), r.succeeded(), r.body);
    });
}

void NetHttp::onText(TextJob job, bool ok, const std::string& body) {
    if (ok) {
        logBody("get http responese:%s", body);
        counters_.erase(job.url);
        if (job.callback) tryCall(job.callback, std::optional<std::string>(body));
        return;
    }
    auto it = counters_.find(job.url);
    if (job.attempts > 0 && it != counters_.end()) {
        if (++it->second < job.attempts) {
            // The retry is the same request, headers included.
            sendText(std::move(job));
            return;
        }
        it->second = 0;
    }
    if (job.callback) tryCall(job.callback, std::optional<std::string>());
}

// --- download queue ---

void NetHttp::download(const std::string& url, const std::string& saveFileName, DownloadCallback callback,
                       int repeatTimes, std::optional<std::uint64_t> size) {
    queue_.push_back(DownloadJob{url, saveFileName, std::move(callback), repeatTimes, size});
    dealCacheHttpList();
}

void NetHttp::dealCacheHttpList() {
    if (queue_.empty() || running_ >= kMaxRunning) return;
    DownloadJob job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    dealDownload(std::move(job));
}

void NetHttp::updateCacheHttpList() {
    if (running_ > 0) --running_;
    dealCacheHttpList();
}

void NetHttp::dealDownload(DownloadJob job) {
    const int rnd = std::uniform_int_distribution<int>(0, kMaxRnd)(random_);
    const char* joint = job.url.find('?') != std::string::npos ? "&rnd=" : "?rnd=";
    eng::HttpRequest request;
    request.url = job.url + joint + std::to_string(rnd);
    // The engine writes a temporary file and renames it into place only once the body is
    // complete, so a try that fails midway leaves no partial file and keeps an older one.
    request.downloadPath = job.saveFileName;
    request.maxBytes = job.size;
    printLog(kTag, "start http get url: %s", request.url.c_str());
    resetCounterIfUnset(job.url);
    if (!makeParentDirectories(job.saveFileName)) {
        printLog(kTag, "can't make the folder of %s", job.saveFileName.c_str());
    }
    std::weak_ptr<bool> alive = alive_;
    client_.send(std::move(request), [this, alive, job = std::move(job)](const eng::HttpResponse& r) mutable {
        if (alive.expired()) return;
        onDownload(std::move(job), r.succeeded(), r.error.empty() ? "status " + std::to_string(r.status) : r.error);
    });
}

void NetHttp::onDownload(DownloadJob job, bool ok, const std::string& why) {
    if (ok) {
        later(job.callBack, 0);
        counters_.erase(job.url);
        updateCacheHttpList();
        return;
    }
    printLog(kTag, "download %s failed: %s", job.url.c_str(), why.c_str());
    later(job.callBack, 1);
    auto it = counters_.find(job.url);
    if (job.repeatTimes > 0 && it != counters_.end()) {
        const bool again = ++it->second < job.repeatTimes;
        if (!again) {
            // The repeats are used up: the job is given up, as one without repeats is.
            counters_.erase(it);
            later(job.callBack, 2);
        }
        updateCacheHttpList();
        if (again) download(job.url, job.saveFileName, std::move(job.callBack), job.repeatTimes, job.size);
        return;
    }
    later(job.callBack, 2);
    updateCacheHttpList();
}

void NetHttp::later(const DownloadCallback& callback, int code) {
    if (!callback) return;
    std::weak_ptr<bool> alive = alive_;
    director_.nextTick([alive, callback, code] {
        if (alive.expired()) return;
        tryCall(callback, Json{{"code", code}});
    });
}

// --- uploads ---

std::string NetHttp::boundaryFor(const Fields& fields, const std::string& content) {
    // The boundary is the time in whole seconds; a part that happens to hold that text would
    // end early, so digits are added until no part holds it.
    std::string boundary = std::to_string(TimeUtils::deviceTime());
    auto holds = [&](const std::string& b) {
        const std::string marker = "--" + b;
        if (content.find(marker) != std::string::npos) return true;
        for (const auto& [name, value] : fields)
            if (value.find(marker) != std::string::npos) return true;
        return false;
    };
    while (holds(boundary)) boundary += std::to_string(std::uniform_int_distribution<int>(0, 9)(random_));
    return boundary;
}

void NetHttp::uploadFile(const std::string& url, const std::string& filePath, const std::string& fileField,
                         const Fields& formFields, UploadCallback callback, long timeoutMs) {
    auto& files = director_.getService<eng::FileUtils>();
    auto content = files.isFileExist(filePath) ? files.getStringFromFile(filePath)
                                               : eng::Result<std::string>(eng::Failure{"no file"});
    if (!content) {
        if (callback) tryCall(callback, Json{{"code", -1}});
        return;
    }
    eng::MultipartForm form(boundaryFor(formFields, *content));
    bool ok = true;
    for (const auto& [name, value] : formFields) ok = form.addField(name, value) && ok;
    ok = form.addFile(fileField, filePath, *content) && ok;
    if (!ok) {
        printLog(kTag, "upload %s refused: a name holds a quote or a line break", url.c_str());
        if (callback) tryCall(callback, Json{{"code", 1}});
        return;
    }
    eng::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = form.body();
    request.timeoutMs = timeoutMs;
    request.headers = {{"Content-Type", form.contentType()}, {"Content-Length", std::to_string(request.body.size())}};
    std::weak_ptr<bool> alive = alive_;
    client_.send(std::move(request), [alive, callback = std::move(callback)](const eng::HttpResponse& r) {
        if (alive.expired()) return;
        if (!r.succeeded()) {
            printLog(kTag, "upload failed: status %ld %s", r.status, r.error.c_str());
            if (callback) tryCall(callback, Json{{"code", 1}});
            return;
        }
        if (r.body.size() < kMaxLoggedBody) printLog(kTag, "upload responese:%s", r.body.c_str());
        if (callback) tryCall(callback, Json(r.body));
    });
}

void NetHttp::uploadFileData(const std::string& url, std::string data, DownloadCallback callback) {
    eng::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = std::move(data);
    request.timeoutMs = kUploadDataTimeoutMs;
    std::weak_ptr<bool> alive = alive_;
    client_.send(std::move(request), [alive, callback = std::move(callback)](const eng::HttpResponse& r) {
        if (alive.expired()) return;
        if (callback) tryCall(callback, Json{{"code", r.succeeded() ? 0 : 1}});
    });
}

// --- query texts ---

std::string NetHttp::urlEncode(const std::string& text, std::string_view alsoPlain) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~' ||
                           alsoPlain.find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string NetHttp::buildQuery(const Fields& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) out += '&';
        out += urlEncode(key) + '=' + urlEncode(value);
    }
    return out;
}
