// The matches' side of the server: requests to the match host, its gold and timed tables made
// by the room host, and the pushes a test asks for.
#include "peer/PeerServer.h"

#include "connector.pb.h"
#include "peer/PeerInput.h"

namespace peer {

// A gold table is a room of the room host; its end is settled in the players' bags.
void PeerServer::connectGoldTables() {
    rooms_->setGoldSettle(
        [this](const PeerRoom& room, std::vector<PeerPush>& pushes) { return matches_.settle(room, pushes); });
    matches_.setTables(
        [this](const std::string& guid, const Json& config, const Json& info, int baseScore, const Json& tasks) {
            PeerRoomHost::Outcome made = rooms_->createMatchRoom(guid, config, info, baseScore, tasks);
            return PeerMatchHost::Outcome{made.reply.status, std::move(made.reply.body), std::move(made.pushes)};
        });
    // A timed table is a room of the room host too; its end tells the timed match of the seats.
    rooms_->setTimedFinish(
        [this](const PeerRoom& room, std::vector<PeerPush>&) { return matches_.timed().tableEnded(room); });
    PeerClock* clock = options_.clock ? options_.clock : roomClock_.get();
    matches_.timed().connect(
        *clock,
        [this](const std::string& guid, const Json& config, int hands) {
            return rooms_->createTimedRoom(guid, config, hands).pushes;
        },
        [this](std::vector<PeerPush> pushes) { deliverPushes(pushes); });
}

void PeerServer::matchRequest(const std::shared_ptr<PeerSession>& session, const ConnectRequest& request) {
    Json matches;
    Json bag;
    std::string guid;
    {
        std::lock_guard lock(mutex_);
        guid = session->guid;
        matches = scenario_.ratedMatches();
        bag = bagSeedLocked();
    }
    const Json body = PeerInput::parseJson(request.json()).value_or(Json::object());
    PeerMatchHost::Outcome o = matches_.request(guid, request.path(), body, matches, bag);
    PeerFrame reply;
    reply.path = request.path();
    reply.body = std::move(o.body);
    sendFrame(session, reply, request.requestid(), "");
    deliverPushes(o.pushes);
}

void PeerServer::pushToPlayer(const std::string& guid, const std::string& path, const Json& body) {
    deliverPushes({{guid, path, body}});
}

void PeerServer::giveRankAward(const std::string& guid, const Json& award) {
    pushToPlayer(guid, "match.rankAwardPush", matches_.giveAward(guid, award));
}

}  // namespace peer
