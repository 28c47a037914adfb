/*
 * Runs the rooms from creation to their last result. request() finds a handler by path and runs it
 * under mutex_; handlers queue messages in out_, which endCall() hands over with the reply. Timers
 * come in through later(), which takes the same lock, finds the room by its code and sends through
 * sink_. A round goes from maybeStartRound() to startRound(), then advance() until it is over,
 * then finishRound() and closeRound(). A room that ended is queued in ending_ and leaves rooms_ in
 * endCall(), so references to it hold until the call is done.
 */
#include "peer/PeerRoomHost.h"

#include <algorithm>

#include "peer/PeerDeck.h"
#include "peer/PeerGoldTasks.h"
#include "peer/PeerInput.h"
#include "peer/PeerRecordQuery.h"
#include "peer/PeerRobot.h"
#include "peer/PeerRoomConfig.h"
#include "peer/PeerRoomJson.h"
#include "peer/PeerSettlement.h"

namespace peer {
namespace {

// The status of a refused room request; the client shows its error text.
constexpr int kRefused = 1000;
// The room asked for does not exist (or no longer does).
constexpr int kNoRoom = 1136;
// A join the room cannot take: the player sits elsewhere, every seat is taken, the game began.
constexpr int kInAnotherRoom = 1130;
constexpr int kRoomFull = 1132;
constexpr int kGameStarted = 1134;
// What a club's seat guard answers for a player outside the club, or banned from its games.
constexpr int kNotClubMember = 1137;
constexpr int kBannedFromClub = 1138;
// An emoji that is not one of the table's, and one sent too soon after the last.
constexpr int kEmojiRefused = 1142;
constexpr int kEmojiTooOften = 1143;
// The least time between two emojis of one player.
constexpr std::int64_t kEmojiGapMs = 1000;
// A vote nobody answers in time counts as agreed.
constexpr int kVoteMs = 60000;
// Rounds in a row start this long after the last one when only robots and trustee seats play.
constexpr int kNextRoundMs = 3000;
// A client shows made decisions one after another, this far apart.
constexpr int kShowStepMs = 500;

PeerRoomHost::Reply refused(const std::string& why) {
    return {kRefused, why, {{"statusCode", kRefused}, {"error", why}}};
}

// A refusal by its status, with the text the client shows for it.
PeerRoomHost::Reply refusedWith(int status) {
    static const std::map<int, std::string> texts = {{kInAnotherRoom, "已经在房间里面，不能同时进入多个房间"},
                                                     {kRoomFull, "房间人数已满"},
                                                     {kGameStarted, "游戏已开始，无法加入房间"},
                                                     {kNotClubMember, "您不是该竞技馆成员"},
                                                     {kBannedFromClub, "您被禁止参加竞技馆牌局"}};
    // A status without a text of its own, which a seat guard may well return, gets the general
    // one.
    const auto it = texts.find(status);
    const std::string why = it == texts.end() ? "无法加入房间" : it->second;
    return {status, why, {{"statusCode", status}, {"error", why}}};
}

PeerRoomHost::Reply noRoom() {
    return {kNoRoom, "房间不存在", {{"statusCode", kNoRoom}, {"error", "房间不存在"}}};
}

// Writes statusCode into the body itself, so the body must be an object. sync() passes a whole
// room record, and the code then stands beside the room's fields.
PeerRoomHost::Reply ok(Json body = Json::object()) {
    body["statusCode"] = 0;
    return {0, {}, std::move(body)};
}

// A room code as the client sends it: a number or its text.
std::optional<int> codeOf(const Json& body) {
    if (!body.is_object() || !body.contains("code")) return std::nullopt;
    const Json& c = body["code"];
    if (c.is_number_integer()) return c.get<int>();
    if (c.is_string()) {
        const std::string t = c.get<std::string>();
        // At most nine digits, so std::stoi cannot overflow: 999999999 fits an int. A sign, a
        // space or an empty text gives no code.
        if (!t.empty() && t.size() < 10 && std::all_of(t.begin(), t.end(), ::isdigit)) return std::stoi(t);
    }
    return std::nullopt;
}

// A field as text: a text as it is, a number in decimal; "" for anything else.
std::string textOf(const Json& object, const char* key) {
    // The const operator[] needs the key to exist, so contains() comes first here.
    if (!object.is_object() || !object.contains(key)) return "";
    const Json& v = object[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    return "";
}

// The fields of a location record a client may set, texts cut short: a client cannot make the
// peer keep more than this for it.
// Texts where the record has texts and numbers where it has numbers; absent fields are fine.
bool wellTypedLocation(const Json& in) {
    // A null counts as absent. setLocation() asks this before boundedLocation(), which would turn
    // a wrong type into "" or 0.0 without a word.
    for (const char* key : {"province", "city", "district", "street"}) {
        if (in.contains(key) && !in[key].is_string() && !in[key].is_null()) return false;
    }
    for (const char* key : {"altitude", "longitude", "latitude"}) {
        if (in.contains(key) && !in[key].is_number() && !in[key].is_null()) return false;
    }
    return true;
}

// The result has all seven members whatever came in, so a record shown later needs no test for a
// missing one.
Json boundedLocation(const Json& in) {
    constexpr std::size_t kMaxText = 64;
    Json out = Json::object();
    for (const char* key : {"province", "city", "district", "street"}) {
        const Json v = in.value(key, Json());
        std::string text = v.is_string() ? v.get<std::string>() : std::string();
        if (text.size() > kMaxText) {
            // Cut before a character's continuation bytes, so the text stays whole UTF-8.
            std::size_t cut = kMaxText;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            // With 24 characters of three bytes each, byte 64 lies inside the character that
            // starts at 63; the cut moves back to 63 and leaves 21 whole characters.
            text.resize(cut);
        }
        out[key] = text;
    }
    for (const char* key : {"altitude", "longitude", "latitude"}) {
        const Json v = in.value(key, Json());
        out[key] = v.is_number() ? v.get<double>() : 0.0;
    }
    return out;
}

std::vector<int> readCards(const Json& in) {
    if (!in.is_array() || in.size() > static_cast<std::size_t>(PeerDeck::kCards))
        throw std::invalid_argument("a deal's cards must be a list of at most eighty cards");
    std::vector<int> cards;
    for (const Json& c : in) {
        if (!c.is_number_integer()) throw std::invalid_argument("a card of a deal must be a whole number");
        const auto v = c.get<std::int64_t>();
        // Read as 64 bits before the range test, so a huge number is not cut down to a valid card.
        // A value out of range becomes 0, and PeerDeck::scripted decides in readDeal() whether the
        // deal stands.
        cards.push_back(v >= 1 && v <= PeerDeck::kValues ? static_cast<int>(v) : 0);
    }
    return cards;
}

// One scripted deal: the cards as they leave the deck, or {"dealer", "hands": [seat by seat],
// "extra", "draws": [in the order they are drawn]}, which is the same order written by part.
PeerDeal readDeal(const Json& in) {
    PeerDeal deal;
    if (in.is_array()) {
        deal.cards = readCards(in);
    } else if (in.is_object()) {
        const Json hands = in.value("hands", Json::array());
        if (!hands.is_array() || hands.size() > 3) throw std::invalid_argument("a deal's hands must be a list");
        for (const Json& hand : hands) {
            const std::vector<int> cards = readCards(hand);
            if (cards.size() != static_cast<std::size_t>(PeerRound::kHandSize))
                throw std::invalid_argument("a dealt hand holds twenty cards");
            // Hands are laid one after another, not card by card around the table. With three
            // hands they fill places 0 to 59, the extra card is 60 and the draws start at 61;
            // without an extra card the draws start at 60.
            deal.cards.insert(deal.cards.end(), cards.begin(), cards.end());
        }
        const Json extra = in.value("extra", Json());
        // Wrapped in a list of one so that the extra card passes the same checks as the others.
        if (!extra.is_null()) deal.cards.push_back(readCards(Json::array({extra})).front());
        const std::vector<int> draws = readCards(in.value("draws", Json::array()));
        deal.cards.insert(deal.cards.end(), draws.begin(), draws.end());
        // The default -1 leaves the dealer as the room has it; startRound() takes over a seat
        // number from 0 up.
        deal.dealer = PeerInput::intField(in, "dealer", -1, -1, 2);
    } else {
        throw std::invalid_argument("a deal must be a card list or an object");
    }
    std::string error;
    // A trial run whose deck is thrown away. It refuses a bad deal while the options are read;
    // otherwise it would first show when a round starts.
    if (PeerDeck::scripted(deal.cards, 0, &error).empty()) throw std::invalid_argument(error);
    return deal;
}

// The scripted deals of the room options, one per round.
std::vector<PeerDeal> readDeals(const Json& in) {
    if (!in.is_array() || in.size() > 1000) throw std::invalid_argument("deals must be a list of deals");
    std::vector<PeerDeal> deals;
    // One bad deal throws out of the loop and refuses the whole list.
    for (const Json& deal : in) deals.push_back(readDeal(deal));
    return deals;
}

const char* whyRefused(PeerRound::Answer a) {
    switch (a) {
        case PeerRound::Answer::NotOffered:
            return "这个操作不是本轮给你的选择";
        case PeerRound::Answer::Malformed:
            return "操作内容不合规则";
        case PeerRound::Answer::AlreadyAnswered:
            return "本轮已经操作过了";
        // Covers the answers without a text of their own. make() asks only after a refusal, so an
        // accepted answer does not get here.
        default:
            return "牌局已结束";
    }
}

}  // namespace

PeerRoomHost::PeerRoomHost(PeerRoomOptions options, PeerClock& clock, Sink sink)
    : options_(options), clock_(clock), sink_(std::move(sink)), replays_(options.replaysKept) {
    // storeEnded() clears the list but keeps its capacity, so queueing up to kEndingReserved rooms
    // in a call allocates nothing.
    ending_.reserve(kEndingReserved);
}

const std::map<std::string, PeerRoomHost::Handler>& PeerRoomHost::handlers() {
    // Built once and shared by all hosts. handles() and request() both read it, so a new entry
    // here makes a path known to both.
    static const std::map<std::string, Handler> table = {
        {"room.create", &PeerRoomHost::create},
        {"room.join", &PeerRoomHost::join},
        {"room.sitDown", &PeerRoomHost::sitDown},
        {"room.ready", &PeerRoomHost::ready},
        {"room.leave", &PeerRoomHost::leave},
        {"room.dismiss", &PeerRoomHost::dismiss},
        {"room.vote", &PeerRoomHost::voteOn},
        {"room.sync", &PeerRoomHost::sync},
        {"room.getPlayingRooms", &PeerRoomHost::playingRooms},
        {"room.make", &PeerRoomHost::make},
        {"room.takeOver", &PeerRoomHost::takeOver},
        {"room.getReplay", &PeerRoomHost::getReplay},
        {"room.getRecordRounds", &PeerRoomHost::recordRounds},
        {"room.getRecords", &PeerRoomHost::records},
        {"room.sendEmoji", &PeerRoomHost::sendEmoji},
        {"room.kick", &PeerRoomHost::kick},
        {"room.getConfigTemplates", &PeerRoomHost::configTemplates},
        {"player.setUserLocation", &PeerRoomHost::setLocation},
    };
    return table;
}

bool PeerRoomHost::readOptions(const Json& in, PeerRoomOptions& options, std::string* error) {
    try {
        if (!in.is_object()) throw std::invalid_argument("room options must be an object");
        if (in.contains("seed")) {
            // A negative seed is refused as well: JSON keeps it as a signed number.
            if (!in["seed"].is_number_unsigned()) throw std::invalid_argument("seed must be a whole number");
            options.seed = in["seed"].get<std::uint64_t>();
        }
        options.robotDelayMs =
            PeerInput::intField(in, "robotDelayMs", options.robotDelayMs, -1, PeerInput::kMaxDelayMs);
        options.robotThinkMs = PeerInput::intField(in, "robotThinkMs", options.robotThinkMs, 0, PeerInput::kMaxDelayMs);
        options.finishDelayMs =
            PeerInput::intField(in, "finishDelayMs", options.finishDelayMs, 0, PeerInput::kMaxDelayMs);
        // Fields are written as they are read, so a refusal here leaves the seed and delays
        // already changed. The deals themselves are replaced only after the whole list has passed;
        // use the options only when the result is true.
        if (in.contains("deals")) options.deals = readDeals(in["deals"]);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return false;
}

bool PeerRoomHost::handles(const std::string& path) {
    // Needs no lock, as the table does not change once it is built.
    return handlers().count(path) > 0;
}

PeerRoomHost::Outcome PeerRoomHost::request(const std::string& guid, const std::string& path, const Json& body) {
    std::lock_guard lock(mutex_);
    out_.clear();
    const auto it = handlers().find(path);
    Outcome o;
    if (it == handlers().end() || guid.empty()) {
        o.reply = refused("unknown request");
    } else {
        // A body that is no object becomes an empty one, because the handlers call value() on it,
        // which throws for other types. The lock is held through the handler and the callbacks it
        // runs.
        o.reply = (this->*(it->second))(guid, body.is_object() ? body : Json::object());
    }
    o.pushes = endCall();
    return o;
}

// Runs `task` on the room later, under the lock. The timer keeps the code and not a reference,
// since the room may be gone by then. With a `serial` it runs only while the room still has that
// roundSerial; 0 lets it run whatever round the room is in, and such tasks make their own checks.
void PeerRoomHost::later(int delayMs, int code, std::uint64_t serial, std::function<void(PeerRoom&)> task) {
    clock_.after(delayMs, [this, code, serial, task = std::move(task)] {
        std::vector<PeerPush> pushes;
        {
            std::lock_guard lock(mutex_);
            out_.clear();
            auto it = rooms_.find(code);
            if (it != rooms_.end() && (serial == 0 || it->second.roundSerial == serial)) task(it->second);
            pushes = endCall();
        }
        // Called after the lock is released, so a sink that calls back into the host does not meet
        // its own lock.
        if (!pushes.empty()) sink_(std::move(pushes));
    });
}

std::optional<Json> PeerRoomHost::replay(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    return replays_.steps(id);
}

int PeerRoomHost::openRooms() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(rooms_.begin(), rooms_.end(), [](const auto& r) { return !r.second.over(); }));
}

// Walks the open rooms. The first hit is enough: createRoom() and join() refuse a player who
// already sits in another open room.
PeerRoom* PeerRoomHost::roomOf(const std::string& guid) {
    for (auto& [code, room] : rooms_) {
        if (!room.over() && room.isMember(guid)) return &room;
    }
    return nullptr;
}

// An unknown code and a room the player has no seat in look the same to the caller. A room that is
// over may still come back within the call that ended it, so callers that change the room test
// over() themselves.
PeerRoom* PeerRoomHost::memberRoom(const std::string& guid, const Json& body) {
    const std::optional<int> code = codeOf(body);
    if (!code) return nullptr;
    auto it = rooms_.find(*code);
    if (it == rooms_.end() || !it->second.isMember(guid)) return nullptr;
    return &it->second;
}

// Looks at the open rooms first and at the ended ones after. An ended room is a copy placed in
// `ended`, and the result points into it, so the caller must keep `ended` alive as long as it uses
// the pointer.
const PeerRoom* PeerRoomHost::lookedAtRoom(const std::string& guid, const Json& body, std::optional<PeerRoom>& ended) {
    if (const PeerRoom* open = memberRoom(guid, body)) return open;
    const std::optional<int> code = codeOf(body);
    if (code) ended = ended_.find(*code);
    if (!ended || !ended->isMember(guid)) return nullptr;
    return &*ended;
}

std::vector<PeerPush> PeerRoomHost::endCall() {
    // Ended rooms move out before the lock goes, so the next call no longer finds them in rooms_.
    // The exchange leaves out_ empty.
    storeEnded();
    return std::exchange(out_, {});
}

void PeerRoomHost::storeEnded() {
    for (const int code : ending_) {
        const auto it = rooms_.find(code);
        // A code queued twice finds no room the second time and is passed over.
        if (it == rooms_.end()) continue;
        ended_.add(it->second);
        rooms_.erase(it);
    }
    ending_.clear();
}

PeerRoomHost::Reply PeerRoomHost::roomReply(const PeerRoom& room, const std::string& viewer) {
    return ok({{"room", PeerRoomJson::room(room, viewer, clock_.nowMs())}});
}

// Adds the player to both `players` and `seats`: the seat order is in one, the data in the other,
// and code all over looks up players.at() for each seat. unseat() is the reverse.
void PeerRoomHost::seat(PeerRoom& room, const std::string& guid, bool robot) {
    PeerPlayer p;
    p.guid = guid;
    p.robot = robot;
    p.ready = robot;
    // The name ends in the last four bytes of the guid: 1234567 gives 4567. A guid of four or
    // fewer is used whole.
    p.nickname = (robot ? "机器人" : "玩家") + guid.substr(guid.size() > 4 ? guid.size() - 4 : 0);
    if (!robot && nameOf_) {
        // An empty name keeps the made-up one.
        if (std::string name = nameOf_(guid); !name.empty()) p.nickname = std::move(name);
    }
    p.patterns.reserve(room.rules.patterns.size());
    room.players[guid] = std::move(p);
    room.seats.push_back(guid);
}

// ---- rooms and seats ----

void PeerRoomHost::setSeatGuard(SeatGuard guard) {
    // The callbacks are read under this lock by the handlers, so they are also replaced under it.
    // The other setters do the same.
    std::lock_guard lock(mutex_);
    seatGuard_ = std::move(guard);
}

void PeerRoomHost::setNameOf(NameOf nameOf) {
    std::lock_guard lock(mutex_);
    nameOf_ = std::move(nameOf);
}

PeerRoomHost::Outcome PeerRoomHost::createClubRoom(const std::string& guid, const Json& body, const Json& clubInfo) {
    std::lock_guard lock(mutex_);
    out_.clear();
    Outcome o;
    // Does what request() does for room.create, except that the room gets its clubInfo. That
    // object is what makes join() ask the seat guard.
    o.reply = createRoom(guid, body.is_object() ? body : Json::object(), clubInfo);
    o.pushes = endCall();
    return o;
}

Json PeerRoomHost::seatedRoom(const std::string& guid, int code) const {
    std::lock_guard lock(mutex_);
    const auto it = rooms_.find(code);
    // Null for an unknown room, one that is over or one without this player; the caller gets no
    // hint which.
    if (it == rooms_.end() || it->second.over() || !it->second.isMember(guid)) return nullptr;
    return PeerRoomJson::room(it->second, guid, clock_.nowMs());
}

Json PeerRoomHost::onlookerRoom(int code) const {
    // No seat has this guid, so every hand shows hidden.
    static const std::string kOnlooker = "onlooker";
    std::lock_guard lock(mutex_);
    const auto it = rooms_.find(code);
    if (it == rooms_.end() || it->second.over()) return nullptr;
    return PeerRoomJson::room(it->second, kOnlooker, clock_.nowMs());
}

PeerRoomHost::Reply PeerRoomHost::create(const std::string& guid, const Json& body) {
    // A null clubInfo marks a private room, for which join() asks no seat guard.
    return createRoom(guid, body, nullptr);
}

PeerRoomHost::Outcome PeerRoomHost::createMatchRoom(const std::string& guid, const Json& config,
                                                    const Json& rateRoomInfo, int baseScore, const Json& tasks) {
    std::lock_guard lock(mutex_);
    out_.clear();
    Json body{{"config", config.is_object() ? config : Json::object()}};
    // Set before apply() reads it, so the rules, the room and the configuration shown all say one
    // round.
    body["config"]["totalRound"] = 1;
    Outcome o;
    // Runs once the creator is seated, so players.at(guid) exists, and before robots fill the
    // table, so the round they may start already has these values.
    o.reply = createRoom(guid, body, nullptr, [&](PeerRoom& room) {
        room.type = PeerCodes::kMixRoom;
        room.baseScore = baseScore;
        room.rateRoomInfo = rateRoomInfo;
        // A gold table starts as soon as it is full: nobody readies at it.
        room.players.at(guid).ready = true;
        room.players.at(guid).tasks = PeerGoldTasks::start(tasks);
    });
    o.pushes = endCall();
    return o;
}

PeerRoomHost::Outcome PeerRoomHost::createTimedRoom(const std::string& guid, const Json& config, int hands) {
    std::lock_guard lock(mutex_);
    out_.clear();
    Json body{{"config", config.is_object() ? config : Json::object()}};
    // Goes through the same check as a client's number: outside 1 to 64 the room is refused.
    body["config"]["totalRound"] = hands;
    Outcome o;
    o.reply = createRoom(guid, body, nullptr, [&](PeerRoom& room) {
        room.type = PeerCodes::kMatchRoom;
        // apply() writes `type` as 1 whatever came in, so the value clients see is set afterwards.
        // It is separate from room.type above, which the host itself goes by.
        room.setConfig("type", 2);
        room.setConfig("matchRoomDataId", body["config"].value("matchRoomDataId", Json("")));
        room.players.at(guid).ready = true;
    });
    o.pushes = endCall();
    return o;
}

void PeerRoomHost::setTimedFinish(TimedFinish finish) {
    std::lock_guard lock(mutex_);
    timedFinish_ = std::move(finish);
}

void PeerRoomHost::setRoomEnd(RoomEnd ended) {
    std::lock_guard lock(mutex_);
    roomEnd_ = std::move(ended);
}

void PeerRoomHost::setGoldSettle(GoldSettle settle) {
    std::lock_guard lock(mutex_);
    goldSettle_ = std::move(settle);
}

PeerRoomHost::Reply PeerRoomHost::createRoom(const std::string& guid, const Json& body, const Json& clubInfo,
                                             const std::function<void(PeerRoom&)>& shape) {
    // Tested first, so a refused request uses up no room code.
    if (roomOf(guid)) return refused("你已经在房间里了");
    PeerRoom room;
    std::string error;
    if (!PeerRoomConfig::apply(body, room, error)) return refused(error);
    room.code = nextCode_++;
    room.owner = guid;
    // Space for the records of all rounds at once, so that finishRound() does not grow the list.
    room.rounds.reserve(static_cast<std::size_t>(room.totalRound));
    room.clubInfo = clubInfo;
    rememberTemplate(room);
    // Depends on the host's seed and the code alone. Codes are drawn in order, so the same seed
    // and the same order of rooms deal the same rounds again.
    room.seed = PeerDeck::roundSeed(options_.seed, room.code);
    room.roundSerial = nextSerial_++;
    seat(room, guid, false);
    if (shape) shape(room);
    const int code = room.code;
    // The room is moved into the map here. Later steps must use `placed`, as the local room is
    // empty of its contents.
    PeerRoom& placed = rooms_[code] = std::move(room);
    // With 0 the robots sit down within this call and the reply already shows them; above 0 a
    // timer seats them; -1 does neither. Should the table even play to its end here, `placed`
    // stays valid, because the room leaves rooms_ only in endCall().
    if (options_.robotDelayMs == 0) {
        fillWithRobots(code);
    } else if (options_.robotDelayMs > 0) {
        later(options_.robotDelayMs, code, placed.roundSerial, [this](PeerRoom& r) { fillWithRobots(r.code); });
    }
    return roomReply(placed, guid);
}

// Tells every player of a room that never played that the owner closed it: a leave without
// players, with the dismissal.
void PeerRoomHost::closeWaitingRoom(PeerRoom& room, const std::string& except) {
    // Copied, since the seats are emptied before the messages go out and the messages still need
    // their receivers. pushAll() walks room.seats and would reach nobody.
    const std::vector<std::string> seated = room.seats;
    // Made before the players are cleared, as it looks up the owner's nickname among them.
    room.dismiss = {{"proponent", PeerRoomJson::guid(room.owner)},
                    {"type", PeerCodes::kDismissByOwner},
                    {"proponentNickname", room.players.count(room.owner) ? room.players.at(room.owner).nickname : ""}};
    room.players.clear();
    room.seats.clear();
    room.playingState = PeerCodes::kRoomEnd;
    for (const std::string& g : seated) {
        if (g != except) out_.push_back({g, "room.leave", {{"room", PeerRoomJson::room(room, g, clock_.nowMs())}}});
    }
    ending_.push_back(room.code);
}

void PeerRoomHost::fillWithRobots(int code) {
    PeerRoom& room = rooms_.at(code);
    // The table may have filled, begun or closed while the timer ran.
    if (room.round > 0 || room.over()) return;
    while (!room.full()) {
        seat(room, std::to_string(nextRobot_++), true);
        // Told after each robot, so clients see the seats fill one by one.
        pushRoom(room, "room.sitDown");
    }
    // Robots are ready as they sit down, so this starts the round if the people at the table are
    // ready too.
    maybeStartRound(room);
}

PeerRoomHost::Reply PeerRoomHost::join(const std::string& guid, const Json& body) {
    const std::optional<int> code = codeOf(body);
    auto it = code ? rooms_.find(*code) : rooms_.end();
    if (it == rooms_.end() || it->second.over()) return noRoom();
    PeerRoom& room = it->second;
    // A player already seated gets the room again and not a refusal, so a repeated join does no
    // harm.
    if (room.isMember(guid)) return roomReply(room, guid);
    // A club's desk seats only the club's own players, as the club says of the login.
    if (room.clubInfo.is_object() && seatGuard_) {
        if (const int status = seatGuard_(room.clubInfo, guid)) return refusedWith(status);
    }
    if (roomOf(guid)) return refusedWith(kInAnotherRoom);
    if (room.full()) return refusedWith(kRoomFull);
    if (room.round > 0) return refusedWith(kGameStarted);
    seat(room, guid, false);
    // The joiner is left out, as the reply carries the same room. No round can start here, because
    // a newcomer is not ready yet; ready() sees to that.
    pushRoom(room, "room.sitDown", guid);
    return roomReply(room, guid);
}

PeerRoomHost::Reply PeerRoomHost::sitDown(const std::string& guid, const Json& body) {
    std::optional<PeerRoom> ended;
    // Seats nobody: it shows the room to someone who already has a place in it, also after the
    // room ended.
    const PeerRoom* room = lookedAtRoom(guid, body, ended);
    if (!room) return refused("房间不存在");
    return roomReply(*room, guid);
}

PeerRoomHost::Reply PeerRoomHost::ready(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room || room->over()) return refused("房间不存在");
    if (room->current) return refused("牌局进行中");
    // Without a `ready` field the player becomes ready; false takes it back.
    room->players[guid].ready = body.value("ready", true);
    pushRoom(*room, "room.ready", guid);
    // Made before the round may start, so the reply shows the table as it waited and the deal
    // comes in the pushes.
    Reply reply = roomReply(*room, guid);
    maybeStartRound(*room);
    return reply;
}

