/*
 * Answers a login's club, client data, month card and goods requests, and works out which pushes
 * each one causes. request checks the login, then hands the path to the store, to the desk room
 * callbacks or to a handler here that reads the scenario's config. Pushes are not sent from here:
 * they come back in the Outcome, and subscribers tells the caller which sessions a subject push is
 * for. Subscriptions are kept by session and client data by guid, both under mutex_. The callbacks
 * are copied out under that lock and called after it is released.
 */
#include "peer/PeerClubHost.h"

#include <algorithm>
#include <set>

namespace peer {

namespace {

using Json = PeerClubHost::Json;
using Reply = PeerClubHost::Reply;

// The paths answered besides the store's own. A path added to request must be listed here too, or
// handles denies it.
const std::set<std::string>& paths() {
    static const std::set<std::string> p = {
        "club.switchSubscribe",    "club.closeMQ",           "room.setClientData",   "room.getClientData",
        "room.deleteClientData",   "item.getUserMonthCards", "item.getOneMonthCard", "mall.getGoodsInfoById",
        "club.createCustomConfig", "club.saveCustomConfig",  "room.getPrivateInfo",  "room.getConfigTemplates",
        "club.getConfigTemplates", "club.createDesk",        "club.inviteGame"};
    return p;
}

// Ids arrive as numbers or as text; both become text, so 12 and "12" compare equal. Anything else,
// a missing field included, gives "", which callers treat as no id.
std::string idText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return "";
}

// Sets result to 0 over whatever the body held, so a reply that carries its own failure must not
// pass through here.
Reply ok(Json body = Json::object()) {
    body["result"] = 0;
    return {0, std::move(body)};
}

// A refusal with a message still has status 0; the failure is in result. Requests refused for want
// of a right carry kStatusNoRight and an empty body instead.
Reply failed(const std::string& msg) {
    return {0, Json{{"result", 1}, {"msg", msg}}};
}

bool isScenarioMember(const Json& config, const std::string& clubId, const std::string& guid) {
    const Json members = config.is_object() ? config.value("members", Json::object()) : Json::object();
    // The type checks come first because json's value() throws on anything but an object.
    if (!members.is_object() || !members.contains(clubId) || !members[clubId].is_array()) return false;
    for (const Json& g : members[clubId]) {
        if (idText(g) == guid) return true;
    }
    return false;
}

std::vector<std::string> keysOf(const Json& body) {
    std::vector<std::string> keys;
    const Json list = body.value("keys", Json::array());
    if (!list.is_array()) return keys;
    for (const Json& k : list) {
        // Entries that are not text are skipped. The cap counts repeated keys too, so a request
        // makes at most kMaxKeys lookups.
        if (k.is_string() && keys.size() < PeerClubHost::kMaxKeys) keys.push_back(k.get<std::string>());
    }
    return keys;
}

}  // namespace

bool PeerClubHost::handles(const std::string& path) {
    return paths().count(path) > 0 || PeerClubStore::handles(path);
}

bool PeerClubHost::isMember(const Json& config, const std::string& clubId, const std::string& guid) const {
    // Either source is enough, so a club known to the scenario alone or to the store alone still
    // has its members.
    return isScenarioMember(config, clubId, guid) || store_.isMember(clubId, guid);
}

namespace {

// The template's payment for the room's rounds, players and payment type; null without one.
const Json* paymentOf(const Json& templ, const Json& room) {
    // The pointer returned points into templ, so it is valid only as long as the caller's config
    // is.
    const auto payments = templ.find("payments");
    if (payments == templ.end() || !payments->is_array()) return nullptr;
    for (const Json& p : *payments) {
        // Fields are compared as JSON values: 8 and "8" differ, while a field missing on both
        // sides matches as null. A payment with empty costs does not count as a price.
        if (p.is_object() && p.value("totalRound", Json()) == room.value("totalRound", Json()) &&
            p.value("maxPlayers", Json()) == room.value("maxPlayers", Json()) &&
            p.value("type", Json()) == room.value("paymentType", Json()) && p.value("costs", Json()).is_array() &&
            !p["costs"].empty())
            return &p;
    }
    return nullptr;
}

const Json* templateOf(const Json& room, const Json& config) {
    // Guards the value() calls below and those in paymentOf, which callers reach only once a
    // template was found for the room.
    if (!room.is_object() || !config.is_object()) return nullptr;
    const auto templates = config.find("templates");
    if (templates == config.end() || !templates->is_array()) return nullptr;
    for (const Json& t : *templates) {
        if (t.is_object() && t.value("_id", Json()) == room.value("templateId", Json())) return &t;
    }
    return nullptr;
}

}  // namespace

