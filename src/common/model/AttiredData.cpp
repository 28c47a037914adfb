#include "common/model/AttiredData.h"

#include <regex>

#include "core/util/TimeUtils.h"

namespace {

int64_t integerOf(const Json* record, const char* key, int64_t fallback) {
    if (!record || !record->is_object()) return fallback;
    const auto it = record->find(key);
    if (it == record->end() || !it->is_number()) return fallback;
    return it->is_number_float() ? static_cast<int64_t>(it->get<double>()) : it->get<int64_t>();
}

std::string textOf(const Json* record, const char* key) {
    if (!record || !record->is_object()) return {};
    const auto it = record->find(key);
    return it != record->end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flagOf(const Json* record, const char* key) {
    if (!record || !record->is_object()) return false;
    const auto it = record->find(key);
    return it != record->end() && it->is_boolean() && it->get<bool>();
}

// An end of ownership that is no date and time ("", a typo) ends nothing: the cosmetic is not
// owned, instead of being read as whatever moment the clock last had.
bool isDateTime(const std::string& text) {
    static const std::regex form(R"(\d{1,4}-\d{1,2}-\d{1,2} \d{1,2}:\d{1,2}:\d{1,2})");
    return std::regex_match(text, form);
}

}  // namespace

AttiredData::AttiredData(std::shared_ptr<Json> serverData, std::shared_ptr<Json> configData)
    : serverData_(std::move(serverData)), configData_(configData ? std::move(configData) : std::make_shared<Json>()) {}

int64_t AttiredData::getAttiredId() const {
    return integerOf(configData_.get(), "attiredId", -1);
}

void AttiredData::updateServerData(Json record) {
    serverData_ = std::make_shared<Json>(std::move(record));
}

bool AttiredData::isForever() const {
    return integerOf(serverData_.get(), "isForever", 0) == 1;
}

bool AttiredData::isExpire() const {
    if (!serverData_) return true;
    if (isForever()) return false;
    const std::string expires = textOf(serverData_.get(), "expires");
    if (!isDateTime(expires)) return true;
    return TimeUtils::changeToUnix(expires) < TimeUtils::getServerTime();
}

bool AttiredData::isOwner() const {
    return serverData_ && (isForever() || !isExpire());
}

std::string AttiredData::getLeftTimeDesc() const {
    if (!isOwner()) return {};
    if (isForever()) return "永久";
    const int64_t left = TimeUtils::changeToUnix(textOf(serverData_.get(), "expires")) - TimeUtils::getServerTime();
    const int64_t days = left <= 0 ? 0 : (left + TimeUtils::DAY_SEC - 1) / TimeUtils::DAY_SEC;
    return std::to_string(days) + "天";
}

int64_t AttiredData::getJumpRegion() const {
    return integerOf(configData_.get(), "mallRegionId", 0);
}

int AttiredData::getType() const {
    return static_cast<int>(integerOf(configData_.get(), "type", 1));
}

int AttiredData::getTableType() const {
    return static_cast<int>(integerOf(configData_.get(), "tableType", 1));
}

int64_t AttiredData::getCardsPointBuff() const {
    return integerOf(configData_.get(), "cardsPointBuff", 0);
}

int64_t AttiredData::getSortId() const {
    return integerOf(configData_.get(), "sortId", 0);
}

std::string AttiredData::getDetails() const {
    return textOf(configData_.get(), "getInfo");
}

std::string AttiredData::getName() const {
    return textOf(configData_.get(), "name");
}

std::string AttiredData::getImage() const {
    return textOf(configData_.get(), "image");
}

void AttiredData::setUsed(int used) {
    if (serverData_ && serverData_->is_object()) (*serverData_)["isUsed"] = used;
}

bool AttiredData::isUseing() const {
    return integerOf(serverData_.get(), "isUsed", 0) == 1;
}

bool AttiredData::isUseWechat() const {
    return flagOf(configData_.get(), "isUseWechat");
}

bool AttiredData::isCancelUse() const {
    return flagOf(configData_.get(), "isCancelUse");
}
