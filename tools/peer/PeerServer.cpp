/*
 * Runs the peer's gRPC endpoint: it reads ConnectRequest frames from bidirectional streams, picks
 * one answerer for each and sends ConnectResponse frames back. onFrame records a frame and lets
 * routeOf choose the route under mutex_, then answer() runs the handler with the lock released.
 * Replies and pushes made from a PeerFrame pass through sendFrame, sendBytes and deliver. mutex_
 * guards the scenario, the session maps and the received record; the room, club, mall and player
 * stores are called without it, because their callbacks may take it themselves.
 */
#include "peer/PeerServer.h"

#include <chrono>
#include <cstdio>

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>

#include "connector.pb.h"
#include "peer/PeerAddress.h"
#include "peer/PeerHttpBase.h"
#include "peer/PeerInput.h"

namespace peer {
namespace {

constexpr const char* kConnectMethod = "/ClientConnectorService/connect";
// A request no rule answers, and one with a field of the wrong type: the client shows the error
// text as it shows any refusal.
constexpr int kUnansweredStatus = 1000;
constexpr int kBadFieldStatus = 1000;

int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::map<std::string, std::string> metadataOf(const grpc::GenericCallbackServerContext& ctx) {
    std::map<std::string, std::string> out;
    // The library's string references carry a length and need not end in a zero byte, so both
    // parts are copied by size. A key sent twice ends up with a single value, as the assignment
    // overwrites.
    for (const auto& [key, value] : ctx.client_metadata())
        out[std::string(key.data(), key.size())] = std::string(value.data(), value.size());
    return out;
}

std::shared_ptr<grpc::ServerCredentials> credentialsOf(const PeerOptions& o) {
    // TLS needs both the certificate and the key; with either one empty the port speaks plaintext.
    if (o.tlsCertPem.empty() || o.tlsKeyPem.empty()) return grpc::InsecureServerCredentials();
    grpc::SslServerCredentialsOptions ssl;
    ssl.pem_key_cert_pairs.push_back({o.tlsKeyPem, o.tlsCertPem});
    return grpc::SslServerCredentials(ssl);
}

// A login reply names the player under `guid`, at its top or in its `user`, `userInfo` or `data`.
void loggedIn(PeerSession& session, const Json& reply) {
    // Places are tried in this order and the first object with a `guid` ends the search, whatever
    // its value: {"user": {"guid": 20001}} sets "20001", while an empty text or another type
    // leaves the session's guid as it was.
    for (const Json* at : {&reply, reply.contains("user") ? &reply["user"] : nullptr,
                           reply.contains("userInfo") ? &reply["userInfo"] : nullptr,
                           reply.contains("data") ? &reply["data"] : nullptr}) {
        if (!at || !at->is_object() || !at->contains("guid")) continue;
        const Json& g = (*at)["guid"];
        if (g.is_number_integer()) session.guid = std::to_string(g.get<std::int64_t>());
        if (g.is_string() && !g.get<std::string>().empty()) session.guid = g.get<std::string>();
        return;
    }
}

}  // namespace

class PeerServer::Service : public grpc::CallbackGenericService {
public:
    explicit Service(PeerServer& owner) : owner_(owner) {}

    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* ctx) override {
        // The base class ends a call to any other method with UNIMPLEMENTED.
        if (ctx->method() != kConnectMethod) return grpc::CallbackGenericService::CreateReactor(ctx);
        std::shared_ptr<PeerSession> session;
        {
            // The session is opened and entered in sessions_ under one lock. onFrame drops a frame
            // whose session it cannot find, and its lookup waits for this lock, so a frame that
            // comes in at once still finds its stream.
            std::lock_guard lock(owner_.mutex_);
            const int id = owner_.nextSession_++;
            session = PeerSession::open(
                id, metadataOf(*ctx), owner_.options_.sendQueue,
                [this](PeerSession& s, const std::string& bytes) { owner_.onFrame(s, bytes); },
                [this](int done) { owner_.onDone(done); });
            owner_.sessions_[id] = session;
        }
        // Called after the lock is released, because onOpen takes mutex_ itself.
        owner_.onOpen(session);
        return session.get();
    }

private:
    PeerServer& owner_;
};