// Three outcomes: no known template gives true, a template with a matching payment gives true, and
// a template without one gives false. If a template prices only 8 rounds for 3 players, a room of
// 16 rounds is refused.
bool PeerClubHost::isPriced(const Json& createBody, const Json& config) {
    const Json room = createBody.is_object() ? createBody.value("config", Json()) : Json();
    const Json* templ = templateOf(room, config);
    // A room of no known template is free to make.
    if (!templ) return true;
    return paymentOf(*templ, room) != nullptr;
}

Json PeerClubHost::costsOf(const Json& roomConfig, const Json& config) {
    const Json* templ = templateOf(roomConfig, config);
    const Json* payment = templ ? paymentOf(*templ, roomConfig) : nullptr;
    // Gives a copy, so the result outlives config. Reading "costs" directly is sound because
    // paymentOf returns only payments that have it.
    return payment ? (*payment)["costs"] : Json::array();
}

Json PeerClubHost::subjectBody(const std::string& subject, const std::string& method, int nowIndex, int beforeIndex,
                               const Json& data) {
    return Json{{"dataFieldName", subject},
                {"method", method},
                {"nowIndex", nowIndex},
                {"beforeIndex", beforeIndex},
                {"data", data}};
}

PeerClubHost::Outcome PeerClubHost::request(int session, const std::string& guid, const std::string& path,
                                            const Json& body, const Json& config) {
    if (guid.empty()) return {{kStatusNoRight, Json::object()}, {}};
    // A body that is not an object becomes an empty one, so the handlers can call value() without
    // it throwing and see the fields as missing.
    const Json in = body.is_object() ? body : Json::object();
    // Desks and invitations need the room callbacks as well as the store, so they are taken out
    // before the store gets its turn.
    if (path == "club.createDesk") return createDesk(guid, in);
    if (path == "club.inviteGame") return inviteGame(guid, in, config);
    // A club of the store files its rule sets on its floors; a scenario's club only hears of them.
    const bool storeRuleSet = (path == "club.createCustomConfig" || path == "club.saveCustomConfig") &&
                              store_.holds(idText(in.value("clubId", Json())));
    if (PeerClubStore::handles(path) || storeRuleSet) {
        std::vector<SubjectPush> refreshed;
        // Must run before the store answers, or the page would show desks of rooms that have
        // changed or closed.
        if (path == "club.getDeskInfos") refreshed = refreshDesks(in);
        Outcome o = fromStore(store_.request(guid, path, in, config));
        // The refresh happened first, so its pushes go ahead of those the request itself causes.
        o.pushes.insert(o.pushes.begin(), refreshed.begin(), refreshed.end());
        return o;
    }
    if (path == "club.switchSubscribe") return {switchSubscribe(session, guid, in, config), {}};
    if (path == "club.closeMQ") {
        std::lock_guard lock(mutex_);
        // Drops every subject of this session at once. Client data stays, since it belongs to the
        // guid.
        subscriptions_.erase(session);
        return {ok(), {}};
    }
    if (path == "room.setClientData") return {setClientData(guid, in), {}};
    if (path == "room.getClientData") return {getClientData(guid, in), {}};
    if (path == "room.deleteClientData") return {deleteClientData(guid, in), {}};
    // Reached only for a club the store does not hold; storeRuleSet took the others.
    if (path == "club.createCustomConfig" || path == "club.saveCustomConfig")
        return customConfig(guid, in, config, path == "club.createCustomConfig");
    const Json cfg = config.is_object() ? config : Json::object();
    if (path == "room.getPrivateInfo") return {ok(Json{{"tabs", cfg.value("privateTabs", Json::array())}}), {}};
    if (path == "room.getConfigTemplates" || path == "club.getConfigTemplates") {
        // Only the templates asked for, in the order the scenario holds them; a club without
        // templates answers an empty list.
        Json found = Json::array();
        const Json all = cfg.value("templates", Json::array());
        const Json ids = in.value("templateIds", Json::array());
        if (all.is_array() && ids.is_array()) {
            for (const Json& t : all) {
                // Ids are compared as JSON values, so a template with the text id "5" is not found
                // by the number 5.
                if (t.is_object() && std::find(ids.begin(), ids.end(), t.value("_id", Json())) != ids.end())
                    found.push_back(t);
            }
        }
        return {ok(Json{{"templates", found}}), {}};
    }
    if (path == "item.getUserMonthCards") return {ok(Json{{"monthCards", cfg.value("monthCards", Json::array())}}), {}};
    if (path == "item.getOneMonthCard") {
        const Json cards = cfg.value("oneMonthCards", Json::array());
        if (cards.is_array()) {
            for (const Json& c : cards) {
                if (!c.is_object() || c.value("itemId", Json()) != in.value("itemId", Json()) ||
                    c.value("userGoodsId", Json()) != in.value("userGoodsId", Json()))
                    continue;
                const Json reply = c.value("reply", Json::object());
                // A scripted failure goes out as it stands, because ok() would overwrite its
                // result with 0. A reply without a result counts as a success.
                if (reply.value("result", Json(0)) != Json(0)) return {{0, reply}, {}};
                return {ok(reply), {}};
            }
        }
        // No card with both ids gives a bare success rather than an error.
        return {ok(), {}};
    }
    if (path == "mall.getGoodsInfoById") {
        // The user is the stream's own; a request for anybody else is refused.
        if (idText(in.value("guid", Json())) != guid) return {{kStatusNoRight, Json::object()}, {}};
        const Json goods = cfg.value("goods", Json::object());
        const std::string mallId = idText(in.value("mallId", Json()));
        std::function<Json(const std::string&)> mallGoods;
        {
            std::lock_guard lock(mutex_);
            // Copied so that the lookup runs with mutex_ released; one that calls back into this
            // class would otherwise deadlock.
            mallGoods = mallGoods_;
        }
        // Without a lookup, or when its answer is not an object, the scenario's goods are tried
        // next.
        if (const Json inMall = mallGoods ? mallGoods(mallId) : Json(); inMall.is_object())
            return {ok(Json{{"goodsInfo", inMall}}), {}};
        if (!goods.is_object() || !goods.contains(mallId)) return {failed("没有该商品"), {}};
        return {ok(Json{{"goodsInfo", goods[mallId]}}), {}};
    }
    // A path that no branch took is answered like a request without a right.
    return {{kStatusNoRight, Json::object()}, {}};
}

