/*
 * Reads an activity's fields out of its server record at the moment they are asked for, so nothing
 * is parsed or rejected at construction. Getters that return an optional leave a missing field to
 * the caller, while the others settle on a default. jumpToUrl is the one member that acts, handing
 * the address to the web view opener.
 */
#include "lobby/model/ActivityData.h"

#include "common/views/DisplayUtils.h"
#include "record/Record.h"

std::optional<std::string> ActivityData::optionalText(const char* key) const {
    return Record::toText(Record::field(serverData_, key));
}

// An empty id counts as no id, so a caller needs to test only the optional.
std::optional<std::string> ActivityData::getId() const {
    auto id = Record::toId(Record::field(serverData_, "id"));
    if (id && id->empty()) return std::nullopt;
    return id;
}

std::string ActivityData::getName() const {
    return optionalText("name").value_or("test activity");
}

int ActivityData::getSort() const {
    return Record::integer(serverData_, "sortId", 0);
}

std::optional<int> ActivityData::getConfType() const {
    return Record::toInt(Record::field(serverData_, "confType"));
}

std::optional<std::string> ActivityData::getImageUrl() const {
    return optionalText("image");
}

std::optional<std::string> ActivityData::getJumpInfo() const {
    return optionalText("jumpInfo");
}

std::optional<std::string> ActivityData::getPopupStyle() const {
    return optionalText("popupStyle");
}

std::optional<double> ActivityData::getClosePosX() const {
    return Record::toNumber(Record::field(serverData_, "xAxis"));
}

std::optional<double> ActivityData::getClosePosY() const {
    return Record::toNumber(Record::field(serverData_, "yAxis"));
}

std::string ActivityData::getJumpUrl() const {
    return Record::text(serverData_, "url");
}

std::string ActivityData::getJumpType() const {
    return Record::text(serverData_, "jumpType");
}

std::string ActivityData::getJumpModel() const {
    return Record::text(serverData_, "jumpModel");
}

std::string ActivityData::getJumpLobby() const {
    return Record::text(serverData_, "jumpLobby");
}

std::string ActivityData::getMallRegion() const {
    return Record::text(serverData_, "mallRegion");
}

int ActivityData::getNormalRate() const {
    return Record::integer(serverData_, "normalRate", 0);
}

// The empty test comes first, so the opener is not called without an address; otherwise its own
// answer is returned.
bool ActivityData::jumpToUrl() const {
    const std::string url = getJumpUrl();
    return !url.empty() && DisplayUtils::openNormalWebview(url);
}
