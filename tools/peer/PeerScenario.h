#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace peer {

using Json = nlohmann::json;

// One frame the peer sends: a reply (to the request it answers) or a push.
//   {"path": "room.init", "status": 0, "body": {...}, "raw": "text", "noJson": false,
//    "error": "text", "delayMs": 0, "echo": false}
// `body` is sent as JSON text; `raw` is sent as the json field unchanged (so it need not be
// JSON); `noJson` leaves the json field out; `echo` answers with the request's own body;
// `timestamp` (epoch seconds or milliseconds) is sent instead of the peer's clock, so a
// scenario can set the time its client believes the server has; the peer's later frames
// then carry no timestamp, and each client's clock goes on from the one given.
struct PeerFrame {
    std::string path;
    Json body = Json::object();
    std::optional<std::string> raw;
    bool noJson = false;
    int status = 0;
    std::optional<std::string> error;
    int delayMs = 0;
    bool echo = false;
    std::optional<int64_t> timestamp;
};

// A rule answers a request on `path` whose body holds every field of `match` with equal
// values (an object value names fields of a nested record), while the connection's state
// is `state` (when given); it then moves the state to `setState` and sends `reply` and
// `pushes`.
//   {"path": "auth.authToken", "match": {"token": "t"}, "state": "", "setState": "in",
//    "reply": {...frame...}, "pushes": [{...frame...}], "recording": {...}}
// `recording` (PeerRecording) adds a recorded round's pushes after `pushes`.
struct PeerRule {
    std::string path;
    Json match = Json::object();
    std::optional<std::string> state;
    std::optional<std::string> setState;
    std::optional<PeerFrame> reply;
    std::vector<PeerFrame> pushes;
};

// The rules of the loaded scenario files in file order, and the pushes sent when a stream
// opens: {"rules": [...], "onConnect": [{...frame...}]}. A scenario may also set how the peer's
// rooms behave: {"rooms": {"seed": 7, "robotDelayMs": 0, "robotThinkMs": 0, "deals": [...]}}
// (PeerRoomHost::readOptions; later files win),
// and which players some logins are: {"players": [...]} (PeerLogin).
class PeerScenario {
public:
    // Adds a scenario; false (and `error` set) when it does not have the shape above.
    bool add(const Json& scenario, std::string* error = nullptr);
    // Reads only regular files, and refuses JSON nested deeper than PeerInput allows.
    bool loadFile(const std::string& path, std::string* error = nullptr);

    // The first rule that answers the request, or null. `body` is asked for only when a
    // rule on the path matches body fields.
    // A match value "$guid" stands for the player the stream logged in as (`guid`).
    const PeerRule* match(const std::string& path, const std::function<const Json&()>& body, const std::string& state,
                          const std::string& guid = {}) const;
    const std::vector<PeerFrame>& onConnect() const { return onConnect_; }
    const Json& rooms() const { return rooms_; }
    // The club side's data: {"club": {...}} (PeerClubHost; later files overlay earlier ones).
    const Json& club() const { return club_; }
    // The bags of the logins: {"bag": {"items": [{itemId, num}], "players": {guid: [...]}}}
    // (PeerBag) and the rated matches: {"matches": {...}} (PeerMatchHost); kept as the club's.
    const Json& bag() const { return bag_; }
    const Json& ratedMatches() const { return matches_; }
    // The mall's data: {"mall": {...}} (PeerMallStore; later files overlay earlier ones).
    const Json& mall() const { return mall_; }
    // The players some logins are fixed to: {"players": [...]} (PeerLogin; lists add up).
    const Json& players() const { return players_; }

private:
    std::vector<PeerRule> rules_;
    std::vector<PeerFrame> onConnect_;
    Json rooms_ = Json::object();
    Json club_ = Json::object();
    Json bag_ = Json::object();
    Json matches_ = Json::object();
    Json mall_ = Json::object();
    Json players_ = Json::array();
};

}  // namespace peer
