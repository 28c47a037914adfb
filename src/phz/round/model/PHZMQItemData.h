#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Json.h"

namespace phz {

// One push waiting in the push queue: the record as it arrived, the controller operation that
// handles it, the server time it came in (for the log) and the path it stands for.
class PHZMQItemData {
public:
    using Callback = std::function<void(const Json& serverData)>;

    PHZMQItemData() = default;
    PHZMQItemData(Json serverData, Callback callback, int64_t tmp, std::string path)
        : serverData_(std::move(serverData)), callback_(std::move(callback)), tmp_(tmp), path_(std::move(path)) {}

    const Json& getServerData() const { return serverData_; }
    const Callback& getCallback() const { return callback_; }
    int64_t getTimeStamp() const { return tmp_; }
    const std::string& getPath() const { return path_; }

private:
    Json serverData_;
    Callback callback_;
    int64_t tmp_ = -1;
    std::string path_;
};

}  // namespace phz
