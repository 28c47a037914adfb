/*
 * Turns the reply's offer list into an object keyed by id text, with ids_ keeping the order in
 * which the ids first came. Getters look an offer up in that object and setters write into it, so
 * later reads and getServerData show the changed amounts.
 */
#include "lobby/model/GoldTransferData.h"

#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "record/Record.h"

GoldTransferData::GoldTransferData(const Json& reply, bool wechatBindWanted) {
    Json offers = Json::object();
    for (const Json& o : Record::list(reply, "transferInfoList")) {
        const std::optional<int> id = Record::toInt(Record::field(o, "transferId"));
        // An entry that is no object or has no integer id is dropped, and so does not count
        // towards isDisable_ either.
        if (!o.is_object() || !id) continue;
        const std::string key = std::to_string(*id);
        // The test must come before the store, or no id would ever be listed. A repeated id keeps
        // its first place but takes the last record: ids 7, 9, 7 give the order 7, 9 with the
        // third entry under "7".
        if (!offers.contains(key)) ids_.push_back(*id);
        offers[key] = o;
    }
    serverData_ = {{"transferInfoList", offers}, {"deadline", nullptr}};
    if (std::optional<int64_t> deadline = Record::toInt64(Record::field(reply, "deadline")))
        serverData_["deadline"] = TimeUtils::fixToSecondTime(*deadline);
    isDisable_ = ids_.empty() && !wechatBindWanted;
}

const Json& GoldTransferData::getTransferInfoList() const {
    return Record::object(serverData_, "transferInfoList");
}

std::optional<int64_t> GoldTransferData::getDeadline() const {
    return Record::toInt64(Record::field(serverData_, "deadline"));
}

const Json* GoldTransferData::offer(int transferId) const {
    return Record::find(getTransferInfoList(), std::to_string(transferId));
}

std::string GoldTransferData::getCode(int transferId) const {
    const Json* o = offer(transferId);
    return o ? Record::id(*o, "code") : std::string();
}

// Cuts by characters, not bytes, so a multibyte name is not split inside a character: "abcdefg"
// becomes "abcde..", while "abcde" stays whole.
std::string GoldTransferData::getNickName(int transferId) const {
    const Json* o = offer(transferId);
    const std::string name = o ? Record::text(*o, "nickName") : std::string();
    if (StringUtil::utf8CharCount(name) <= 5) return name;
    return StringUtil::subUtf8Str(name, 5) + "..";
}

std::optional<int64_t> GoldTransferData::amount(int transferId, const char* key) const {
    const Json* o = offer(transferId);
    if (!o) return std::nullopt;
    return Record::int64(Record::object(*o, key), "num");
}

std::optional<int64_t> GoldTransferData::getTransferItem(int transferId) const {
    return amount(transferId, "transferItem");
}

std::optional<int64_t> GoldTransferData::getGainItem(int transferId) const {
    return amount(transferId, "gainItem");
}

void GoldTransferData::setAmount(int transferId, const char* key, int64_t num) {
    Json& offers = serverData_["transferInfoList"];
    const std::string id = std::to_string(transferId);
    // Indexing a missing key would create it, so an unknown id has to leave here.
    if (!offers.contains(id)) return;
    Json& item = offers[id][key];
    // Setting a key on a text or number would throw, so such a value gives way to an empty object
    // first.
    if (!item.is_object()) item = Json::object();
    item["num"] = num;
}

void GoldTransferData::setTransferGoldById(int transferId, int64_t num) {
    setAmount(transferId, "transferItem", num);
}

void GoldTransferData::setGainItemById(int transferId, int64_t num) {
    setAmount(transferId, "gainItem", num);
}