PeerServer::PeerServer(PeerOptions options)
    : options_(std::move(options)), received_(options_.recordFrames, options_.recordBytes) {}

PeerServer::~PeerServer() {
    stop();
}

bool PeerServer::start() {
    // Starting a running server again changes nothing and counts as success.
    if (server_) return true;
    {
        std::lock_guard lock(mutex_);
        std::string error;
        // Checked when the scenario was read.
        login_.fix(scenario_.players(), &error);
    }
    // The timer and the rooms must exist before BuildAndStart: requests can arrive on gRPC's
    // threads from that moment, and delayed sends use timer_ while routing looks at rooms_.
    timer_ = std::make_unique<PeerTimer>();
    startRooms();
    service_ = std::make_unique<Service>(*this);
    grpc::ServerBuilder builder;
    // port_ receives the port really bound, so asking for port 0 lets the system choose one, and
    // target() then reports it.
    builder.AddListeningPort(PeerAddress::withPort(options_.address, options_.port), credentialsOf(options_), &port_);
    builder.RegisterCallbackGenericService(service_.get());
    builder.SetMaxReceiveMessageSize(16 * 1024 * 1024);
    server_ = builder.BuildAndStart();
    // A failed start shows as a null server or as a bound port of 0. Both are cleared, so start()
    // may be tried again.
    if (!server_ || port_ == 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    return true;
}

void PeerServer::stop() {
    // The timers stop first, so that delayed frames and room moves do not fire while the streams
    // are being closed.
    if (timer_) timer_->stop();
    if (roomClock_) roomClock_->stop();
    if (server_) {
        // Streams end now; those whose clients do not read are cancelled at the deadline.
        closeStreams(grpc::StatusCode::UNAVAILABLE, "server stopping");
        // Shutdown waits up to 300 ms for the streams to end and then cancels the rest; Wait
        // returns once they are finished. onDone needs mutex_ during this time, which is why the
        // lock is taken only afterwards.
        server_->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(300));
        server_->Wait();
        server_.reset();
    }
    std::lock_guard lock(mutex_);
    sessions_.clear();
}

std::string PeerServer::target() const {
    return PeerAddress::withPort(options_.address, port_);
}

bool PeerServer::addScenario(const Json& scenario, std::string* error) {
    std::lock_guard lock(mutex_);
    if (!scenario_.add(scenario, error)) return false;
    // Logins get only the players of the scenario just added; start() passes the whole accumulated
    // list.
    return !scenario.is_object() || !scenario.contains("players") || login_.fix(scenario["players"], error);
}

bool PeerServer::replaceScenario(const Json& scenario, std::string* error) {
    // Built aside, so a scenario that is refused leaves the current one in use. Requests in
    // progress hold their own copy of the rule they matched.
    PeerScenario fresh;
    if (!fresh.add(scenario, error)) return false;
    std::lock_guard lock(mutex_);
    scenario_ = std::move(fresh);
    return true;
}

std::vector<PeerRecord> PeerServer::received() const {
    std::lock_guard lock(mutex_);
    return received_.all();
}

PeerRecordPage PeerServer::receivedPage(std::uint64_t offset, std::size_t limit) const {
    std::lock_guard lock(mutex_);
    return received_.page(offset, limit);
}

void PeerServer::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

int PeerServer::sessionCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(sessions_.size());
}

void PeerServer::onOpen(const std::shared_ptr<PeerSession>& session) {
    ++connects_;
    std::vector<PeerFrame> pushes;
    {
        std::lock_guard lock(mutex_);
        // Copied, so that mutex_ is not held while frames go out. Pushes carry an empty request
        // id, which sets them apart from replies.
        pushes = scenario_.onConnect();
    }
    for (const PeerFrame& f : pushes) sendFrame(session, f, "", "");
}

