#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/PeerClubStore.h"

namespace peer {

// The peer's club side: push-subject subscriptions per stream, the per-user client data, the
// month cards, goods and private-room rule templates a scenario gives, and club rule sets. The user is always the one
// the stream logged in as; a request without a login is refused with status 1014, and a body naming another user is
// refused too. What a client stores is bounded. Every method may be called from any thread.
//
// The clubs themselves live in the store, which every login shares. A club's desk is a room of
// the room host, opened and watched through the desk rooms the server gives.
// The scenario's "club" record: {"members": {"<clubId>": ["<guid>", ...]},
//   "monthCards": [card, ...], "oneMonthCards": [{"itemId", "userGoodsId", "reply": {...}}],
//   "goods": {"<mallId>": goodsInfo}, "privateTabs": [{name, templateIds}], "templates": [template]}
class PeerClubHost {
public:
    using Json = nlohmann::json;
    static constexpr int kStatusNoRight = 1014;
    static constexpr std::size_t kMaxKeys = 256;
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;
    static constexpr std::size_t kMaxUsers = 4096;

    struct Reply {
        int status = 0;
        Json body = Json::object();
    };
    // A push that a request causes: to the streams subscribed to the club's subject.
    struct SubjectPush {
        std::string clubId;
        std::string subject;
        Json body;
    };
    // A push to every stream of one login.
    using UserPush = PeerClubStore::UserPush;
    struct Outcome {
        Reply reply;
        std::vector<SubjectPush> pushes;
        std::vector<UserPush> userPushes;
    };

    // The rooms behind the club's desks, given by the server that hosts both. They run with no
    // lock of the host held.
    struct DeskRooms {
        // Opens a room for the login from a "room.create" body, carrying the club's record: the
        // room host's reply and the pushes it made.
        std::function<Outcome(const std::string& guid, const Json& body, const Json& clubInfo)> open;
        // The room as the login sees it while seated in it; null otherwise.
        std::function<Json(const std::string& guid, int code)> seated;
        // The open room as someone outside it sees it; null once it closed.
        std::function<Json(int code)> watch;
    };
    void setDeskRooms(DeskRooms rooms);
    // The mall's goods of a mall id (null when it has none), asked before the club's own goods.
    void setMallGoods(std::function<Json(const std::string& mallId)> lookup);

    static bool handles(const std::string& path);
    // Whether a room creation's `config` is a priced combination of the scenario template it
    // names; a config naming no scenario template is not judged here.
    static bool isPriced(const Json& createBody, const Json& config);
    // The costs of a room of that configuration, from its template's payments; none when no
    // payment matches.
    static Json costsOf(const Json& roomConfig, const Json& config);
    Outcome request(int session, const std::string& guid, const std::string& path, const Json& body,
                    const Json& config);
    // The stream ended: its subscriptions go.
    void forget(int session);
    // The streams subscribed to that subject of the club.
    std::vector<int> subscribers(const std::string& clubId, const std::string& subject) const;
    // A push-subject body {dataFieldName, method, nowIndex, beforeIndex, data}.
    static Json subjectBody(const std::string& subject, const std::string& method, int nowIndex, int beforeIndex,
                            const Json& data);

private:
    Reply switchSubscribe(int session, const std::string& guid, const Json& body, const Json& config);
    Reply setClientData(const std::string& guid, const Json& body);
    Reply getClientData(const std::string& guid, const Json& body);
    Reply deleteClientData(const std::string& guid, const Json& body);
    Outcome customConfig(const std::string& guid, const Json& body, const Json& config, bool create);
    Outcome createDesk(const std::string& guid, const Json& body);
    Outcome inviteGame(const std::string& guid, const Json& body, const Json& config);
    // Before the floor's desks are paged, desks show their rooms as they are now, and those
    // whose rooms closed leave the floor.
    std::vector<SubjectPush> refreshDesks(const Json& body);
    DeskRooms deskRooms() const;
    static Outcome fromStore(PeerClubStore::Outcome s);
    bool isMember(const Json& config, const std::string& clubId, const std::string& guid) const;

public:
    // The clubs shared by every login.
    PeerClubStore& store() { return store_; }

private:
    PeerClubStore store_;

    mutable std::mutex mutex_;
    std::map<int, std::map<std::string, std::string>> subscriptions_;       // session -> subject -> club
    std::map<std::string, std::map<std::string, std::string>> clientData_;  // guid -> key -> value
    long long nextConfigId_ = 9001;
    DeskRooms deskRooms_;
    std::function<Json(const std::string&)> mallGoods_;
};

}  // namespace peer
