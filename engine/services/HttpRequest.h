#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

using HttpRequestId = std::uint64_t;

// One HTTP request for HttpClient. Only http and https addresses are fetched; a redirect is
// followed only to an address of the same scheme.
struct HttpRequest {
    // A text reply is held in memory whole, a download goes to disk: each has a ceiling, so a
    // wrong or hostile server cannot fill either.
    static constexpr std::uint64_t kMaxTextBytes = 16ull << 20;
    static constexpr std::uint64_t kMaxDownloadBytes = 512ull << 20;

    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent for any method when not empty, and always for POST
    // Whole request, in milliseconds; 0 for none. Without one, a request still fails when
    // connecting takes longer than connectTimeoutMs or no byte arrives for stallTimeoutMs.
    long timeoutMs = 0;
    long connectTimeoutMs = 30000;
    long stallTimeoutMs = 60000;
    // When set, a successful body (status 200-206) is written to this file: first to a
    // temporary file beside it, renamed into place once complete. Any failure leaves no file
    // and keeps an earlier one. The response body then stays empty.
    std::string downloadPath;
    // The most body bytes taken; without it, the ceiling above that fits. A download whose size is
    // known (a manifest entry) sets it to that size. A longer body stops the transfer there and
    // fails with `HttpResponse::tooLarge` (a download then leaves no file).
    std::optional<std::uint64_t> maxBytes;

    std::uint64_t bodyLimit() const {
        return maxBytes.value_or(downloadPath.empty() ? kMaxTextBytes : kMaxDownloadBytes);
    }
};

}  // namespace eng
