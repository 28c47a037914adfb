#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <grpcpp/support/status.h>

#include "peer/PeerClock.h"
#include "peer/PeerClubHost.h"
#include "peer/PeerLogin.h"
#include "peer/PeerMailbox.h"
#include "peer/PeerMallStore.h"
#include "peer/PeerMatchHost.h"
#include "peer/PeerPlayerStore.h"
#include "peer/PeerRecordRing.h"
#include "peer/PeerRoomHost.h"
#include "peer/PeerScenario.h"
#include "peer/PeerSession.h"
#include "peer/PeerTaskBook.h"
#include "peer/PeerTimer.h"
#include "peer/PeerTimerClock.h"
#include "peer/PeerVoiceRelay.h"

namespace grpc {
class Server;
class CallbackGenericService;
}  // namespace grpc
class ConnectRequest;
class ConnectResponse;

namespace peer {

struct PeerOptions {
    std::string address = "127.0.0.1";  // IPv6 with or without brackets: "::1", "[::1]"
    int port = 0;                       // 0 picks a free port
    std::string tlsCertPem;             // TLS when both are given
    std::string tlsKeyPem;
    // The record of received frames holds the last ones within both bounds.
    std::size_t recordFrames = 10000;
    std::size_t recordBytes = 64u * 1024 * 1024;
    // Each stream's queue of frames the client has not read yet.
    PeerSession::Limits sendQueue;
    // The rooms' behaviour; a scenario's "rooms" overlays it, and `roomFlags` (from the command
    // line) overlays both.
    PeerRoomOptions rooms;
    Json roomFlags = Json::object();
    // The rooms' time and timers and the frames' timestamps; real time when null. A test that
    // steps its own time gives its clock here, which must outlive the server.
    PeerClock* clock = nullptr;
};

// The server side of the client stream "/ClientConnectorService/connect", written on the
// generated protobuf classes: answers heartbeats and requests from its scenario, records
// what arrives, and injects faults on command. Every method may be called from any thread.
class PeerServer {
public:
    explicit PeerServer(PeerOptions options = {});
    ~PeerServer();
    PeerServer(const PeerServer&) = delete;
    PeerServer& operator=(const PeerServer&) = delete;

    // Starts listening; false when the address cannot be bound or the TLS pair is refused.
    bool start();
    void stop();
    int port() const { return port_; }
    std::string target() const;

    PeerScenario& scenario() { return scenario_; }
    // Whether one of the peer's own hosts (logins, mall, clubs, matches, rooms) takes requests
    // of this path when no scenario rule answers them.
    static bool hostsAnswer(const std::string& path) {
        return PeerLogin::handles(path) || PeerMallStore::handles(path) || PeerClubHost::handles(path) ||
               PeerMatchHost::handles(path) || PeerRoomHost::handles(path) || isPlayerService(path);
    }
    // The private rooms, once started: room requests no scenario rule answers go there.
    PeerRoomHost* rooms() { return rooms_.get(); }
    // Runs a room request as that player would over its stream and sends the pushes it makes
    // (other players of a test's room). An empty reply (status -1) before the start.
    PeerRoomHost::Reply actAs(const std::string& guid, const std::string& path, const Json& body);
    bool addScenario(const Json& scenario, std::string* error = nullptr);
    // Drops every rule and the connect pushes, then adds the scenario (nothing changes when it
    // is refused): a server that changed its mind between two connections.
    bool replaceScenario(const Json& scenario, std::string* error = nullptr);

    // The frames the record still holds, oldest first.
    std::vector<PeerRecord> received() const;
    PeerRecordPage receivedPage(std::uint64_t offset, std::size_t limit) const;
    void clearReceived();
    // Sees each frame as it is handed to a stream, with the stream's number: a test checks what
    // every stream was sent. Set before start(); called on the sending thread.
    using SentWatch = std::function<void(int session, const std::string& bytes)>;
    void watchSent(SentWatch watch) { sentWatch_ = std::move(watch); }
    // Streams ended because their client did not read, and the most bytes any stream had
    // queued when a frame was handed to it.
    int overflowedStreams() const { return overflowedStreams_; }
    std::size_t peakSendQueueBytes() const { return peakSendQueueBytes_; }
    int sessionCount() const;
    int connectCount() const { return connects_; }
    // Requests no rule, login, club or room answered (each was refused and logged).
    int unansweredCount() const { return unanswered_; }
    // From now on frames go without a server time, as after a scenario frame that named one:
    // each client's clock goes on from the last time it was given (a client whose device clock
    // a test steps keeps the server time it had).
    void keepClientClocks() { scenarioClock_ = true; }
    PeerLogin& logins() { return login_; }
    PeerVoiceRelay& voiceRelay() { return voiceRelay_; }

