/*
 * Reads one mall ad's type, target and image from its record; a missing type means a web address,
 * and an empty target counts as none.
 */
#include "lobby/model/MallAdData.h"

#include "record/Record.h"

int MallAdData::getAdType() const {
    return Record::integer(serverData_, "type", kUrl);
}

std::optional<std::string> MallAdData::getAdTarget() const {
    std::optional<std::string> target = Record::toId(Record::field(serverData_, "target"));
    if (!target || target->empty()) return std::nullopt;
    return target;
}

std::string MallAdData::getAdImgUrl() const {
    return Record::text(serverData_, "img");
}