// The leaver's own reply carries no room: it is out of it. The others hear who remains.
PeerRoomHost::Reply PeerRoomHost::leave(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room || room->over()) return noRoom();
    if (room->round > 0) return refused("游戏已开始，不能离开");
    if (guid == room->owner) {
        // The owner leaving a room that never played closes it for everyone.
        closeWaitingRoom(*room, guid);
        return ok();
    }
    // Taken out first, so the message shows who remains and goes only to them.
    unseat(*room, guid);
    pushRoom(*room, "room.leave");
    return ok();
}

void PeerRoomHost::unseat(PeerRoom& room, const std::string& guid) {
    room.players.erase(guid);
    // The guid must be seated, as erasing end() is undefined; both callers have checked it. Seats
    // behind it move up by one: without B, the third of A, B, C becomes seat 1. That is allowed
    // only before the first round, since a PeerRound knows its players by seat number.
    room.seats.erase(std::find(room.seats.begin(), room.seats.end(), guid));
}

// Only the creator, as the stream logged in, may kick, and only from a room that never played.
// The kicked player hears the same leave as the others.
PeerRoomHost::Reply PeerRoomHost::kick(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room || room->over()) return noRoom();
    if (guid != room->owner) return refused("不是房主，无法踢人");
    if (room->round > 0) return refused("游戏已开始，不能踢人");
    const std::string kicked = textOf(body, "guid");
    if (kicked.empty() || kicked == guid || !room->isMember(kicked)) return refused("该玩家不在房间里");
    // Read before unseat() erases the player's record.
    const bool robot = room->players.at(kicked).robot;
    unseat(*room, kicked);
    pushRoom(*room, "room.leave");
    // pushRoom() walks the remaining seats and no longer reaches the kicked player, so this one is
    // queued by hand.
    if (!robot) out_.push_back({kicked, "room.leave", {{"room", PeerRoomJson::room(*room, kicked, clock_.nowMs())}}});
    return ok();
}