    // Faults, applied to every open stream.
    void closeStreams(grpc::StatusCode code, const std::string& message = {});
    // A silent peer answers nothing, heartbeats included, and sends no pushes.
    void setSilent(bool silent) { silent_ = silent; }
    // Added to the delay of every reply and push.
    void setDelayMs(int ms) { extraDelayMs_ = ms; }
    // A frame that does not parse as ConnectResponse.
    void sendGarbage();
    // A push whose json field is `jsonText` as given (it need not be JSON).
    void push(const std::string& path, const std::string& jsonText, int status = 0);
    void sendResponse(const ConnectResponse& response);
    // A "club.pushSubject" push to the streams subscribed to that subject of the club.
    void pushSubject(const std::string& clubId, const std::string& subject, const Json& body);
    PeerClubHost& club() { return club_; }
    // A club request of another login that has no stream here, with the pushes it causes sent
    // to the streams that should see them.
    PeerClubHost::Reply clubRequestAs(const std::string& guid, const std::string& path, const Json& body);
    PeerMatchHost& matches() { return matches_; }
    // The logins' bags, shared by the rated matches and the mall.
    PeerBag& bag() { return bag_; }
    // A push to that player's stream, when it has one: a rank award a test gives
    // ("match.rankAwardPush"), a table the dispatcher failed to make ("gameDispatcher.joinRoom").
    void pushToPlayer(const std::string& guid, const std::string& path, const Json& body);
    // Gives that player a rank award and pushes it.
    void giveRankAward(const std::string& guid, const Json& award);
    // A wallet paid a money order of the mall: the buyer's bag is credited and the payment's
    // result pushed to its streams, once. False for an unknown or already settled order.
    bool settleMallOrder(const std::string& orderNo);
    PeerMallStore& mall() { return mall_; }
    // The address of the peer's HTTP side, put for the "{http}" mark in every frame sent
    // (PeerHttp sets it when it starts); until then the marks go as they stand.
    void setHttpBase(const std::string& base);

private:
    class Service;
    friend class Service;

    void onOpen(const std::shared_ptr<PeerSession>& session);
    enum class Route { Rule, Login, Room, Club, Match, Mall, Player, Unanswered };
    void onFrame(PeerSession& session, const std::string& bytes);
    // Runs under the lock.
    Route routeOf(PeerSession& session, const ConnectRequest& request, std::optional<PeerRule>& rule);
    void answer(const std::shared_ptr<PeerSession>& self, const ConnectRequest& request, Route route,
                const std::optional<PeerRule>& rule);
    void refuse(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request, int status,
                const std::string& why);
    void loginRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request);
    void onDone(int id);
    std::shared_ptr<PeerSession> findSession(int id) const;
    std::vector<std::shared_ptr<PeerSession>> openSessions() const;
    void sendFrame(const std::shared_ptr<PeerSession>& session, const PeerFrame& frame, const std::string& requestId,
                   const std::string& requestJson);
    void sendBytes(const std::shared_ptr<PeerSession>& session, const std::string& bytes, int delayMs);
    void deliver(const std::shared_ptr<PeerSession>& session, const std::string& bytes);
    void broadcast(const std::string& bytes);
    // Voice messages of a room go to its other sessions.
    void relayVoice(const PeerSession& session, const std::string& path, const std::string& json);
    void startRooms();
    void roomRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request);
    void connectClubDesks();
    void deliverPushes(const std::vector<PeerPush>& pushes);
    void clubRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request);
    void sendClubPushes(const PeerClubHost::Outcome& o);
    void matchRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request);
    void connectGoldTables();
    void mallRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request);
    // The player's profile, bindings, gold transfer, tasks and mail.
    static bool isPlayerService(const std::string& path) {
        return PeerPlayerStore::handles(path) || PeerTaskBook::handles(path) || PeerMailbox::handles(path);
    }
    void playerRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request);
    void sendUserPushes(const std::vector<PeerClubHost::UserPush>& pushes);
    std::string guidOf(PeerSession& session);
    // The seed of the logins' bags, from the scenario's bag and mall sections; under the lock.
    Json bagSeedLocked() const { return PeerBag::seedOf(scenario_.bag(), scenario_.mall()); }
    std::int64_t frameTime() const;
    std::string withHttpBase(std::string json) const;

    PeerOptions options_;
    int port_ = 0;
    std::unique_ptr<Service> service_;
    std::unique_ptr<grpc::Server> server_;
    std::unique_ptr<PeerTimer> timer_;
    std::unique_ptr<PeerTimerClock> roomClock_;
    std::unique_ptr<PeerRoomHost> rooms_;
    mutable std::mutex mutex_;
    PeerScenario scenario_;
    std::map<int, std::shared_ptr<PeerSession>> sessions_;
    std::map<std::string, int> guidSessions_;  // the stream each player last used
    PeerRecordRing received_;
    SentWatch sentWatch_;
    PeerVoiceRelay voiceRelay_;
    PeerClubHost club_;
    // Each login's one bag, which the rated matches and the mall both pay from and into.
    PeerBag bag_;
    PeerMatchHost matches_{bag_};
    PeerMallStore mall_{bag_};
    PeerPlayerStore players_{bag_};
    PeerTaskBook tasks_{bag_};
    PeerMailbox mailbox_{bag_};
    PeerLogin login_;
    mutable std::mutex httpBaseMutex_;
    std::string httpBase_;
    int nextSession_ = 1;
    // Set once a scenario frame named the server time: from then on the clients' own clocks
    // carry it (also across reconnections), and the peer's other frames go without a timestamp.
    std::atomic<bool> scenarioClock_{false};
    std::atomic<int> connects_{0};
    std::atomic<int> unanswered_{0};
    std::atomic<bool> silent_{false};
    std::atomic<int> extraDelayMs_{0};
    std::atomic<int> overflowedStreams_{0};
    std::atomic<std::size_t> peakSendQueueBytes_{0};
};

}  // namespace peer