Reply PeerClubHost::switchSubscribe(int session, const std::string& guid, const Json& body, const Json& config) {
    const std::string clubId = idText(body.value("clubId", Json()));
    const Json subject = body.value("subject", Json());
    const Json on = body.value("switchState", Json());
    if (clubId.empty() || !subject.is_string() || !on.is_boolean()) return failed("参数错误");
    // Membership is required for switching off as well as on. It is checked before mutex_ is
    // taken, so the store is not called under this lock.
    if (!isMember(config, clubId, guid)) return failed("您不是该竞技馆成员");
    static const std::set<std::string> subjects = {"deskInfo", "clubBrief", "playWay", "customConfig",
                                                   "joinAsk",  "privilege", "member"};
    if (!subjects.count(subject.get<std::string>())) return failed("参数错误");
    std::lock_guard lock(mutex_);
    auto& mine = subscriptions_[session];
    if (on.get<bool>()) {
        // A session holds one club per subject: switching deskInfo on for club 5 and then for club
        // 7 leaves only 7.
        mine[subject.get<std::string>()] = clubId;
    } else if (auto it = mine.find(subject.get<std::string>()); it != mine.end() && it->second == clubId) {
        // Erased only when the club matches, so a late "off" for club 5 does not end the
        // subscription that has since moved to club 7.
        mine.erase(it);
    }
    return ok();
}