void PeerServer::onDone(int id) {
    voiceRelay_.forget(id);
    club_.forget(id);
    std::string gone;
    {
        std::lock_guard lock(mutex_);
        sessions_.erase(id);
        // A guid points to the stream that used it last. If "20001" moved from stream 3 to stream
        // 5, the end of stream 3 finds no entry here, and the player is not marked offline by the
        // late close of the old connection.
        for (auto it = guidSessions_.begin(); it != guidSessions_.end(); ++it) {
            if (it->second != id) continue;
            gone = it->first;
            guidSessions_.erase(it);
            break;
        }
    }
    // The rooms are told after the lock is released.
    if (!gone.empty() && rooms_) rooms_->setOffline(gone, true);
}

void PeerServer::relayVoice(const PeerSession& session, const std::string& path, const std::string& json) {
    // Other services cannot change who hears whom, so their requests are not parsed for voice.
    if (path.rfind("room.", 0) != 0) return;
    const Json body = PeerInput::parseJson(json).value_or(Json());
    for (const PeerVoiceRelay::Push& p : voiceRelay_.onRequest(session.id(), session.metadata(), path, body)) {
        PeerFrame frame;
        frame.path = PeerVoiceRelay::VOICE_PATH;
        frame.body = p.body;
        // A listener whose stream has ended meanwhile is skipped.
        if (auto other = findSession(p.session)) sendFrame(other, frame, "", "");
    }
}

std::shared_ptr<PeerSession> PeerServer::findSession(int id) const {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(id);
    return it == sessions_.end() ? nullptr : it->second;
}

// Returns a snapshot that owns its sessions, so callers can send to or finish streams without
// mutex_, and a stream that ends meanwhile neither disturbs their loop nor frees a session in use.
std::vector<std::shared_ptr<PeerSession>> PeerServer::openSessions() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<PeerSession>> out;
    for (const auto& [id, s] : sessions_) out.push_back(s);
    return out;
}

void PeerServer::onFrame(PeerSession& session, const std::string& bytes) {
    ConnectRequest request;
    const bool parsed = request.ParseFromString(bytes);
    // Holding the shared pointer keeps the session alive until the answer is done, even if onDone
    // erases it from the map on another thread.
    std::shared_ptr<PeerSession> self = findSession(session.id());
    if (parsed && self && !silent_) relayVoice(session, request.path(), request.json());
    std::optional<PeerRule> rule;
    Route route = Route::Rule;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the early return, so unreadable frames and those a silent peer ignores
        // appear in the record too, an unreadable one with an empty path.
        received_.add(
            {session.id(), parsed ? request.path() : "", request.requestid(), request.json(), session.metadata()});
        if (!parsed || silent_ || !self) return;
        route = routeOf(session, request, rule);
    }
    try {
        answer(self, request, route, rule);
    } catch (const Json::exception& e) {
        // A field of another type than the request's own (`ready: "yes"`): the request is
        // refused and the stream reads on.
        std::fprintf(stderr, "phz-peer: request %s on stream %d has a field of the wrong type (%s)\n",
                     request.path().c_str(), session.id(), e.what());
        refuse(self, request, kBadFieldStatus, "请求内容格式错误");
    }
}

