/*
 * Reads a mail's fields from its server record on demand and keeps only the two parsed times
 * beside it. Replacing the record clears those times, while markRead changes the status in place
 * and leaves them alone. Ids go through keyOf, so a bare id and a whole mail give the same key.
 */
#include "lobby/model/MailData.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/util/TimeUtils.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"

namespace {

// The whole text must be consumed: "12" and "-3" pass, while "", "12a", " 12", "+3" and a number
// too big for 64 bits give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, err] = std::from_chars(text.data(), end, value);
    if (text.empty() || err != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

void MailData::markRead() {
    // A record that is no object stays as it is, since a key cannot be set on a list or a text.
    if (serverData_.is_object()) serverData_["status"] = LobbyEnums::MailState::READED;
}

const Json& MailData::getMailID() const {
    return Record::field(serverData_, "mailId");
}

std::string MailData::keyOf(const Json& mailId) {
    return Record::asId(mailId);
}

std::string MailData::mailKey() const {
    return keyOf(getMailID());
}

std::string MailData::getTitle() const {
    return Record::text(serverData_, "title");
}

std::string MailData::getContent() const {
    return Record::text(serverData_, "content", "test mail content");
}

std::string MailData::getSendName() const {
    return Record::text(serverData_, "senderNickname", "test activity");
}

std::string MailData::getSendTime() const {
    return Record::text(serverData_, "sendTime");
}

std::string MailData::getOverTime() const {
    return Record::text(serverData_, "expireTime");
}

void MailData::updateServerData(Json serverData) {
    serverData_ = std::move(serverData);
    // The cached times belong to the old record; left in place, they would go on sorting the mail
    // by its former times.
    sendUnix_.reset();
    receiveUnix_.reset();
}

int64_t MailData::unixOf(const char* key, std::optional<int64_t>& cache) const {
    if (cache) return *cache;
    const std::string text = Record::text(serverData_, key);
    // The assignment stores the parse result, so a failed one leaves the cache empty and the next
    // call tries again.
    if ((cache = TimeUtils::parseUnix(text))) return *cache;
    return TimeUtils::changeToUnix(text);
}

int64_t MailData::getSendUnixTime() const {
    return unixOf("sendTime", sendUnix_);
}

int64_t MailData::getReceiveUnixTime() const {
    return unixOf("receiverTime", receiveUnix_);
}

std::string MailData::getReceiveTime() const {
    const DateTable t = TimeUtils::changeToTimeObj(Record::text(serverData_, "receiverTime"));
    // The usual form, such as "2024/03/05 08:07", takes 16 characters; snprintf cuts anything that
    // would overrun the buffer.
    char out[32];
    std::snprintf(out, sizeof out, "%04d/%02d/%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.min);
    return out;
}

Json MailData::getRewardInfo() const {
    Json rewards = Json::array();
    const std::string extra = Record::text(serverData_, "extra");
    // The view points into extra, which must therefore live as long as the loop.
    std::string_view rest = extra;
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        const size_t eq = piece.find('=');
        // An empty piece has no "=" and is skipped as well. From "1=100&&x=3&4=5=6&2=5" only item
        // 1 with 100 and item 2 with 5 remain.
        if (eq == std::string_view::npos || piece.find('=', eq + 1) != std::string_view::npos) continue;
        const auto id = wholeNumber(piece.substr(0, eq));
        const auto num = wholeNumber(piece.substr(eq + 1));
        if (id && num) rewards.push_back({{"itemId", *id}, {"num", *num}});
    }
    return rewards;
}

bool MailData::isRewardMail() const {
    return Record::integer(serverData_, "type", -1) == LobbyEnums::MailType::AWARD;
}

bool MailData::isReaded() const {
    return Record::integer(serverData_, "status", -1) == LobbyEnums::MailState::READED;
}
