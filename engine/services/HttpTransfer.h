#pragma once

#include "engine/services/HttpRequest.h"
#include "engine/services/HttpResponse.h"

#include <cstdint>
#include <memory>

typedef void CURL;
struct curl_slist;

namespace eng {

class AtomicFile;

// One request's libcurl easy handle and what it collects. Lives on HttpClient's worker
// thread from start() to finish().
class HttpTransfer {
public:
    HttpTransfer(HttpRequestId id, HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpRequestId id() const { return id_; }
    // The configured handle, or null (the response then holds the error).
    CURL* start();
    // Records the outcome; a download is moved into place only when it succeeded.
    void finish(int curlCode);
    const HttpResponse& response() const { return response_; }

private:
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);
    std::size_t receive(const char* data, std::size_t size);
    void configure();

    HttpRequestId id_;
    HttpRequest request_;
    HttpResponse response_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::unique_ptr<AtomicFile> file_;
    std::uint64_t received_ = 0;
    char errorText_[256] = {};
};

}  // namespace eng
