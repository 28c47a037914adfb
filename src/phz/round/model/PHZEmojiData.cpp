#include "phz/round/model/PHZEmojiData.h"

#include "core/util/TimeUtils.h"

namespace phz {
namespace {

int64_t intField(const Json& record, const char* key, int64_t fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<int64_t>() : fallback;
}

}  // namespace

PHZEmojiData::PHZEmojiData(Json record) : record_(std::move(record)) {
    if (!record_.is_object()) record_ = nullptr;
    if (record_.is_object() && record_.contains("costs")) costs_ = record_["costs"];
}

int PHZEmojiData::getId() const {
    return record_.is_object() ? static_cast<int>(intField(record_, "id", -1)) : -1;
}

int PHZEmojiData::getType() const {
    return record_.is_object() ? static_cast<int>(intField(record_, "type", 1)) : 1;
}

std::string PHZEmojiData::getIcon() const {
    if (!record_.is_object()) return "";
    auto it = record_.find("icon");
    return it != record_.end() && it->is_string() ? it->get<std::string>() : "";
}

int64_t PHZEmojiData::getCDCfg() const {
    if (!record_.is_object()) return 0;
    const int64_t ms = intField(record_, "cdTime", 0);
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int64_t PHZEmojiData::getCurCD() const {
    return getCDCfg() - (TimeUtils::getServerTime() - sendTmp_);
}

}  // namespace phz