// Who answers the request: a scenario rule first, then the peer's own logins, club and rooms.
PeerServer::Route PeerServer::routeOf(PeerSession& session, const ConnectRequest& request,
                                      std::optional<PeerRule>& rule) {
    // Runs with mutex_ held by onFrame, so nothing called from here may take that lock again. It
    // also changes the session: a matching rule can set its guid and state before any reply is
    // sent.
    if (request.path().empty()) {
        // Heartbeats are answered with an empty body, which the client must still see.
        rule = PeerRule{};
        rule->reply = PeerFrame{};
        rule->reply->raw = "";
        return Route::Rule;
    }
    // Parsed on first use and kept, so several rules with `match` fields cost one parse and rules
    // without them cost none.
    std::optional<Json> body;
    auto bodyOf = [&]() -> const Json& {
        // A body that is not JSON, or nests too deep to handle, matches no fields.
        if (!body) body = PeerInput::parseJson(request.json()).value_or(Json());
        return *body;
    };
    const PeerRule* found = scenario_.match(request.path(), bodyOf, session.state, session.guid);
    if (found) {
        // A copy, because `found` points into scenario_, which another thread may change once the
        // lock is released.
        rule = *found;
        if (rule->reply && request.path().rfind("auth.", 0) == 0) {
            loggedIn(session, rule->reply->body);
            // A stream that logs in again after a reconnect gets the rooms' pushes at once.
            if (!session.guid.empty()) guidSessions_[session.guid] = session.id();
        }
        // Set after the match, so the new state counts from the stream's next request on.
        if (rule->setState) session.state = *rule->setState;
        return Route::Rule;
    }
    // The order decides when more than one host would handle a path. The match and room routes
    // also need rooms_ to exist; without it their paths end up unanswered.
    if (PeerLogin::handles(request.path())) return Route::Login;
    if (PeerMallStore::handles(request.path())) return Route::Mall;
    if (isPlayerService(request.path())) return Route::Player;
    // Templates come from the scenario's club data when it has some, else from the room host,
    // which makes one for each room it hosts.
    const bool clubTemplates = request.path() != "room.getConfigTemplates" || !rooms_ ||
                               (scenario_.club().is_object() && scenario_.club().contains("templates"));
    // With clubTemplates false, room.getConfigTemplates passes the club by and goes on to the
    // hosts below.
    if (PeerClubHost::handles(request.path()) && clubTemplates) return Route::Club;
    if (rooms_ && PeerMatchHost::handles(request.path())) return Route::Match;
    if (rooms_ && PeerRoomHost::handles(request.path())) return Route::Room;
    return Route::Unanswered;
}

void PeerServer::answer(const std::shared_ptr<PeerSession>& self, const ConnectRequest& request, Route route,
                        const std::optional<PeerRule>& rule) {
    // Each route but Rule returns from inside the switch. Whatever comes after it may use `rule`
    // unchecked, since routeOf fills it wherever it returns Route::Rule.
    switch (route) {
        case Route::Room:
            return roomRequest(self, request);
        case Route::Club:
            return clubRequest(self, request);
        case Route::Match:
            return matchRequest(self, request);
        case Route::Mall:
            return mallRequest(self, request);
        case Route::Player:
            return playerRequest(self, request);
        case Route::Login:
            return loginRequest(self, request);
        case Route::Unanswered:
            ++unanswered_;
            std::fprintf(stderr, "phz-peer: unanswered request %s on stream %d: no rule answers it\n",
                         request.path().c_str(), self->id());
            return refuse(self, request, kUnansweredStatus, "服务器不支持该请求");
        case Route::Rule:
            break;
    }
    // A reply is routed by the client through its request id; the path goes along.
    if (rule->reply) {
        // The reply is sent before the pushes, but each frame has its own delay: with delayMs 200
        // on the reply and 0 on a push, the push arrives first.
        PeerFrame reply = *rule->reply;
        reply.path = request.path();
        sendFrame(self, reply, request.requestid(), request.json());
    }
    for (const PeerFrame& f : rule->pushes) sendFrame(self, f, "", "");
}

void PeerServer::refuse(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request, int status,
                        const std::string& why) {
    PeerFrame reply;
    reply.path = request.path();
    reply.status = status;
    reply.error = why;
    // Status and text stand both in the response's own fields and in its JSON body, for readers of
    // either.
    reply.body = {{"statusCode", status}, {"error", why}, {"message", why}};
    sendFrame(session, reply, request.requestid(), "");
}

void PeerServer::loginRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request) {
    const Json body = PeerInput::parseJson(request.json()).value_or(Json());
    PeerLogin::Reply r = login_.login(request.path(), body);
    // A login without a guid in its result leaves the session as it was. Otherwise the state
    // becomes "in", which scenario rules can test through `state`, and pushes for this guid now
    // come to this stream.
    if (!r.guid.empty()) {
        std::lock_guard lock(mutex_);
        session->guid = r.guid;
        session->state = "in";
        guidSessions_[r.guid] = session->id();
    }
    PeerFrame reply;
    reply.path = request.path();
    reply.body = std::move(r.body);
    sendFrame(session, reply, request.requestid(), "");
}