PeerRoomHost::Reply PeerRoomHost::dismiss(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room || room->over()) return refused("房间不存在");
    // Before the first round the owner closes the room alone. Once a round has been played or is
    // in play, any player may propose it and the others vote.
    if (room->round == 0) {
        if (guid != room->owner) return refused("只有房主可以解散房间");
        closeWaitingRoom(*room, {});
        return ok();
    }
    if (room->vote) return refused("正在投票解散");
    PeerVote v;
    v.proponent = guid;
    v.endTime = clock_.nowMs() + kVoteMs;
    for (const std::string& g : room->seats) {
        const PeerPlayer& p = room->players.at(g);
        // The proponent and the robots count as agreed from the start. A person under trustee
        // still has to answer or run out of time.
        if (g == guid || p.robot) v.ideas[g] = PeerCodes::kVoteAgree;
    }
    room->vote = v;
    // Serial 0, because a vote may outlast the round it began in. The end time tells this vote
    // from a later one, which the old timer must leave alone.
    later(kVoteMs, room->code, 0, [this, end = v.endTime](PeerRoom& r) {
        if (!r.vote || r.vote->endTime != end || r.over()) return;
        // emplace() adds only the missing answers and leaves given ones as they are.
        for (const std::string& g : r.seats) r.vote->ideas.emplace(g, PeerCodes::kVoteAgree);
        closeVote(r);
    });
    // Tells the seats of the vote at once, and already ends the room when the others are all
    // robots.
    closeVote(*room);
    return ok();
}

