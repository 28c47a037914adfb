/*
 * Merges a list of ids into the mask in one text form; a value that is not a list changes nothing.
 */
#include "common/controller/FuncOpenCheck.h"

#include <stdexcept>

#include "engine/core/Director.h"

void FuncOpenCheck::setMaskMap(const Json& ids) {
    if (!ids.is_array()) return;
    for (const Json& id : ids) {
        if (id.is_number_integer())
            mask_.insert(std::to_string(id.get<long long>()));
        else if (id.is_string() && !id.get<std::string>().empty())
            mask_.insert(id.get<std::string>());
    }
}
