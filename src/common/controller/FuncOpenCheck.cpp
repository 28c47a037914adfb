#include "common/controller/FuncOpenCheck.h"

#include <stdexcept>

#include "engine/core/Director.h"

FuncOpenCheck& FuncOpenCheck::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("FuncOpenCheck needs a director");
    return director->service<FuncOpenCheck>();
}

void FuncOpenCheck::setMaskMap(const Json& ids) {
    if (!ids.is_array()) return;
    for (const Json& id : ids) {
        if (id.is_number_integer())
            mask_.insert(std::to_string(id.get<long long>()));
        else if (id.is_string() && !id.get<std::string>().empty())
            mask_.insert(id.get<std::string>());
    }
}
