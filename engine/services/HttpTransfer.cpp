#include "engine/services/HttpTransfer.h"

#include "engine/services/AtomicFile.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <string>

namespace eng {

namespace {

constexpr const char* kAllowedProtocols = "http,https";

bool isHttps(const std::string& url) {
    static constexpr char kScheme[] = "https://";
    if (url.size() < sizeof kScheme - 1) return false;
    for (std::size_t i = 0; i + 1 < sizeof kScheme; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}
constexpr long kMaxRedirects = 5;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequestId id, HttpRequest request) : id_(id), request_(std::move(request)) {}

HttpTransfer::~HttpTransfer() {
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

CURL* HttpTransfer::start() {
    if (!request_.downloadPath.empty()) {
        file_ = std::make_unique<AtomicFile>(request_.downloadPath);
        if (!file_->isOpen()) {
            response_.error = "cannot create " + request_.downloadPath;
            return nullptr;
        }
    }
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        response_.error = "cannot start a request";
        return nullptr;
    }
    configure();
    return easy_;
}

void HttpTransfer::configure() {
    static_assert(CURL_ERROR_SIZE <= sizeof errorText_);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // A redirect keeps the request's scheme: an https request is never downgraded to plain
    // text, and a plain one is not moved elsewhere behind its caller's back.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(request_.url) ? "https" : "http");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // A declared length past the limit is refused before any byte of it; a chunked or lying
    // one is stopped in receive().
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.bodyLimit()));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, request_.connectTimeoutMs);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, request_.timeoutMs);
    if (request_.stallTimeoutMs > 0) {
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, (request_.stallTimeoutMs + 999) / 1000);
    }
    for (const auto& [name, value] : request_.headers)
        headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (request_.method == "POST" || !request_.body.empty()) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method == "HEAD")
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    else if (request_.method != "POST" && (request_.method != "GET" || !request_.body.empty()))
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
}

std::size_t HttpTransfer::onData(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->receive(data, size * count);
}

std::size_t HttpTransfer::receive(const char* data, std::size_t size) {
    if (size > request_.bodyLimit() - received_) {
        // Returning less than was given makes libcurl end the transfer with a write error.
        response_.tooLarge = true;
        return 0;
    }
    received_ += size;
    if (!file_) {
        response_.body.append(data, size);
        return size;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 207) return size;  // an error page, not the file
    return file_->write(data, size) ? size : 0;
}

void HttpTransfer::finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
    if (code != CURLE_OK) {
        response_.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        response_.error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
    }
    if (code == CURLE_FILESIZE_EXCEEDED) response_.tooLarge = true;
    if (response_.tooLarge) {
        response_.error = "reply larger than " + std::to_string(request_.bodyLimit()) + " bytes";
        response_.body.clear();
        response_.body.shrink_to_fit();
    }
    if (!file_) return;
    if (response_.succeeded() && !file_->commit()) response_.error = "cannot write " + request_.downloadPath;
    file_->discard();
}

}  // namespace eng
