#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace peer {

// The peer's players: who a login is. Each login kind names the player by what it carries (the
// account, the phone number, the WeChat code, the channel's open id, the one-tap token); the
// first login by a name makes a player of its own (id, eight-digit code, name), and the logins
// after it find it again. An account keeps the password it was first given. Every accepted login gets a fresh
// token, and a token login names the player only while that token is the player's newest.
// A login by a bare player id is refused: it would let anyone be anyone.
//
// A login's name is its kind and what it carries: "account:robot7", "phone:13800000000",
// "wechat:<code>", "aliyun:<token>", "channel:<open id>". A scenario may fix the players of
// some logins:
//   {"players": [{"login": "account:robot7", "guid": "10001", "code": 610001, "nickName": "demo"}]}
// Every method may be called from any thread.
class PeerLogin {
public:
    struct Reply {
        nlohmann::json body;
        std::string guid;  // the player logged in; empty when refused
    };

    static bool handles(const std::string& path);
    // False (and `error` set) when `players` does not have the shape above.
    bool fix(const nlohmann::json& players, std::string* error = nullptr);
    // Throws nlohmann::json::exception for a field of the wrong type.
    Reply login(const std::string& path, const nlohmann::json& body);
    std::size_t playerCount() const;

private:
    struct Player {
        std::string guid;
        std::int64_t code = 0;
        std::string nickName;
        std::string password;
        std::string token;
    };

    Reply accept(const std::string& key, const std::string& password);
    Reply byToken(const nlohmann::json& body);
    Player& playerFor(const std::string& key);
    std::string freshToken();
    static nlohmann::json userInfo(const Player& p);

    mutable std::mutex mutex_;
    std::map<std::string, Player> players_;      // by login name
    std::map<std::string, std::string> tokens_;  // token -> login name
    std::uint64_t nextPlayer_ = 20001;
    std::uint64_t tokenState_ = 0;
};

}  // namespace peer
