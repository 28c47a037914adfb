/*
 * Maps locator ids to the answer records needed to drop their callbacks; note fills the map and
 * stop empties it, both keyed by text.
 */
#include "sdk/amap/AMapLocators.h"

#include <stdexcept>

#include "engine/core/Director.h"
#include "sdk/NativeBridge.h"

std::optional<std::string> AMapLocators::idOf(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find("managerId");
    if (it == record.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // The id 7 and the text "7" become the same key.
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return std::nullopt;
}

void AMapLocators::note(const Json& retValue, const Json& answer) {
    if (const auto id = idOf(retValue)) locators_[*id] = answer;
}

void AMapLocators::stop(const std::string& managerId) {
    const auto it = locators_.find(managerId);
    if (it == locators_.end()) return;
    // The record is used before the erase, which destroys it.
    NativeBridge::getInstance().forceRemoveCallback(it->second);
    locators_.erase(it);
}
