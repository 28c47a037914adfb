/*
 * Answers questions about one cosmetic by reading its two Json records at each call, with nothing
 * cached. Ownership comes from the server record: the permanent flag wins, otherwise `expires` is
 * compared with the server time, and the text for the time left builds on that. Type, name, image
 * and the like come from the configuration record. A missing server record reads as an empty Json
 * and a null configuration is replaced at construction, so the getters need no null checks of
 * their own.
 */
#include "common/model/AttiredData.h"

#include <regex>

#include "core/util/TimeUtils.h"
#include "record/Record.h"

namespace {

// The server's record, or none before the server sent one.
const Json& recordOf(const std::shared_ptr<Json>& record) {
    // Static, so the reference returned for a missing record stays valid after the call.
    static const Json none;
    return record ? *record : none;
}

// An end of ownership that is no date and time ("", a typo) ends nothing: the cosmetic is not
// owned, instead of being read as whatever moment the clock last had.
bool isDateTime(const std::string& text) {
    static const std::regex form(R"(\d{1,4}-\d{1,2}-\d{1,2} \d{1,2}:\d{1,2}:\d{1,2})");
    // regex_match wants the whole text to fit, so a trailing blank or a date without a time fails.
    return std::regex_match(text, form);
}

}  // namespace

AttiredData::AttiredData(std::shared_ptr<Json> serverData, std::shared_ptr<Json> configData)
    : serverData_(std::move(serverData)), configData_(configData ? std::move(configData) : std::make_shared<Json>()) {}

int64_t AttiredData::getAttiredId() const {
    return Record::int64(*configData_, "attiredId", -1);
}

void AttiredData::updateServerData(Json record) {
    // Makes a new Json instead of writing into the old one, so another holder of the previous
    // record keeps it unchanged.
    serverData_ = std::make_shared<Json>(std::move(record));
}

bool AttiredData::isForever() const {
    return Record::int64(recordOf(serverData_), "isForever") == 1;
}

bool AttiredData::isExpire() const {
    if (!serverData_) return true;
    // Tested before the date, so a permanent cosmetic may have an empty `expires`.
    if (isForever()) return false;
    const std::string expires = Record::text(recordOf(serverData_), "expires");
    if (!isDateTime(expires)) return true;
    return TimeUtils::changeToUnix(expires) < TimeUtils::getServerTime();
}

bool AttiredData::isOwner() const {
    return serverData_ && (isForever() || !isExpire());
}

std::string AttiredData::getLeftTimeDesc() const {
    if (!isOwner()) return {};
    if (isForever()) return "永久";
    const int64_t left =
        TimeUtils::changeToUnix(Record::text(recordOf(serverData_), "expires")) - TimeUtils::getServerTime();
    // Rounds up to whole days: one second left gives 1, exactly DAY_SEC gives 1 and DAY_SEC + 1
    // gives 2. At the very moment of expiry the cosmetic is still owned and the count is 0.
    const int64_t days = left <= 0 ? 0 : (left + TimeUtils::DAY_SEC - 1) / TimeUtils::DAY_SEC;
    return std::to_string(days) + "天";
}

int64_t AttiredData::getJumpRegion() const {
    return Record::int64(*configData_, "mallRegionId");
}

int AttiredData::getType() const {
    return Record::integer(*configData_, "type", 1);
}

int AttiredData::getTableType() const {
    return Record::integer(*configData_, "tableType", 1);
}

int64_t AttiredData::getCardsPointBuff() const {
    return Record::int64(*configData_, "cardsPointBuff");
}

int64_t AttiredData::getSortId() const {
    return Record::int64(*configData_, "sortId");
}

std::string AttiredData::getDetails() const {
    return Record::text(*configData_, "getInfo");
}

std::string AttiredData::getName() const {
    return Record::text(*configData_, "name");
}

std::string AttiredData::getImage() const {
    return Record::text(*configData_, "image");
}

void AttiredData::setUsed(int used) {
    // Writes into the shared record itself, unlike updateServerData, so other holders of the same
    // pointer see the change. Without a server record nothing happens.
    if (serverData_ && serverData_->is_object()) (*serverData_)["isUsed"] = used;
}

bool AttiredData::isUseing() const {
    return Record::int64(recordOf(serverData_), "isUsed") == 1;
}

bool AttiredData::isUseWechat() const {
    return Record::boolean(*configData_, "isUseWechat");
}

bool AttiredData::isCancelUse() const {
    return Record::boolean(*configData_, "isCancelUse");
}