Reply PeerClubHost::setClientData(const std::string& guid, const Json& body) {
    const Json list = body.value("clientData", Json::array());
    if (!list.is_array()) return failed("参数错误");
    std::lock_guard lock(mutex_);
    // The cap turns away new users only; one who already has an entry can go on writing.
    if (!clientData_.count(guid) && clientData_.size() >= kMaxUsers) return failed("存储已满");
    auto& store = clientData_[guid];
    for (const Json& e : list) {
        // Entries without a text key and a text value are skipped, and the rest are still stored.
        if (!e.is_object() || !e.value("key", Json()).is_string() || !e.value("value", Json()).is_string()) continue;
        const std::string key = e["key"].get<std::string>();
        const std::string value = e["value"].get<std::string>();
        // Entries are stored as they are read, so a failure here or below leaves the earlier ones
        // of the same request in place.
        if (value.size() > kMaxValueBytes || key.size() > 256) return failed("数据过大");
        // Overwriting a key already held is allowed even when the store is full.
        if (!store.count(key) && store.size() >= kMaxKeys) return failed("存储已满");
        store[key] = value;
    }
    return ok();
}

Reply PeerClubHost::getClientData(const std::string& guid, const Json& body) {
    Json list = Json::array();
    std::lock_guard lock(mutex_);
    const auto store = clientData_.find(guid);
    for (const std::string& key : keysOf(body)) {
        // A user with nothing stored gets an empty list, and the lookup makes no entry for them.
        // Keys that are not held are left out of the answer.
        if (store == clientData_.end()) break;
        const auto it = store->second.find(key);
        if (it != store->second.end()) list.push_back(Json{{"key", key}, {"value", it->second}});
    }
    return ok(Json{{"clientData", list}});
}

Reply PeerClubHost::deleteClientData(const std::string& guid, const Json& body) {
    std::lock_guard lock(mutex_);
    const auto store = clientData_.find(guid);
    if (store != clientData_.end()) {
        // Erases the keys but keeps the user's entry, which still counts towards kMaxUsers.
        for (const std::string& key : keysOf(body)) store->second.erase(key);
    }
    return ok();
}

// Nothing of the rule set is kept here: it is completed, sent back to the caller and pushed to the
// club's customConfig subscribers.
PeerClubHost::Outcome PeerClubHost::customConfig(const std::string& guid, const Json& body, const Json& config,
                                                 bool create) {
    const std::string clubId = idText(body.value("clubId", Json()));
    const Json sent = body.value("customConfig", Json());
    if (clubId.empty() || !sent.is_object()) return {failed("参数错误"), {}};
    if (!isMember(config, clubId, guid)) return {{kStatusNoRight, Json::object()}, {}};
    Json rule = sent;
    // The ids of the body replace any inside the rule set, so the rule names the same club that
    // membership was checked for.
    rule["clubId"] = body.value("clubId", Json());
    rule["playWayId"] = body.value("playWayId", Json());
    if (create) {
        std::lock_guard lock(mutex_);
        // Replaces any configId the client sent. The counter is shared by all clubs and starts at
        // 9001, so the next rule set gets 9002; the lock keeps two requests from getting the same
        // one.
        rule["configId"] = nextConfigId_++;
    } else if (!rule.contains("configId")) {
        return {failed("参数错误"), {}};
    }
    const Json data{{"customConfig", rule}};
    Outcome o{ok(Json{{"customConfig", rule}}), {}};
    // The method tells subscribers whether to add a rule set ("$push") or replace one ("$set").
    o.pushes.push_back({clubId, "customConfig", subjectBody("customConfig", create ? "$push" : "$set", -1, -1, data)});
    return o;
}

// Gives a snapshot in ascending session order. A session may end once the lock is released, so the
// caller must cope with one that is gone.
std::vector<int> PeerClubHost::subscribers(const std::string& clubId, const std::string& subject) const {
    std::vector<int> out;
    std::lock_guard lock(mutex_);
    for (const auto& [session, subs] : subscriptions_) {
        const auto it = subs.find(subject);
        if (it != subs.end() && it->second == clubId) out.push_back(session);
    }
    return out;
}

void PeerClubHost::setDeskRooms(DeskRooms rooms) {
    std::lock_guard lock(mutex_);
    deskRooms_ = std::move(rooms);
}

void PeerClubHost::setMallGoods(std::function<Json(const std::string& mallId)> lookup) {
    std::lock_guard lock(mutex_);
    mallGoods_ = std::move(lookup);
}

PeerClubHost::DeskRooms PeerClubHost::deskRooms() const {
    std::lock_guard lock(mutex_);
    // A copy, so the callbacks can run unlocked and a call under way is not disturbed when
    // setDeskRooms replaces them.
    return deskRooms_;
}