PeerRoomHost::Reply PeerRoomHost::voteOn(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room || !room->vote) return refused("没有进行中的投票");
    const int idea = body.value("idea", 0);
    if (idea != PeerCodes::kVoteAgree && idea != PeerCodes::kVoteDisagree) return refused("投票无效");
    // A second answer replaces the first. The voter is a member, so the count of ideas can be
    // compared with the count of seats.
    room->vote->ideas[guid] = idea;
    closeVote(*room);
    return ok();
}

// Tells the seats how the vote stands and ends it when it is decided.
void PeerRoomHost::closeVote(PeerRoom& room) {
    // A reference into room.vote: it must not be read after the reset below, so both outcomes are
    // worked out first.
    const auto& ideas = room.vote->ideas;
    const bool refusedByOne =
        std::any_of(ideas.begin(), ideas.end(), [](const auto& i) { return i.second == PeerCodes::kVoteDisagree; });
    // One refusal decides the vote, agreement needs all seats. With three seats, two agreed and
    // one silent, the vote stays open.
    const bool agreed = ideas.size() == room.seats.size() && !refusedByOne;
    pushRoom(room, "room.vote");
    if (refusedByOne) {
        room.vote.reset();
        // A second message after the reset shows the room without a vote; the first one showed who
        // refused.
        pushRoom(room, "room.vote");
    } else if (agreed) {
        const PeerPlayer& p = room.players.at(room.vote->proponent);
        // Filled before endRoom(), whose messages are made from the room.
        room.dismiss = {{"proponent", PeerRoomJson::guid(p.guid)},
                        {"type", PeerCodes::kDismissByVote},
                        {"proponentNickname", p.nickname}};
        room.vote.reset();
        endRoom(room, PeerCodes::kRoomOver);
    }
}

