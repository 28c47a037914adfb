/*
 * Logs players in and hands out tokens. Each way of logging in is reduced to one key, a prefix for
 * the kind plus the name sent, and accept finds or creates the player under that key and gives it
 * a new token. A later token login goes from the token to the key and from there to the player.
 * The players, the tokens and the counters behind them change together under one mutex, which the
 * helpers expect their caller to hold.
 */
#include "peer/PeerLogin.h"

#include <algorithm>
#include <random>

namespace peer {
namespace {

using Json = nlohmann::json;

// The reply's result for a refused login: the client offers its login panel again.
constexpr int kRefusedResult = 1;
// Measured on the whole key with its prefix, so "account:" leaves 120 bytes for the name.
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::int64_t kFirstCode = 60000000;
// However many names clients log in with, the peer keeps this many players at most.
constexpr std::size_t kMaxPlayers = 100000;

// A text field, "" when absent; a field of another kind is the caller's error.
std::string textField(const Json& body, const char* key) {
    // An explicit null counts as absent; a number or list makes get throw.
    if (!body.contains(key) || body[key].is_null()) return "";
    return body[key].get<std::string>();
}

Json refusal(const std::string& why) {
    // statusCode stays 0 for a refusal as well; the result field is what tells it from a success.
    return {{"statusCode", 0}, {"result", kRefusedResult}, {"message", why}};
}

}  // namespace

// Check this before calling login, which throws from names.at for a path it does not know.
bool PeerLogin::handles(const std::string& path) {
    static const char* const paths[] = {"auth.authAccount",  "auth.authToken",     "auth.authWeChat", "auth.authPhone",
                                        "auth.authByAliyun", "auth.authByChannel", "auth.authByGuid"};
    return std::any_of(std::begin(paths), std::end(paths), [&](const char* p) { return path == p; });
}

bool PeerLogin::fix(const Json& players, std::string* error) {
    try {
        if (!players.is_array()) throw std::invalid_argument("players must be a list");
        // Collected apart first, so one bad entry leaves the known players untouched. When a login
        // is listed twice, the last entry wins.
        std::map<std::string, Player> fixed;
        for (const Json& p : players) {
            // Used as the key just as it stands, so it needs the prefix that login puts in front,
            // as in "account:amy".
            const std::string login = p.at("login").get<std::string>();
            Player player;
            player.guid = p.at("guid").get<std::string>();
            player.code = p.value("code", std::int64_t{0});
            player.nickName = p.value("nickName", "玩家" + player.guid);
            if (login.empty() || player.guid.empty()) throw std::invalid_argument("a player needs a login and a guid");
            fixed[login] = player;
        }
        std::lock_guard lock(mutex_);
        for (auto& [login, player] : fixed) players_[login] = std::move(player);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = std::string("players: ") + e.what();
    }
    return false;
}

PeerLogin::Reply PeerLogin::login(const std::string& path, const Json& body) {
    if (!body.is_object()) return {refusal("登录信息无效"), {}};
    if (path == "auth.authToken") return byToken(body);
    // A guid is shown in the user info and proves nothing about who sends it.
    if (path == "auth.authByGuid") return {refusal("不能只凭用户编号登录"), {}};
    if (path == "auth.authPhone") {
        const std::string code = textField(body, "msgCode");
        // Checks the form only: "123456" passes, "12345" and "12345a" do not.
        if (code.size() != 6 || !std::all_of(code.begin(), code.end(), ::isdigit)) return {refusal("验证码错误"), {}};
    }
    static const std::map<std::string, std::pair<const char*, const char*>> names = {
        {"auth.authAccount", {"account:", "userName"}},
        {"auth.authPhone", {"phone:", "phone"}},
        {"auth.authWeChat", {"wechat:", "code"}},
        {"auth.authByAliyun", {"aliyun:", "accessToken"}},
        {"auth.authByChannel", {"channel:", "openId"}}};
    const auto& [kind, field] = names.at(path);
    const std::string name = textField(body, field);
    const std::string password = path == "auth.authAccount" ? textField(body, "password") : "";
    // The prefix keeps equal names of different kinds apart: "amy" becomes "account:amy" or
    // "wechat:amy". An empty name must give an empty key, which accept refuses; a bare prefix
    // would be one player shared by everyone.
    return accept(name.empty() ? "" : kind + name, password);
}

PeerLogin::Reply PeerLogin::accept(const std::string& key, const std::string& password) {
    if (key.empty() || key.size() > kMaxNameBytes) return {refusal("登录信息无效"), {}};
    std::lock_guard lock(mutex_);
    // The limit stops new names only; known players can still log in when it is reached.
    if (!players_.count(key) && players_.size() >= kMaxPlayers) return {refusal("服务器人数已满"), {}};
    Player& p = playerFor(key);
    // The first login of an account sets its password; every login after it must give the same.
    if (p.password.empty()) p.password = password;
    if (p.password != password) return {refusal("密码错误"), {}};
    // A player has one valid token at a time, so a new login ends the previous one. The old entry
    // must go before p.token is overwritten, as nothing else here remembers it.
    if (!p.token.empty()) tokens_.erase(p.token);
    p.token = freshToken();
    tokens_[p.token] = key;
    return {{{"statusCode", 0}, {"result", 0}, {"token", p.token}, {"userInfo", userInfo(p)}}, p.guid};
}

PeerLogin::Reply PeerLogin::byToken(const Json& body) {
    const std::string token = textField(body, "token");
    const std::string guid = textField(body, "guid");
    std::lock_guard lock(mutex_);
    const auto it = tokens_.find(token);
    if (token.empty() || it == tokens_.end()) return {refusal("登录已过期，请重新登录"), {}};
    // Relies on each token's key having a player, which holds because accept creates the player
    // before it stores the token.
    const Player& p = players_.at(it->second);
    // The guid may be left out, but one that is sent must belong to the token. The token itself is
    // returned unchanged, not renewed.
    if (!guid.empty() && guid != p.guid) return {refusal("登录已过期，请重新登录"), {}};
    return {{{"statusCode", 0}, {"result", 0}, {"token", p.token}, {"userInfo", userInfo(p)}}, p.guid};
}

PeerLogin::Player& PeerLogin::playerFor(const std::string& key) {
    auto it = players_.find(key);
    if (it != players_.end()) return it->second;
    Player p;
    // With n = 10023 the guid is "10023", the code 60010023 and the name ends in "0023". The guid
    // needs at least four digits, or the substr below throws.
    const std::uint64_t n = nextPlayer_++;
    p.guid = std::to_string(n);
    p.code = kFirstCode + static_cast<std::int64_t>(n);
    p.nickName = "玩家" + p.guid.substr(p.guid.size() - 4);
    return players_[key] = std::move(p);
}

// Tokens are credentials: drawn from the system's random source, never from a counter.
std::string PeerLogin::freshToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (int i = 0; i < 4; ++i) {
        // Each round writes the low 32 bits as eight hex digits, lowest first, so four rounds make
        // a token of 32 characters.
        std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ ++tokenState_;
        for (int k = 0; k < 8; ++k, bits >>= 4) out.push_back(kHex[bits & 0xF]);
    }
    return out;
}

Json PeerLogin::userInfo(const Player& p) {
    // Password and token are not part of this; the login replies put the token beside it.
    return {{"guid", p.guid}, {"code", p.code}, {"nickName", p.nickName},
            {"sex", 1},       {"avatar", ""},   {"headimgurl", ""}};
}

std::size_t PeerLogin::playerCount() const {
    std::lock_guard lock(mutex_);
    return players_.size();
}

}  // namespace peer