// Turns the store's outcome into the host's: subjects become pushes for subscribed streams, and
// users become pushes for single logins.
PeerClubHost::Outcome PeerClubHost::fromStore(PeerClubStore::Outcome s) {
    Outcome o{{s.status, std::move(s.body)}, {}, std::move(s.users)};
    for (PeerClubStore::SubjectPush& p : s.subjects)
        o.pushes.push_back({std::move(p.clubId), std::move(p.subject), std::move(p.body)});
    return o;
}

// A desk is a room of the club: the store says whether the login may open one with that rule
// set, the room host makes the room, and the store files it on the floor.
PeerClubHost::Outcome PeerClubHost::createDesk(const std::string& guid, const Json& body) {
    PeerClubStore::DeskOrder order = store_.deskOrder(guid, body);
    // A null roomBody is how the store says no; the refusal then holds the whole answer.
    if (order.roomBody.is_null()) return fromStore(std::move(order.refusal));
    const DeskRooms rooms = deskRooms();
    if (!rooms.open) return {failed("创建房间失败"), {}};
    Outcome opened = rooms.open(guid, order.roomBody, order.clubInfo);
    const Json room = opened.reply.body.value("room", Json());
    // Nothing is filed on the floor unless a room really came back, so a failed opening leaves no
    // desk behind.
    if (opened.reply.status != 0 || !room.is_object()) {
        const Json why = opened.reply.body.value("error", Json("创建房间失败"));
        // Pushes the room host made before failing are still passed on. An error that is not text
        // is replaced by the general message.
        return {failed(why.is_string() ? why.get<std::string>() : "创建房间失败"), {}, std::move(opened.userPushes)};
    }
    Outcome o = fromStore(store_.fileDesk(order, room));
    // The room was opened before the desk was filed, so its pushes go first.
    o.userPushes.insert(o.userPushes.begin(), opened.userPushes.begin(), opened.userPushes.end());
    return o;
}

// Only from a room of the club that the login sits in, as the room host sees it.
PeerClubHost::Outcome PeerClubHost::inviteGame(const std::string& guid, const Json& body, const Json& config) {
    const DeskRooms rooms = deskRooms();
    const std::string code = idText(body.value("code", Json()));
    // At most nine digits: 999999999 fits an int, so the stoi below cannot overflow. A sign or a
    // letter fails the digit test.
    const bool number = !code.empty() && code.size() < 10 && std::all_of(code.begin(), code.end(), ::isdigit);
    // With a bad code, no callback or a login not seated there, room stays null and the store
    // decides what to answer.
    const Json room = rooms.seated && number ? rooms.seated(guid, std::stoi(code)) : Json();
    PeerClubStore::Outcome invited = store_.invite(guid, body, room);
    // The invitation tells what a seat costs: the payment of the room's rule set.
    const Json roomConfig = room.is_object() ? room.value("config", Json::object()) : Json::object();
    for (PeerClubStore::UserPush& push : invited.users) {
        // Added here because the store is not given the scenario's templates. When no payment
        // matches, costs is an empty array.
        if (push.path == "club.pushInviteGame") push.body["roomInfo"]["costs"] = costsOf(roomConfig, config);
    }
    return fromStore(std::move(invited));
}

std::vector<PeerClubHost::SubjectPush> PeerClubHost::refreshDesks(const Json& body) {
    const DeskRooms rooms = deskRooms();
    // Without a watch callback the desks stay as they were filed.
    if (!rooms.watch) return {};
    const std::string clubId = idText(body.value("clubId", Json()));
    const std::string floorId = idText(body.value("playWayId", Json()));
    std::map<std::string, Json> now;
    // stoi throws on text that is not a number, so the codes from roomDesks must be numeric. A
    // room that has closed comes back null, and that null is what the store sees for its desk.
    for (const std::string& code : store_.roomDesks(clubId, floorId)) now[code] = rooms.watch(std::stoi(code));
    if (now.empty()) return {};
    // Only the subject pushes are kept; the reply to the client comes from the store request that
    // follows in request.
    return fromStore(store_.refreshDesks(clubId, floorId, now)).pushes;
}

// To be called when a stream ends, or subscribers would go on naming its session. Client data
// stays for the login's next stream.
void PeerClubHost::forget(int session) {
    std::lock_guard lock(mutex_);
    subscriptions_.erase(session);
}

}  // namespace peer