void PeerServer::sendFrame(const std::shared_ptr<PeerSession>& session, const PeerFrame& frame,
                           const std::string& requestId, const std::string& requestJson) {
    ConnectResponse r;
    r.set_requestid(requestId);
    r.set_path(frame.path);
    r.set_statuscode(frame.status);
    // scenarioClock_ stays set once a frame has brought its own time. Later frames sent through
    // here then carry no timestamp, so the peer's clock does not overwrite the one the scenario
    // gave.
    if (frame.timestamp) {
        r.set_timestamp(*frame.timestamp);
        scenarioClock_ = true;
    } else if (!scenarioClock_) {
        r.set_timestamp(frameTime());
    }
    if (frame.error) r.set_error(*frame.error);
    // noJson comes before echo, echo before raw, and raw before body. An echo returns the
    // request's text exactly, without the HTTP base being put in.
    if (!frame.noJson) {
        if (frame.echo) {
            r.set_json(requestJson);
        } else if (frame.raw) {
            r.set_json(withHttpBase(*frame.raw));
        } else {
            r.set_json(withHttpBase(frame.body.dump()));
        }
    }
    sendBytes(session, r.SerializeAsString(), frame.delayMs);
}

void PeerServer::sendBytes(const std::shared_ptr<PeerSession>& session, const std::string& bytes, int delayMs) {
    // The frame's own delay and the server-wide one add up: 200 and 50 make 250 ms. At zero or
    // below, the frame is sent at once on the caller's thread.
    const int delay = delayMs + extraDelayMs_;
    if (delay <= 0) {
        deliver(session, bytes);
        return;
    }
    // A waiting frame does not keep its stream alive; if the stream is gone when the timer fires,
    // the frame is dropped. silent_ is tested again there, because the peer may have fallen silent
    // during the delay.
    std::weak_ptr<PeerSession> weak = session;
    timer_->after(std::chrono::milliseconds(delay), [this, weak, bytes] {
        auto s = weak.lock();
        if (s && !silent_) deliver(s, bytes);
    });
}

void PeerServer::deliver(const std::shared_ptr<PeerSession>& session, const std::string& bytes) {
    if (sentWatch_) sentWatch_(session->id(), bytes);
    // send() only queues, so a client that does not read shows up here as an overflow, which is
    // counted and logged.
    if (session->send(bytes) == PeerSession::SendResult::Overflow) {
        ++overflowedStreams_;
        std::fprintf(stderr, "phz-peer: stream %d does not read its replies; send queue full, ending it\n",
                     session->id());
    }
    const std::size_t queued = session->queuedBytes();
    std::size_t peak = peakSendQueueBytes_;
    // Raises the peak without a lock. A failed exchange reloads `peak`, so if this thread has 900
    // queued and another has just stored 1000, the loop ends and 1000 stays.
    while (queued > peak && !peakSendQueueBytes_.compare_exchange_weak(peak, queued)) {}
}

void PeerServer::broadcast(const std::string& bytes) {
    // Goes straight to deliver, so neither a frame's delay nor the server-wide one applies.
    for (const auto& s : openSessions()) deliver(s, bytes);
}

void PeerServer::closeStreams(grpc::StatusCode code, const std::string& message) {
    for (const auto& s : openSessions()) s->finish(grpc::Status(code, message));
}

void PeerServer::sendGarbage() {
    // Bypasses ConnectResponse, so the clients receive bytes that no serialiser made. The length
    // is passed explicitly.
    broadcast(std::string("\xff\xff\xff\xff\x0f", 5));
}

void PeerServer::push(const std::string& path, const std::string& jsonText, int status) {
    ConnectResponse r;
    r.set_path(path);
    r.set_statuscode(status);
    r.set_timestamp(frameTime());
    r.set_json(withHttpBase(jsonText));
    sendResponse(r);
}

void PeerServer::setHttpBase(const std::string& base) {
    std::lock_guard lock(httpBaseMutex_);
    httpBase_ = base;
}

std::string PeerServer::withHttpBase(std::string json) const {
    // The base has a mutex of its own, so a frame can be built whether or not the caller holds
    // mutex_.
    std::lock_guard lock(httpBaseMutex_);
    // The qualifier is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    return peer::withHttpBase(std::move(json), httpBase_);
}

