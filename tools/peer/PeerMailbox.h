#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "peer/PeerBag.h"
#include "peer/PeerPlayerStore.h"

namespace peer {

// Each login's mail: an inbox that starts with a welcome mail carrying a gift, the records of
// the attachments it claimed, and the mails the player sends itself; claims go into the bag
// and are pushed to the claim records. Both lists are bounded (the oldest go first). Every
// method may be called from any thread.
class PeerMailbox {
public:
    using Json = nlohmann::json;
    using Outcome = PeerPlayerStore::Outcome;
    static constexpr int kUnread = 0, kRead = 1;
    static constexpr int kPlain = 1, kAward = 2;
    static constexpr std::size_t kMaxMails = 200;
    static constexpr int kPage = 20;

    explicit PeerMailbox(PeerBag& bag) : bag_(bag) {}

    static bool handles(const std::string& path);
    // `nowMs` dates the mails made and claimed.
    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& bagSeed,
                    std::int64_t nowMs);

private:
    struct Box {
        std::deque<Json> inbox;     // newest first
        std::deque<Json> received;  // newest first
        std::int64_t nextId = 1;
    };
    Box& boxOf(const std::string& guid, std::int64_t nowMs);
    Json newMail(Box& box, const std::string& title, const std::string& content, int type, const std::string& extra,
                 std::int64_t nowMs);
    void receive(const std::string& guid, Box& box, const Json& ids, const Json& bagSeed, std::int64_t nowMs,
                 Outcome& out);
    static Json page(const std::deque<Json>& list);

    PeerBag& bag_;
    std::mutex mutex_;
    std::map<std::string, Box> boxes_;
};

}  // namespace peer