PeerRoomHost::Reply PeerRoomHost::sync(const std::string& guid, const Json& body) {
    std::optional<PeerRoom> ended;
    const PeerRoom* room = lookedAtRoom(guid, body, ended);
    if (!room) return refused("房间不存在");
    // The comeback reads the room's fields at the top of the reply.
    return ok(PeerRoomJson::room(*room, guid, clock_.nowMs()));
}

PeerRoomHost::Reply PeerRoomHost::playingRooms(const std::string& guid, const Json&) {
    Json list = Json::array();
    // Holds one room at most, as a player sits in no more than one open room.
    if (PeerRoom* room = roomOf(guid)) list.push_back(PeerRoomJson::room(*room, guid, clock_.nowMs()));
    return ok({{"playingRooms", list}});
}

// Only a player of the round, once it ended; an unknown id, a round in play and a stranger all
// get the same answer, so asking tells nothing of other rooms.
PeerRoomHost::Reply PeerRoomHost::getReplay(const std::string& guid, const Json& body) {
    const Json id = body.value("replayId", Json());
    std::optional<Json> steps;
    if (id.is_number_integer()) steps = replays_.stepsFor(id.get<std::int64_t>(), guid);
    if (id.is_string()) {
        const std::string t = id.get<std::string>();
        // Up to 17 digits, which std::stoll takes without overflow; replay ids have fifteen.
        if (!t.empty() && t.size() < 18 && std::all_of(t.begin(), t.end(), ::isdigit))
            steps = replays_.stepsFor(std::stoll(t), guid);
    }
    // The request itself succeeds with status 0, and the refusal stands in the body: statusCode 1
    // and an empty list.
    if (!steps) return {0, {}, {{"statusCode", 1}, {"data", Json::array()}}};
    return ok({{"data", *steps}});
}

// The rounds of a room's record (its `recordId` is the room code), with their replay ids.
PeerRoomHost::Reply PeerRoomHost::recordRounds(const std::string& guid, const Json& body) {
    std::optional<PeerRoom> ended;
    // The record id is passed on as a code, so the same membership test applies to open and ended
    // rooms.
    const PeerRoom* room = lookedAtRoom(guid, {{"code", body.value("recordId", Json())}}, ended);
    if (!room) return refused("没有找到该记录");
    return ok({{"rounds", PeerRoomJson::rounds(*room)}});
}

