/*
 * Reads an emoji's settings on demand from its JSON record and works out the remaining cooldown in
 * seconds from the server time.
 */
#include "phz/round/model/PHZEmojiData.h"

#include "core/util/TimeUtils.h"
#include "record/Record.h"

namespace phz {
PHZEmojiData::PHZEmojiData(Json record) : record_(std::move(record)) {
    if (!record_.is_object()) record_ = nullptr;
    if (record_.is_object() && record_.contains("costs")) costs_ = record_["costs"];
}

int PHZEmojiData::getId() const {
    return Record::integer(record_, "id", -1);
}

int PHZEmojiData::getType() const {
    return Record::integer(record_, "type", 1);
}

std::string PHZEmojiData::getIcon() const {
    return Record::text(record_, "icon");
}

int64_t PHZEmojiData::getCDCfg() const {
    const int64_t ms = Record::int64(record_, "cdTime");
    // Rounds down for negative values too, where plain division would round toward zero: 1500
    // gives 1, -500 gives -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int64_t PHZEmojiData::getCurCD() const {
    // With a 5 second cooldown sent at 100, time 103 gives 2.
    return getCDCfg() - (TimeUtils::getServerTime() - sendTmp_);
}

}  // namespace phz