std::int64_t PeerServer::frameTime() const {
    // A clock given in the options times both the frames and the rooms, so the two agree.
    return options_.clock ? options_.clock->nowMs() : nowMs();
}

void PeerServer::sendResponse(const ConnectResponse& response) {
    broadcast(response.SerializeAsString());
}

}  // namespace peer

namespace peer {

void PeerServer::startRooms() {
    PeerRoomOptions opts = options_.rooms;
    std::string error;
    Json fromScenario;
    {
        std::lock_guard lock(mutex_);
        fromScenario = scenario_.rooms();
    }
    // Both were checked when they were read.
    PeerRoomHost::readOptions(fromScenario, opts, &error);
    // Each read writes over the same opts, so later sources win: a seed of 7 in the scenario and 9
    // in roomFlags gives 9, and a field named in neither keeps its value from options_.rooms.
    PeerRoomHost::readOptions(options_.roomFlags, opts, &error);
    PeerClock* clock = options_.clock;
    // Only a clock made here is owned by the server and stopped in stop(); one from the options is
    // left to whoever supplied it.
    if (!clock) {
        roomClock_ = std::make_unique<PeerTimerClock>();
        clock = roomClock_.get();
    }
    // Room events that no request caused, such as those set off by the clock, reach the players
    // through this callback.
    rooms_ =
        std::make_unique<PeerRoomHost>(opts, *clock, [this](std::vector<PeerPush> pushes) { deliverPushes(pushes); });
    connectClubDesks();
    connectGoldTables();
    // Players sit at the table under the name they registered.
    rooms_->setNameOf([this](const std::string& guid) { return players_.nickName(guid); });
    // A room's end is its players' progress on the day's tasks.
    rooms_->setRoomEnd([this](const PeerRoom& room) {
        // value() throws on anything but an object, so a room whose config is of another type
        // reports an empty game name.
        const std::string game = room.config->is_object() ? room.config->value("game", std::string()) : std::string();
        for (const auto& [guid, player] : room.players) {
            if (!player.robot) tasks_.roomEnded(guid, game, static_cast<int>(room.rounds.size()));
        }
    });
}

// A club desk is a room of the club: the club opens it through the room host, and the room
// host seats at it only whom the club lets play.
void PeerServer::connectClubDesks() {
    rooms_->setSeatGuard(
        [this](const Json& clubInfo, const std::string& guid) { return club_.store().seatRefusal(clubInfo, guid); });
    PeerClubHost::DeskRooms desks;
    desks.open = [this](const std::string& guid, const Json& body, const Json& clubInfo) {
        // The room host's outcome is repacked as the club's. Its pushes travel along as userPushes
        // instead of being sent here, so the client gets the club's reply before them.
        PeerRoomHost::Outcome made = rooms_->createClubRoom(guid, body, clubInfo);
        PeerClubHost::Outcome o{{made.reply.status, std::move(made.reply.body)}, {}, {}};
        for (PeerPush& p : made.pushes)
            o.userPushes.push_back({std::move(p.guid), std::move(p.path), std::move(p.body)});
        return o;
    };
    desks.seated = [this](const std::string& guid, int code) { return rooms_->seatedRoom(guid, code); };
    desks.watch = [this](int code) { return rooms_->onlookerRoom(code); };
    club_.setDeskRooms(std::move(desks));
    // The club's goods lookups find the mall's catalogue first.
    club_.setMallGoods([this](const std::string& mallId) {
        Json config;
        {
            // Takes mutex_, so club_ must not be called by a thread that already holds it. The
            // copy lets the goods lookup run without the lock.
            std::lock_guard lock(mutex_);
            config = scenario_.mall();
        }
        return PeerMallStore::goodsOf(config, mallId);
    });
}

// A stream that did not log in still plays, under a guid of its own far from the ones logins
// get (PeerLogin's from 20001, a scenario's fixed ones), so it never acts as a logged-in player.
std::string PeerServer::guidOf(PeerSession& session) {
    constexpr long long kFirstGuestGuid = 700000000;
    std::lock_guard lock(mutex_);
    // Stream 12 gets "700000012". The guid is stored in the session, so later requests on the
    // stream act as the same player.
    if (session.guid.empty()) session.guid = std::to_string(kFirstGuestGuid + session.id());
    // Renewed on each room request, so a player's pushes follow the stream that asked last.
    guidSessions_[session.guid] = session.id();
    return session.guid;
}

void PeerServer::roomRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request) {
    const std::string guid = guidOf(*session);
    // A room request shows that the player is back, which undoes the offline mark from onDone.
    rooms_->setOffline(guid, false);
    const Json body = PeerInput::parseJson(request.json()).value_or(Json::object());
    Json club;
    {
        std::lock_guard lock(mutex_);
        club = scenario_.club();
    }
    // Only room.create is checked for a price, and before the room host sees it, so a refused
    // request leaves no room behind.
    if (request.path() == "room.create" && !PeerClubHost::isPriced(body, club)) {
        // No price for that combination of the rules: the room cannot be made.
        PeerFrame refused;
        refused.path = request.path();
        refused.status = 1131;
        sendFrame(session, refused, request.requestid(), "");
        return;
    }
    PeerRoomHost::Outcome o = rooms_->request(guid, request.path(), body);
    PeerFrame reply;
    reply.path = request.path();
    reply.status = o.reply.status;
    if (!o.reply.error.empty()) reply.error = o.reply.error;
    reply.body = std::move(o.reply.body);
    // The reply goes out before the pushes, so the client knows its request succeeded before it
    // sees the events it caused.
    sendFrame(session, reply, request.requestid(), "");
    deliverPushes(o.pushes);
}

