#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/PeerBag.h"
#include "peer/PeerClubStore.h"

namespace peer {

// The players' own records on the peer: nicknames (unique among the logins; free changes
// first, then priced), sex, head and location, the phone, identity-card and WeChat bindings
// with their rewards, the first registration, and the gold-transfer offers of the maker's other
// apps. The player is always the one the stream logged in as. Rewards and prices go through the
// shared bag. Memory stays bounded: one record per login, names and codes only as they bind.
// Every method may be called from any thread.
class PeerPlayerStore {
public:
    using Json = nlohmann::json;
    using UserPush = PeerClubStore::UserPush;
    // What a request answers: the transport status, the body and the pushes it causes.
    struct Outcome {
        int status = 0;
        Json body = Json::object();
        std::vector<UserPush> pushes;
    };
    static constexpr const char* kSmsCode = "1234";
    static constexpr int kWechatTaken = 14;
    static constexpr int kFreeNickChanges = 1;
    static constexpr int kGoldId = 19;
    static constexpr int kCoinGoldId = 0;
    static constexpr int kNickPrice = 200;
    static constexpr int64_t kTransferDays = 30;

    explicit PeerPlayerStore(PeerBag& bag) : bag_(bag) {}

    static bool handles(const std::string& path);
    // `nowMs`: the server clock, for the transfer deadline.
    Outcome request(const std::string& guid, const std::string& path, const Json& body, const Json& bagSeed,
                    std::int64_t nowMs);
    // The nickname the player registered or changed to; empty when they never set one.
    std::string nickName(const std::string& guid) const;

private:
    struct Player {
        int freeNick = kFreeNickChanges;
        Json profile = Json::object();  // nickName, sex, avatar, location
        Json phone, card, wechat;       // the bindings, null until made
        std::string refusedCode;        // a WeChat code bound elsewhere, which a takeover may take
        std::set<int> transferred;
        std::int64_t deadlineMs = 0;
    };
    struct Call {
        const std::string& guid;
        const Json& body;
        const Json& bagSeed;
        Player& player;
        Outcome& out;
    };

    Outcome answer(Call& c, const std::string& path, std::int64_t nowMs);
    void changeNickName(Call& c);
    void changeUserInfo(Call& c);
    void register_(Call& c);
    void bindPhone(Call& c);
    void bindIDCard(Call& c);
    void bindWechat(Call& c);
    void transferInfo(Call& c, std::int64_t nowMs);
    void doTransfer(Call& c);
    // Credits the amounts to the bag and adds the bag's push to the outcome.
    void credit(Call& c, const Json& amounts);
    bool nameTaken(const std::string& name, const std::string& guid) const;
    void takeName(const std::string& guid, Player& p, const std::string& name);

    PeerBag& bag_;
    mutable std::mutex mutex_;
    std::map<std::string, Player> players_;
    std::map<std::string, std::string> names_;        // nickname -> guid
    std::map<std::string, std::string> wechatCodes_;  // WeChat account code -> guid
};

}  // namespace peer
