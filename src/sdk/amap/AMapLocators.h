#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The running continuous locators: locator id (`managerId`) to the answer record of the
// persistent request that started it, whose session keeps answering. Stopping a locator
// drops that session's callback. One per director; main thread only.
class AMapLocators : public Service<AMapLocators> {
public:
    // Files the answer under its `managerId` when the value has one (a text or a whole number).
    void note(const Json& retValue, const Json& answer);
    // Drops the locator's callback and its entry; harmless for an unknown id.
    void stop(const std::string& managerId);
    bool has(const std::string& managerId) const { return locators_.count(managerId) != 0; }

    // A locator id as text; nothing for a missing id or one of another type.
    static std::optional<std::string> idOf(const Json& record);

private:
    std::map<std::string, Json> locators_;
};