// Makes a room request in a player's name without a stream: the reply goes to the caller, while
// the resulting pushes still go to the players' streams. Before start() there are no rooms and the
// status is -1.
PeerRoomHost::Reply PeerServer::actAs(const std::string& guid, const std::string& path, const Json& body) {
    if (!rooms_) return {-1, "not started", Json()};
    PeerRoomHost::Outcome o = rooms_->request(guid, path, body);
    deliverPushes(o.pushes);
    return o.reply;
}

void PeerServer::deliverPushes(const std::vector<PeerPush>& pushes) {
    // A silent peer sends nothing, the rooms' pushes included.
    if (silent_) return;
    for (const PeerPush& p : pushes) {
        std::shared_ptr<PeerSession> s;
        {
            // Locked anew for each push and released before sending. A guid without an open
            // stream, such as one that has disconnected, is skipped and its push is not kept for
            // later.
            std::lock_guard lock(mutex_);
            auto it = guidSessions_.find(p.guid);
            if (it == guidSessions_.end()) continue;
            auto found = sessions_.find(it->second);
            if (found == sessions_.end()) continue;
            s = found->second;
        }
        PeerFrame f;
        f.path = p.path;
        f.body = p.body;
        sendFrame(s, f, "", "");
    }
}

void PeerServer::clubRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request) {
    std::string guid;
    Json config;
    {
        std::lock_guard lock(mutex_);
        // May be empty: unlike a room request, a club request does not give a stream without a
        // login a guest guid.
        guid = session->guid;
        config = scenario_.club();
    }
    const Json body = PeerInput::parseJson(request.json()).value_or(Json::object());
    // The stream's id goes along because subscriptions belong to streams, not players; onDone has
    // the club forget them by the same id.
    PeerClubHost::Outcome o = club_.request(session->id(), guid, request.path(), body, config);
    PeerFrame reply;
    reply.path = request.path();
    reply.status = o.reply.status;
    reply.body = std::move(o.reply.body);
    sendFrame(session, reply, request.requestid(), "");
    sendClubPushes(o);
}

void PeerServer::sendClubPushes(const PeerClubHost::Outcome& o) {
    // Subject pushes go to the streams subscribed to that club and subject, user pushes to the one
    // stream of the named player.
    for (const PeerClubHost::SubjectPush& p : o.pushes) pushSubject(p.clubId, p.subject, p.body);
    sendUserPushes(o.userPushes);
}