// The player's records of the queried day, from the rooms this host ran.
PeerRoomHost::Reply PeerRoomHost::records(const std::string& guid, const Json& body) {
    const PeerRecordQuery query(body);
    const std::vector<PeerRoom> ended = ended_.memberOf(guid);
    // Points into `ended` and rooms_, so neither may change before the answer is made.
    std::vector<const PeerRoom*> found;
    for (const PeerRoom& room : ended) {
        if (query.matches(room, guid)) found.push_back(&room);
    }
    for (const auto& [code, room] : rooms_) {
        if (query.matches(room, guid)) found.push_back(&room);
    }
    // Rooms that ended at the same moment keep the order of their codes.
    std::sort(found.begin(), found.end(), [](const PeerRoom* a, const PeerRoom* b) { return a->code < b->code; });
    return ok(query.answer(std::move(found)));
}

PeerRoomHost::Reply PeerRoomHost::sendEmoji(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room) return noRoom();
    // Only the table's own emojis, at a player of the room: the push goes to everybody.
    const Json id = body.value("id", Json());
    const Json receiver = body.value("receiver", Json());
    // A guid sent as a number becomes its decimal text, as the players are keyed by text. A null
    // receiver means no particular player and is sent on as 0.
    const std::string to = receiver.is_string() ? receiver.get<std::string>() : receiver.dump();
    if (!PeerRoomConfig::hasEmoji(*room->config, id) || (!receiver.is_null() && !room->isMember(to))) {
        return {kEmojiRefused, "表情发送失败", {{"statusCode", kEmojiRefused}}};
    }
    PeerPlayer& sender = room->players.at(guid);
    const std::int64_t now = clock_.nowMs();
    // 0 stands for no emoji sent yet. Refused tries do not move the time: after one at 5000 ms, a
    // try at 5900 is refused and one at 6000 goes through.
    if (sender.lastEmojiMs && now - sender.lastEmojiMs < kEmojiGapMs) {
        return {kEmojiTooOften, "发送太频繁", {{"statusCode", kEmojiTooOften}}};
    }
    sender.lastEmojiMs = now;
    const Json push = {{"id", body.value("id", 0)},
                       {"sender", PeerRoomJson::guid(guid)},
                       {"receiver", receiver.is_null() ? Json(0) : receiver},
                       {"room", {{"code", room->code}}}};
    // No one is left out, so the sender gets the emoji from the push as well.
    pushAll(*room, "room.emoji", [&](const std::string&) { return push; });
    return ok();
}

// The templates of the rooms this peer created, by id; an unknown id is left out.
PeerRoomHost::Reply PeerRoomHost::configTemplates(const std::string&, const Json& body) {
    Json list = Json::array();
    const Json ids = body.value("templateIds", Json::array());
    if (!ids.is_array()) return refused("模板编号无效");
    {
        for (const Json& id : ids) {
            // Ids are kept as text, so 12 and "12" find the same template.
            const auto it = templates_.find(id.is_string() ? id.get<std::string>() : id.dump());
            if (it != templates_.end()) list.push_back(it->second);
        }
    }
    return ok({{"templates", list}});
}

void PeerRoomHost::rememberTemplate(PeerRoom& room) {
    std::string id = textOf(*room.config, "templateId");
    if (id.empty()) {
        // Made from the size of the table: three players and eight rounds give peer-3-8, which all
        // such rooms without an id of their own share.
        id = "peer-" + std::to_string(room.maxPlayers) + "-" + std::to_string(room.totalRound);
        room.setConfig("templateId", id);
    }
    // At the bound a new id is not kept, while a known one is still renewed. The room has its id
    // either way.
    if (templates_.size() >= kTemplatesKept && !templates_.count(id)) return;
    templates_[id] = {{"_id", id},
                      {"name", std::to_string(room.maxPlayers) + "人" + std::to_string(room.totalRound) + "局"}};
}

// The fix is kept with the player and told to the room a moment later.
PeerRoomHost::Reply PeerRoomHost::setLocation(const std::string& guid, const Json& body) {
    PeerRoom* room = roomOf(guid);
    const Json location = body.value("location", Json());
    if (!location.is_object() || !wellTypedLocation(location)) return refused("位置无效");
    // A player without a room gets a plain success, and nothing is kept.
    if (!room) return ok();
    room->players.at(guid).location = boundedLocation(location);
    // Serial 0, as a round may start or end meanwhile. The location is read when the timer fires,
    // so after two quick changes both messages carry the later one. The player may have left by
    // then, hence the test.
    later(kLocationDelayMs, room->code, 0, [this, guid](PeerRoom& r) {
        if (!r.isMember(guid)) return;
        const Json players =
            Json::array({{{"guid", PeerRoomJson::guid(guid)}, {"location", r.players.at(guid).shownLocation()}}});
        const Json push = {{"room", {{"code", r.code}, {"players", players}}}};
        pushAll(r, "room.location", [&](const std::string&) { return push; });
    });
    return ok();
}

void PeerRoomHost::setOffline(const std::string& guid, bool offline) {
    std::vector<PeerPush> pushes;
    {
        std::lock_guard lock(mutex_);
        out_.clear();
        PeerRoom* room = roomOf(guid);
        // Only a change is told; a repeated report sends nothing.
        if (room && room->players.at(guid).offline != offline) {
            room->players.at(guid).offline = offline;
            const Json body = {
                {"room",
                 {{"code", room->code},
                  {"players", Json::array({{{"guid", PeerRoomJson::guid(guid)}, {"isOffline", offline}}})}}}};
            pushAll(
                *room, "room.offline", [&](const std::string&) { return body; }, guid);
        }
        pushes = endCall();
    }
    // No client request is being answered here, so the messages go out through the sink, after the
    // lock is released.
    if (!pushes.empty()) sink_(std::move(pushes));
}

// ---- the round ----

void PeerRoomHost::maybeStartRound(PeerRoom& room) {
    // May be called at any moment: it does nothing while a round is in play, the room is over, a
    // seat is free or someone is not ready.
    if (room.current || room.over() || !room.full()) return;
    for (const auto& [g, p] : room.players) {
        if (!p.ready) return;
    }
    startRound(room);
}

