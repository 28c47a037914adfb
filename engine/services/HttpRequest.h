#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

using HttpRequestId = std::uint64_t;

// One HTTP request for HttpClient. Only http and https addresses are fetched; a redirect is
// followed only to an address of the same scheme.
struct HttpRequest {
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
};

}  // namespace eng