void PeerServer::mallRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request) {
    std::string guid;
    Json config;
    Json bagSeed;
    {
        // Takes what the mall needs from shared state in one locked step, so the catalogue and the
        // bag seed belong to the same scenario even if it is replaced meanwhile. bagSeedLocked is
        // called with mutex_ held.
        std::lock_guard lock(mutex_);
        guid = session->guid;
        config = scenario_.mall();
        bagSeed = bagSeedLocked();
    }
    const Json body = PeerInput::parseJson(request.json()).value_or(Json::object());
    PeerMallStore::Outcome o = mall_.request(guid, request.path(), body, config, bagSeed);
    PeerFrame reply;
    reply.path = request.path();
    reply.status = o.status;
    reply.body = std::move(o.body);
    sendFrame(session, reply, request.requestid(), "");
    sendUserPushes(o.pushes);
}

void PeerServer::playerRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request) {
    std::string guid;
    Json bagSeed;
    {
        std::lock_guard lock(mutex_);
        guid = session->guid;
        bagSeed = bagSeedLocked();
    }
    const Json body = PeerInput::parseJson(request.json()).value_or(Json::object());
    const std::string& path = request.path();
    const std::int64_t now = frameTime();
    // The task book and the mailbox claim their paths first, and whatever is left goes to the
    // player store. The three share one outcome type, so a single reply path serves them all.
    PeerPlayerStore::Outcome o = PeerTaskBook::handles(path)  ? tasks_.request(guid, path, body, bagSeed)
                                 : PeerMailbox::handles(path) ? mailbox_.request(guid, path, body, bagSeed, now)
                                                              : players_.request(guid, path, body, bagSeed, now);
    PeerFrame reply;
    reply.path = path;
    reply.status = o.status;
    reply.body = std::move(o.body);
    sendFrame(session, reply, request.requestid(), "");
    sendUserPushes(o.pushes);
}

bool PeerServer::settleMallOrder(const std::string& orderNo) {
    Json config;
    Json bagSeed;
    {
        std::lock_guard lock(mutex_);
        config = scenario_.mall();
        bagSeed = bagSeedLocked();
    }
    std::optional<PeerMallStore::Outcome> o = mall_.settle(orderNo, config, bagSeed);
    // An empty result means that the mall settled nothing for this order; no pushes are sent then.
    if (!o) return false;
    // No client request is being answered here, so the player learns of the settled order only
    // through these pushes.
    sendUserPushes(o->pushes);
    return true;
}

void PeerServer::sendUserPushes(const std::vector<PeerClubHost::UserPush>& pushes) {
    if (silent_) return;
    for (const PeerClubHost::UserPush& p : pushes) {
        int id = -1;
        {
            std::lock_guard lock(mutex_);
            const auto it = guidSessions_.find(p.guid);
            if (it == guidSessions_.end()) continue;
            id = it->second;
        }
        // The stream can end between the two lookups, as each takes the lock separately; the push
        // is then dropped.
        std::shared_ptr<PeerSession> s = findSession(id);
        if (!s) continue;
        PeerFrame f;
        f.path = p.path;
        f.body = p.body;
        sendFrame(s, f, "", "");
    }
}

PeerClubHost::Reply PeerServer::clubRequestAs(const std::string& guid, const std::string& path, const Json& body) {
    Json config;
    {
        std::lock_guard lock(mutex_);
        config = scenario_.club();
    }
    // -1 takes the place of a stream id, as the request comes from the program itself and not from
    // a connection. The reply is returned to the caller, while the pushes go out as for a client's
    // request.
    PeerClubHost::Outcome o = club_.request(-1, guid, path, body, config);
    sendClubPushes(o);
    return o.reply;
}

void PeerServer::pushSubject(const std::string& clubId, const std::string& subject, const Json& body) {
    if (silent_) return;
    // Subscribers are stream ids, so a player with two subscribed streams gets the push on both. A
    // stream that has closed since the list was made is skipped.
    for (int id : club_.subscribers(clubId, subject)) {
        std::shared_ptr<PeerSession> s = findSession(id);
        if (!s) continue;
        PeerFrame f;
        f.path = "club.pushSubject";
        f.body = body;
        sendFrame(s, f, "", "");
    }
}

}  // namespace peer
