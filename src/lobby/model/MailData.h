#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

// One mail over the server's record, kept as it came. Times are "y-m-d h:m:s" texts read as
// local time; an absent or malformed time reads as the last server time.
class MailData {
public:
    explicit MailData(Json serverData) : serverData_(std::move(serverData)) {}

    const Json& serverData() const { return serverData_; }
    // A newer server record of the same mail, taken whole.
    void updateServerData(Json serverData);
    void markRead();

    const Json& getMailID() const;
    // The id as the controller's indexes key it: the decimal text.
    std::string mailKey() const;
    std::string getTitle() const;
    std::string getContent() const;
    std::string getSendName() const;
    std::string getSendTime() const;
    std::string getOverTime() const;
    int64_t getSendUnixTime() const;
    int64_t getReceiveUnixTime() const;
    // "%04d/%02d/%02d %02d:%02d" of `receiverTime`.
    std::string getReceiveTime() const;
    // The attachments {itemId, num} in text order: "&"-joined "id=amount" pieces; a piece
    // without exactly one "=", or whose sides are not whole numbers, is skipped.
    Json getRewardInfo() const;
    bool isRewardMail() const;
    bool isReaded() const;

    static std::string keyOf(const Json& mailId);

private:
    // A well-formed time text read once per record (lists are sorted by it after every push); a
    // malformed one is read anew, as the last server time moves on.
    int64_t unixOf(const char* key, std::optional<int64_t>& cache) const;

    Json serverData_;
    mutable std::optional<int64_t> sendUnix_;
    mutable std::optional<int64_t> receiveUnix_;
};
