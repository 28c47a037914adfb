#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Json.h"

// The registry of message ids of the older protobuf scheme: id to message, message to id and
// id to handler. Messages are named by their type name. Main thread only.
class PkgMap {
public:
    using Handler = std::function<void(const Json& message)>;

    // A second message for an id is refused with a warning; the first stays.
    bool setPkg(int id, const std::string& message);
    // Throws std::invalid_argument for an empty handler; a second one is refused.
    bool setPkgHandler(int id, Handler fn);
    std::optional<int> getTypeByPkg(const std::string& message) const;
    std::optional<std::string> getPkgByType(int id) const;
    const Handler* getPkgHandler(int id) const;

private:
    std::map<int, std::string> messages_;
    std::map<std::string, int> ids_;
    std::map<int, Handler> handlers_;
};
