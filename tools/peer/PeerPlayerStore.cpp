/*
 * Keeps each player's profile, phone, card and WeChat bindings and one-time coin transfers, and
 * answers the requests that change them. request locks the store, looks up the player and hands a
 * Call to answer, which picks the handler by path; the handlers write the reply into the call's
 * outcome and add pushes when the bag changes. names_ and wechatCodes_ map nicknames and WeChat
 * codes to their owners across players, so they must change together with the records. Item
 * changes go through bag_, and credit pays both the binding rewards and the transfers.
 */
#include "peer/PeerPlayerStore.h"

#include <algorithm>

namespace peer {

namespace {

using Json = nlohmann::json;

// What each binding promises, in the slots the client shows: item 19 ("元宝") and coin gold ("金币").
const Json& phoneRewards() {
    // bindPhone pays from this list and player.getBindAwardConf shows it, so the promised and the
    // paid reward stay equal. The two lists below work the same way.
    static const Json r = Json::array({{{"itemId", 19}, {"num", 20}}, {{"itemId", 0}, {"num", 2000}}});
    return r;
}
const Json& cardRewards() {
    static const Json r = Json::array({{{"itemId", 0}, {"num", 3000}}});
    return r;
}
const Json& wechatRewards() {
    static const Json r = Json::array({{{"itemId", 19}, {"num", 10}}, {{"itemId", 0}, {"num", 5000}}});
    return r;
}

// A missing field, a field of another type and an empty string all come back as empty, so callers
// need one test for the three.
std::string text(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// True for an empty string, so callers check the length as well.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Json codeMsg(int code, const std::string& message) {
    return {{"resultCode", code}, {"message", message}};
}

// The other apps' accounts the WeChat binding links: transfer id, held gold and the rate here.
struct Source {
    int id;
    const char* nick;
    std::int64_t gold;
    int rate;  // gold here per ten there
};
// At these rates the first account yields 120000 * 5 / 10 = 60000 and the second 36000 * 8 / 10 =
// 28800.
constexpr Source kSources[] = {{1000, "牌友一号", 120000, 5}, {1001, "老字牌玩家", 36000, 8}};

}  // namespace

// Has to list the same paths as answer, which leaves the body unset for a path it does not know.
bool PeerPlayerStore::handles(const std::string& path) {
    static const std::set<std::string> paths = {"player.getChangeNickNameInfo",
                                                "player.changeNickName",
                                                "player.changeUserInfo",
                                                "player.changeUserInfoFirstTime",
                                                "player.checkPhone",
                                                "player.bindPhone",
                                                "player.bindIDCard",
                                                "player.bindWechat",
                                                "player.getBindAwardConf",
                                                "player.getItemTransferInfo",
                                                "player.doItemTransfer"};
    return paths.count(path) > 0;
}

PeerPlayerStore::Outcome PeerPlayerStore::request(const std::string& guid, const std::string& path, const Json& body,
                                                  const Json& bagSeed, std::int64_t nowMs) {
    // Held for the whole request, since the handlers read and write the shared maps without
    // locking themselves.
    std::lock_guard lock(mutex_);
    Outcome out;
    // The subscript creates a fresh record on a guid's first request. A body that is not an object
    // becomes an empty one, so the value lookups in the handlers find defaults instead of
    // throwing.
    Call c{guid, body.is_object() ? body : Json::object(), bagSeed, players_[guid], out};
    return answer(c, path, nowMs);
}

// Empty both for an unknown player and for one without a name; find is used so that asking creates
// no record.
std::string PeerPlayerStore::nickName(const std::string& guid) const {
    std::lock_guard lock(mutex_);
    const auto it = players_.find(guid);
    return it == players_.end() ? std::string() : it->second.profile.value("nickName", std::string());
}

PeerPlayerStore::Outcome PeerPlayerStore::answer(Call& c, const std::string& path, std::int64_t nowMs) {
    if (path == "player.getChangeNickNameInfo") {
        c.out.body = {{"freeTimes", c.player.freeNick}, {"items", {{{"itemId", kGoldId}, {"num", kNickPrice}}}}};
    } else if (path == "player.changeNickName") {
        changeNickName(c);
    } else if (path == "player.changeUserInfo") {
        changeUserInfo(c);
    } else if (path == "player.changeUserInfoFirstTime") {
        register_(c);
    } else if (path == "player.checkPhone") {
        const std::string phone = text(c.body, "phone");
        // Checks the shape alone, 11 digits, and stores nothing. bindPhone later compares the code
        // with the fixed kSmsCode, so it does not depend on this request having come first.
        c.out.body = phone.size() == 11 && allDigits(phone) ? codeMsg(0, "验证码已发送") : codeMsg(1, "手机号不正确");
    } else if (path == "player.bindPhone") {
        bindPhone(c);
    } else if (path == "player.bindIDCard") {
        bindIDCard(c);
    } else if (path == "player.bindWechat") {
        bindWechat(c);
    } else if (path == "player.getBindAwardConf") {
        c.out.body = {
            {"items", cardRewards()}, {"bindPhoneItems", phoneRewards()}, {"bindWechatItems", wechatRewards()}};
    } else if (path == "player.getItemTransferInfo") {
        transferInfo(c, nowMs);
    } else if (path == "player.doItemTransfer") {
        doTransfer(c);
    }
    return std::move(c.out);
}

// Pays a list of items and queues one push for all of them. Each record is read after its change,
// so the client gets the new balance rather than the difference. An empty list pushes nothing.
void PeerPlayerStore::credit(Call& c, const Json& amounts) {
    Json changed = Json::array();
    for (const Json& a : amounts) {
        const int itemId = a.value("itemId", -1);
        bag_.change(c.guid, itemId, a.value("num", std::int64_t{0}), c.bagSeed);
        changed.push_back(bag_.record(c.guid, itemId, c.bagSeed));
    }
    if (!changed.empty()) c.out.pushes.push_back({c.guid, "item.flushUserItems", {{"itemList", changed}}});
}

// A name the player already owns does not count as taken, so sending it again is accepted.
bool PeerPlayerStore::nameTaken(const std::string& name, const std::string& guid) const {
    const auto it = names_.find(name);
    return it != names_.end() && it->second != guid;
}

// Expects that nameTaken was asked first, since the entry is overwritten whoever owns it.
void PeerPlayerStore::takeName(const std::string& guid, Player& p, const std::string& name) {
    const std::string old = p.profile.value("nickName", std::string());
    // The old name is freed before the new one is entered. In the other order, a player keeping
    // the same name would erase the entry just made.
    if (!old.empty()) names_.erase(old);
    names_[name] = guid;
    p.profile["nickName"] = name;
}

void PeerPlayerStore::changeNickName(Call& c) {
    const std::string name = text(c.body, "nickName");
    if (name.empty() || nameTaken(name, c.guid)) {
        c.out.body = codeMsg(1, name.empty() ? "昵称不能为空" : "该昵称已被使用");
        return;
    }
    // Free changes are used up before the bag is charged. The name is set only after one of the
    // two has succeeded, so a player who cannot pay keeps the old name, and just the paid way
    // pushes a new balance.
    if (c.player.freeNick > 0) {
        --c.player.freeNick;
    } else if (!bag_.take(c.guid, kGoldId, kNickPrice, c.bagSeed)) {
        c.out.body = codeMsg(2, "您的道具不足，无法修改昵称");
        return;
    } else {
        c.out.pushes.push_back(
            {c.guid, "item.flushUserItems", {{"itemList", {bag_.record(c.guid, kGoldId, c.bagSeed)}}}});
    }
    takeName(c.guid, c.player, name);
    c.out.body = codeMsg(0, "修改成功");
}

// updateType picks the one field to change: 1 sex, 3 location, 4 avatar, 6 the avatar of the
// WeChat binding. The reply's userInfo holds that field alone, not the whole profile.
void PeerPlayerStore::changeUserInfo(Call& c) {
    const int type = c.body.value("updateType", 0);
    const Json info = c.body.value("userInfo", Json::object());
    Json changed = Json::object();
    if (type == 1) {
        // The default of -1 makes a missing sex a refusal instead of reading it as 0.
        const int sex = info.value("sex", -1);
        if (sex != 0 && sex != 1) {
            c.out.body = {{"codeMsgReply", codeMsg(1, "性别不对")}};
            return;
        }
        changed["sex"] = sex;
    } else if (type == 3) {
        changed["location"] = text(info, "location");
    } else if (type == 4) {
        changed["avatar"] = text(info, "avatar");
    } else if (type == 6) {
        if (c.player.wechat.is_null()) {
            c.out.body = {{"codeMsgReply", codeMsg(1, "未绑定微信")}};
            return;
        }
        // Taken from the stored binding; whatever avatar the request carries is ignored.
        changed["avatar"] = c.player.wechat.value("avatar", std::string());
    } else {
        c.out.body = {{"codeMsgReply", codeMsg(1, "不支持的修改")}};
        return;
    }
    // update merges the changed field and leaves the rest of the profile as it was.
    c.player.profile.update(changed);
    c.out.body = {{"codeMsgReply", codeMsg(0, "")}, {"userInfo", changed}, {"updateType", type}};
}

// Sets name, sex and avatar in one step, without using up a free name change or charging the bag.
// The name is checked before anything is stored, so a refusal leaves the profile untouched.
void PeerPlayerStore::register_(Call& c) {
    const std::string name = text(c.body, "nickName");
    if (name.empty() || nameTaken(name, c.guid)) {
        c.out.body = {{"result", 1}, {"message", name.empty() ? "昵称不能为空" : "该昵称已被使用"}};
        return;
    }
    takeName(c.guid, c.player, name);
    c.player.profile["sex"] = c.body.value("sex", 0);
    c.player.profile["avatar"] = text(c.body, "avatar");
    c.out.body = {{"result", 0},
                  {"message", ""},
                  {"nickName", name},
                  {"sex", c.player.profile["sex"]},
                  {"avatar", c.player.profile["avatar"]}};
}

void PeerPlayerStore::bindPhone(Call& c) {
    const std::string phone = text(c.body, "phone");
    if (phone.size() != 11 || !allDigits(phone) || text(c.body, "msgCode") != kSmsCode) {
        c.out.body = {{"CodeMsgReply", codeMsg(1, "验证码错误")}};
        return;
    }
    // Read before the assignment below, which would make it false for everyone. Binding another
    // number later replaces the old one but pays no second reward.
    const bool first = c.player.phone.is_null();
    c.player.phone = {{"phone", phone}};
    c.out.body = {{"CodeMsgReply", codeMsg(0, "")}, {"bindPhoneInfo", c.player.phone}};
    if (first) credit(c, phoneRewards());
}

void PeerPlayerStore::bindIDCard(Call& c) {
    const std::string card = text(c.body, "idCard");
    const std::string name = text(c.body, "name");
    // Seventeen digits, then a digit or a capital letter; a lower-case last letter is refused. The
    // size test stands first so that substr and card[17] stay within the string.
    const bool wellFormed = card.size() == 18 && allDigits(card.substr(0, 17)) &&
                            (allDigits(card.substr(17)) || (card[17] >= 'A' && card[17] <= 'Z'));
    if (!wellFormed || name.empty()) {
        c.out.body = {{"CodeMsgReply", codeMsg(1, "身份信息有误")}};
        return;
    }
    // As with the phone, the reward hangs on there having been no card before this request.
    const bool first = c.player.card.is_null();
    c.player.card = {{"idCard", card}, {"name", name}};
    c.out.body = {{"CodeMsgReply", codeMsg(0, "")}, {"bindCardInfo", c.player.card}};
    if (first) credit(c, cardRewards());
}

// Binds a code in one step when nobody else has it. For a code owned by another player it can take
// two: the first request is refused with kWechatTaken and the code is remembered, then a request
// with an empty code and checkWechat false binds the remembered one.
void PeerPlayerStore::bindWechat(Call& c) {
    std::string code = text(c.body, "code");
    const bool check = c.body.value("checkWechat", true);
    if (code.empty()) {
        // Only a code this player was told is bound elsewhere may be taken over, and only
        // when it asks without the check.
        if (check || c.player.refusedCode.empty()) {
            c.out.body = {{"CodeMsgReply", codeMsg(1, "微信授权失败")}};
            return;
        }
        code = c.player.refusedCode;
    } else {
        const auto owner = wechatCodes_.find(code);
        if (owner != wechatCodes_.end() && owner->second != c.guid && check) {
            // Kept so that the follow-up request, which carries no code, can still be resolved.
            c.player.refusedCode = code;
            c.out.body = {{"CodeMsgReply", codeMsg(kWechatTaken, "该微信号已绑定账号")}};
            return;
        }
    }
    const auto previous = wechatCodes_.find(code);
    // The earlier owner loses the binding, and with it the transfer offers, before the code is
    // given to this player.
    if (previous != wechatCodes_.end() && previous->second != c.guid) players_[previous->second].wechat = nullptr;
    wechatCodes_[code] = c.guid;
    c.player.refusedCode.clear();
    // Has to be read before wechat is filled in below, or the reward would not be paid.
    const bool first = c.player.wechat.is_null();
    // Nickname and avatar derive from the last four characters, so the same code gives the same
    // account each time: "abc123" gives "c123", and a code of four or fewer is used whole.
    const std::string tail = code.size() > 4 ? code.substr(code.size() - 4) : code;
    c.player.wechat = {
        {"nickName", "微信用户" + tail}, {"avatar", "https://wx.example/head/" + tail + ".png"}, {"sex", 1}};
    const Json info = {{"sex", 1}, {"nickName", c.player.wechat["nickName"]}, {"avatar", c.player.wechat["avatar"]}};
    if (c.body.value("syncUserInfo", false)) c.player.profile.update(info);
    c.out.body = {{"CodeMsgReply", codeMsg(0, "")},
                  {"bindWxInfo", {{"nickName", c.player.wechat["nickName"]}}},
                  {"userInfo", info}};
    if (first) credit(c, wechatRewards());
}

void PeerPlayerStore::transferInfo(Call& c, std::int64_t nowMs) {
    // Zero means not started. The first look fixes the deadline, and later looks return the same
    // one instead of moving it on.
    if (c.player.deadlineMs == 0) c.player.deadlineMs = nowMs + kTransferDays * 86400 * 1000;
    Json offers = Json::array();
    // The other apps find the player through its WeChat binding.
    if (!c.player.wechat.is_null()) {
        for (const Source& s : kSources) {
            // An account already transferred stays in the list with amounts of 0 rather than
            // disappearing.
            const bool done = c.player.transferred.count(s.id) != 0;
            const std::int64_t held = done ? 0 : s.gold;
            offers.push_back({{"transferId", s.id},
                              {"nickName", s.nick},
                              {"code", 30000000 + s.id},
                              {"transferItem", {{"itemId", kCoinGoldId}, {"num", held}}},
                              {"gainItem", {{"itemId", kCoinGoldId}, {"num", held * s.rate / 10}}}});
        }
    }
    c.out.body = {{"transferInfoList", offers}, {"deadline", c.player.deadlineMs}};
}

void PeerPlayerStore::doTransfer(Call& c) {
    const int id = c.body.value("transferId", 0);
    const Source* source = nullptr;
    for (const Source& s : kSources) {
        if (s.id == id) source = &s;
    }
    // An unknown id or a missing binding is refused before the id is marked, so the player can
    // still transfer after binding.
    if (!source || c.player.wechat.is_null()) {
        c.out.body = codeMsg(1, "没有可转移的财富");
        return;
    }
    // insert tests and marks in one step: it reports false when the id is already there, so each
    // account pays a player once.
    if (!c.player.transferred.insert(id).second) {
        c.out.body = codeMsg(2, "该账号的财富已转移");
        return;
    }
    // The same formula as the gainItem shown by transferInfo; change both together. Multiplying
    // before dividing matters in whole numbers, because a rate of 5 / 10 alone would be 0.
    const Json gain = {{"itemId", kCoinGoldId}, {"num", source->gold * source->rate / 10}};
    credit(c, Json::array({gain}));
    c.out.body = {{"resultCode", 0}, {"message", ""}, {"gainItem", gain}};
}

}  // namespace peer