void PeerRoomHost::startRound(PeerRoom& room) {
    // Counted up first, as the seed and the choice of the scripted deal both depend on the number:
    // round 1 takes deal 0.
    ++room.round;
    // A new serial makes timers set before this round lapse, such as the one that would seat
    // robots.
    room.roundSerial = nextSerial_++;
    room.playingState = PeerCodes::kPlaying;
    const std::uint64_t seed = PeerDeck::roundSeed(room.seed, room.round);
    const auto scripted = static_cast<std::size_t>(room.round - 1);
    std::vector<int> deck;
    if (scripted < options_.deals.size()) {
        const PeerDeal& deal = options_.deals[scripted];
        deck = PeerDeck::scripted(deal.cards, seed);
        // A dealer beyond the seats is passed over: dealer 2 at a table of two leaves the dealer
        // as it was.
        if (deal.dealer >= 0 && deal.dealer < static_cast<int>(room.seats.size())) room.dealerSeat = deal.dealer;
    }
    room.current = std::make_unique<PeerRound>(room.rules, room.seats, room.dealerSeat, seed, std::move(deck));
    room.current->start();
    room.replayId = replays_.begin(room.seats);
    // The new PeerRound counts its own turns, so the marks of the last round would mislead
    // advance() and scheduleRobots().
    room.pushedTurn = 0;
    room.robotTurn = 0;
    pushAll(room, "room.init", [&](const std::string& g) { return Json{{"room", PeerRoomJson::dealtRoom(room, g)}}; });
    record(room, "room.init", {{"room", PeerRoomJson::dealtRoom(room, "")}});
    advance(room);
}

void PeerRoomHost::advance(PeerRoom& room) {
    // Carries the round on until it needs someone outside: a person's answer, a timer or the end.
    // With no thinking time the robots answer inside this loop, turn after turn; otherwise one
    // timer is set and its task calls advance() again.
    while (room.current) {
        PeerRound& r = *room.current;
        if (r.over()) {
            finishRound(room);
            return;
        }
        // The turn may be the same as before when only one of several seats has answered; then
        // nothing is sent again.
        if (room.pushedTurn != r.turn()) pushTurn(room);
        if (options_.robotThinkMs > 0) {
            scheduleRobots(room);
            return;
        }
        if (!answerForRobots(room)) return;
    }
}

void PeerRoomHost::pushTurn(PeerRoom& room) {
    PeerRound& r = *room.current;
    room.pushedTurn = r.turn();
    // Takes the decisions out of the round, so they are fetched once and used for all viewers and
    // the recording.
    const std::vector<phz::Decision> made = r.takeMade();
    // The client shows the decisions made since the last turn one after another before it
    // offers the next one, so the seat's time to decide starts once they can have been shown: a
    // long run of draws nobody took would otherwise spend most of it.
    room.makeStartTime = clock_.nowMs() + std::int64_t{kShowStepMs} * static_cast<std::int64_t>(made.size());
    auto body = [&](const std::string& viewer) {
        Json j = PeerRoomJson::room(room, viewer, clock_.nowMs(), false);
        j["finalDecisions"] = PeerRoomJson::decisions(made, viewer);
        return Json{{"room", j}};
    };
    pushAll(room, "room.observe", body);
    record(room, "room.observe", body(""));
    // Comes after makeStartTime is set, as the trustee's delay is counted from it.
    scheduleTrustee(room);
}

// Answers the offers of robot seats and seats under trustee; false when none had one.
bool PeerRoomHost::answerForRobots(PeerRoom& room) {
    PeerRound& r = *room.current;
    bool any = false;
    // An answer may end the round, so over() is asked before each seat, and choose() reads each
    // seat's offers only when its turn in the loop comes.
    for (int s = 0; s < r.seatCount() && !r.over(); ++s) {
        const PeerPlayer& p = room.players.at(room.seats[s]);
        if (!p.robot && !p.takenOver) continue;
        if (auto d = PeerRobot::choose(r, s)) {
            r.answer(s, *d);
            any = true;
        }
    }
    return any;
}

void PeerRoomHost::scheduleRobots(PeerRoom& room) {
    const std::uint64_t turn = room.current->turn();
    // advance() can come by more than once in a turn, and this keeps it to one timer.
    if (room.robotTurn == turn) return;
    room.robotTurn = turn;
    later(options_.robotThinkMs, room.code, room.roundSerial, [this, turn](PeerRoom& r) {
        // The turn may have passed while the timer ran. The serial given to later() rules out an
        // equal turn number of another round.
        if (!r.current || r.current->turn() != turn) return;
        if (answerForRobots(r)) advance(r);
    });
}

void PeerRoomHost::scheduleTrustee(PeerRoom& room) {
    const std::uint64_t turn = room.current->turn();
    const bool humanWaits = std::any_of(room.seats.begin(), room.seats.end(), [&](const std::string& g) {
        const PeerPlayer& p = room.players.at(g);
        return !p.robot && !p.takenOver && room.current->waitingFor(room.seatOf(g));
    });
    // With only robots and trustee seats to wait for, no time limit is needed.
    if (!humanWaits) return;
    // With makeTime 15 and two decisions still to be shown, the delay is 1000 + 15000 = 16000 ms.
    // One already past becomes 0.
    const auto delayMs = room.makeStartTime + room.makeTime * 1000LL - clock_.nowMs();
    later(static_cast<int>(std::max<std::int64_t>(0, delayMs)), room.code, room.roundSerial, [this, turn](PeerRoom& r) {
        if (!r.current || r.current->turn() != turn) return;
        bool changed = false;
        for (int s = 0; s < r.current->seatCount(); ++s) {
            PeerPlayer& p = r.players.at(r.seats[s]);
            // Marks all late seats before any answer is given, so one message covers them. The
            // mark stays for later turns and rounds until the player takes it back through
            // takeOver().
            if (!p.robot && !p.takenOver && r.current->waitingFor(s)) changed = p.takenOver = true;
        }
        if (!changed) return;
        pushTakenOver(r);
        if (answerForRobots(r)) advance(r);
    });
}

void PeerRoomHost::pushTakenOver(PeerRoom& room) {
    Json players = Json::array();
    // Lists all seats with their present state, not just those that changed.
    for (const std::string& g : room.seats) {
        players.push_back({{"guid", PeerRoomJson::guid(g)}, {"takenOver", room.players.at(g).takenOver}});
    }
    const Json body = {{"room", {{"code", room.code}, {"players", players}}}};
    pushAll(room, "room.takenOver", [&](const std::string&) { return body; });
    record(room, "room.takenOver", body);
}

PeerRoomHost::Reply PeerRoomHost::takeOver(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room) return refused("房间不存在");
    const bool on = body.value("takenOver", false);
    PeerPlayer& p = room->players.at(guid);
    if (p.takenOver != on) {
        p.takenOver = on;
        pushTakenOver(*room);
        // Switching it on answers a waiting offer at once, without the robots' thinking time.
        // Switching it off only stops later answers.
        if (on && room->current && answerForRobots(*room)) advance(*room);
    }
    return ok();
}

PeerRoomHost::Reply PeerRoomHost::make(const std::string& guid, const Json& body) {
    PeerRoom* room = memberRoom(guid, body);
    if (!room || !room->current) return refused("牌局已结束");
    if (!body.contains("decision") || !body["decision"].is_object())
        return refused(whyRefused(PeerRound::Answer::Malformed));
    const phz::Decision d = phz::Decision::fromJson(body["decision"]);
    const PeerRound::Answer a = room->current->answer(room->seatOf(guid), d);
    if (a != PeerRound::Answer::Accepted) return refused(whyRefused(a));
    // Runs before the reply is made, so everything that follows from the answer is already among
    // this call's pushes.
    advance(*room);
    return ok();
}

