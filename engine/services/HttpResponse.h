#pragma once

#include <string>

namespace eng {

struct HttpResponse {
    long status = 0;    // 0 when no response arrived
    std::string body;   // empty for downloads
    std::string error;  // transport failure ("" when a response arrived and was kept)
    bool timedOut = false;
    bool tooLarge = false;  // the body went past the request's limit; `error` says so

    // A response arrived with a status from 200 to 206 (and a download was written).
    bool succeeded() const { return error.empty() && status >= 200 && status < 207; }
};

}  // namespace eng