void PeerRoomHost::finishRound(PeerRoom& room) {
    // While the end is delayed, the finished round stays in `current`; without this test another
    // advance() would score it twice.
    if (room.finishing) return;
    PeerRound& r = *room.current;
    // Comes before the messages, which are made from the room's players.
    PeerSettlement::score(room, r);
    PeerRoundRecord done{room.round, room.replayId, clock_.nowMs(), {}};
    for (int s = 0; s < r.seatCount(); ++s) done.addScore(room.seats[s], r.result().scores[s]);
    room.rounds.push_back(std::move(done));
    const std::vector<phz::Decision> made = r.takeMade();
    const Json lastSeat = PeerRoomJson::guid(room.seats[r.turnSeat()]);
    auto makeBody = [&](const std::string& viewer) {
        Json j = PeerRoomJson::room(room, viewer, clock_.nowMs(), false);
        // A client shows made decisions only from a push naming the seat at play: the round's
        // last ones (the hu, or the draw game) name the seat that ended it.
        j["playingGuid"] = lastSeat;
        j["finalDecisions"] = PeerRoomJson::decisions(made, viewer);
        return Json{{"room", j}};
    };
    pushAll(room, "room.make", makeBody);
    record(room, "room.make", makeBody(""));
    if (options_.finishDelayMs > 0) {
        room.finishing = true;
        // The end waits until the clients have shown the last decisions: a long run of draws
        // nobody claimed comes in one batch.
        const int showMs = kShowStepMs * static_cast<int>(made.size());
        // If a vote ends the room in the meantime, endRoom() draws a new serial and this timer
        // does nothing.
        later(options_.finishDelayMs + showMs, room.code, room.roundSerial, [this](PeerRoom& rr) {
            rr.finishing = false;
            if (rr.current) closeRound(rr);
        });
        return;
    }
    closeRound(room);
}

// The round's end after its last decisions: the result, and the next round or the room's end.
void PeerRoomHost::closeRound(PeerRoom& room) {
    PeerRound& r = *room.current;
    const bool last = room.round >= room.totalRound;
    const Json finishInfo = PeerSettlement::finishInfo(room, r, clock_.nowMs());
    PeerGoldTasks::roundEnded(room);
    // The winner deals next. Without a winner the deal moves on one seat and wraps around: at a
    // table of three, seat 2 is followed by seat 0.
    room.dealerSeat = r.result().winner >= 0 ? r.result().winner : (room.dealerSeat + 1) % r.seatCount();
    if (last) {
        // endRoom() sends the last room.finish itself, with this result in it, so the one below is
        // not sent too.
        endRoom(room, PeerCodes::kBigResult, finishInfo);
        return;
    }
    room.playingState = PeerCodes::kWait;
    auto finishBody = [&](const std::string& viewer) {
        Json j = PeerRoomJson::room(room, viewer, clock_.nowMs());
        j["finishInfo"] = finishInfo;
        return Json{{"room", j}};
    };
    pushAll(room, "room.finish", finishBody);
    record(room, "room.finish", finishBody(""));
    // Ended only after its last step has been added, and from here on its players may see it.
    replays_.end(room.replayId);
    room.current.reset();
    // Lets the finished round's timers lapse. Drawn before the timer for the next round is set
    // below, which must carry the new number.
    room.roundSerial = nextSerial_++;
    bool humanWaits = false;
    for (auto& [g, p] : room.players) {
        // A timed table plays its hands on without anyone readying.
        p.ready = p.robot || p.takenOver || room.type == PeerCodes::kMatchRoom;
        humanWaits = humanWaits || !p.ready;
    }
    // If a person still has to get ready, ready() starts the next round and no timer is set.
    if (!humanWaits) later(kNextRoundMs, room.code, room.roundSerial, [this](PeerRoom& rr) { maybeStartRound(rr); });
}

}  // namespace peer

namespace peer {

void PeerRoomHost::endRoom(PeerRoom& room, int playingState, const Json& lastFinish) {
    // The result's own code, for the messages below. over() becomes true only with kRoomEnd
    // further down, after the callbacks have run.
    room.playingState = playingState;
    Json finishInfo = lastFinish;
    if (room.type == PeerCodes::kMatchRoom && timedFinish_) {
        // A room ended by vote brings no round result, so an object is made to hold the match
        // part.
        if (!finishInfo.is_object()) finishInfo = Json::object();
        // The callback gets out_ and may queue messages of its own, which then go out ahead of
        // room.finish.
        finishInfo["match"] = timedFinish_(room, out_);
    }
    Json finalInfo = PeerSettlement::finalInfo(room);
    // Sent as JSON text inside the JSON, not as a nested object.
    finalInfo["roomInfo"] = Json{{"code", room.code}, {"endTime", clock_.nowMs()}}.dump();
    if (room.rateRoomInfo.is_object() && goldSettle_) finalInfo["rateInfos"] = goldSettle_(room, out_);
    auto body = [&](const std::string& viewer) {
        Json j = PeerRoomJson::room(room, viewer, clock_.nowMs());
        PeerSettlement::rankPlayers(room, j["players"]);
        if (!finishInfo.is_null()) j["finishInfo"] = finishInfo;
        j["finalInfo"] = finalInfo;
        return Json{{"room", j}};
    };
    pushAll(room, "room.finish", body);
    // Recorded only if a round was still open. After a vote between two rounds the last recording
    // has already ended.
    if (room.current) record(room, "room.finish", body(""));
    if (roomEnd_) roomEnd_(room);
    if (room.current) replays_.end(room.replayId);
    room.current.reset();
    room.playingState = PeerCodes::kRoomEnd;
    room.roundSerial = nextSerial_++;
    // Queued and not erased, because the callers up the stack still hold a reference to the room.
    ending_.push_back(room.code);
}

void PeerRoomHost::pushRoom(const PeerRoom& room, const std::string& path, const std::string& except) {
    pushAll(
        room, path,
        [&](const std::string& g) {
            return Json{{"room", PeerRoomJson::room(room, g, clock_.nowMs())}};
        },
        except);
}

void PeerRoomHost::pushAll(const PeerRoom& room, const std::string& path,
                           const std::function<Json(const std::string&)>& body, const std::string& except) {
    // Builds the body anew for each receiver, since a room record depends on who looks at it.
    // Robots have no stream and are passed over, as is `except`, which usually has the news from
    // its own reply.
    for (const std::string& g : room.seats) {
        if (g == except || room.players.at(g).robot) continue;
        out_.push_back({g, path, body(g)});
    }
}

void PeerRoomHost::record(const PeerRoom& room, const std::string& path, Json data) {
    // The id is 0 until the first round starts, so a trustee change before that is sent but not
    // recorded.
    if (room.replayId) replays_.add(room.replayId, path, std::move(data), clock_.nowMs());
}

}  // namespace peer
