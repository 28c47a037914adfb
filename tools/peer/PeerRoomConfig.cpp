/*
 * Turns a client's room request into checked room fields and the configuration sent back with the
 * room. apply() reads each number through bounded(), which throws Refused with a text for the
 * client; apply() catches that and JSON errors alike and returns false with the text in `error`.
 * The built-in pattern and emoji lists fill what the request leaves out or may not choose.
 */
#include "peer/PeerRoomConfig.h"

namespace peer {
namespace {

// The most a room's configuration may take as JSON text.
constexpr std::size_t kMaxConfigBytes = 16 * 1024;

struct Refused {
    std::string what;
};

// An absent key gives the fallback, while a present one of the wrong type or out of range is
// refused. The range is tested on the wide value before the cast: 4294967299 is refused for
// maxPlayers, where a plain narrowing would make it 3.
int bounded(const Json& j, const char* key, int fallback, int low, int high) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number_integer()) throw Refused{std::string(key) + " must be a whole number"};
    const long long v = j[key].get<long long>();
    if (v < low || v > high) {
        throw Refused{std::string(key) + " must lie from " + std::to_string(low) + " to " + std::to_string(high)};
    }
    return static_cast<int>(v);
}

}  // namespace

Json PeerRoomConfig::defaultPatterns() {
    return Json::parse(R"([
      {"type": 3, "name": "点胡", "baseScore": 4, "accumulate": false},
      {"type": 4, "name": "红胡", "baseScore": 2, "accumulate": true},
      {"type": 5, "name": "乌胡", "baseScore": 6, "accumulate": false},
      {"type": 6, "name": "对对胡", "baseScore": 6, "accumulate": false},
      {"type": 7, "name": "大字胡", "baseScore": 6, "accumulate": false},
      {"type": 8, "name": "小字胡", "baseScore": 8, "accumulate": false},
      {"type": 10, "name": "听胡", "baseScore": 6, "accumulate": false}
    ])");
}

Json PeerRoomConfig::tableEmojis() {
    return Json::parse(R"([
      {"id": 1, "type": 1, "cdTime": 5000}, {"id": 2, "type": 1, "cdTime": 5000},
      {"id": 5, "type": 1, "cdTime": 5000}, {"id": 6, "type": 1, "cdTime": 5000},
      {"id": 3, "type": 2, "cdTime": 3000}, {"id": 4, "type": 2, "cdTime": 3000},
      {"id": 7, "type": 2, "cdTime": 3000}, {"id": 8, "type": 2, "cdTime": 3000}
    ])");
}

bool PeerRoomConfig::hasEmoji(const Json& config, const Json& id) {
    // value() throws on anything but an object, hence the test first. A configuration without
    // emojis allows none.
    const Json list = config.is_object() ? config.value("emojis", Json::array()) : Json::array();
    if (!id.is_number_integer() || !list.is_array()) return false;
    for (const Json& e : list) {
        if (e.is_object() && e.value("id", Json()) == id) return true;
    }
    return false;
}

bool PeerRoomConfig::apply(const Json& body, PeerRoom& room, std::string& error) {
    try {
        // The configuration may come whole under `config` or as the request itself.
        const Json& in = body.contains("config") ? body["config"] : body;
        if (!in.is_object()) throw Refused{"config must be an object"};
        const Json ziPaiIn = in.value("ziPai", Json::object());
        if (!ziPaiIn.is_object()) throw Refused{"ziPai must be an object"};
        const int players = bounded(in, "maxPlayers", 3, 2, 3);
        const int rounds = bounded(in, "totalRound", 8, 1, 64);
        const int makeTime = bounded(in, "makeTime", 15, 1, 600);
        // The default depends on the player count just read: 15 for two players, 10 for three.
        const int line = bounded(ziPaiIn, "huCountLine", players == 2 ? 15 : 10, 0, 60);
        // An empty list is accepted and leaves the room without patterns; a null is present but no
        // list, so it is refused.
        Json patterns = ziPaiIn.contains("mingTangs") ? ziPaiIn["mingTangs"] : defaultPatterns();
        if (!patterns.is_array() || patterns.size() > 32) throw Refused{"mingTangs must be a list of at most 32"};
        std::vector<phz::MingTangConfig> rules;
        for (const Json& item : patterns) {
            if (!item.is_object()) throw Refused{"a pattern must be an object"};
            rules.push_back(phz::MingTangConfig::fromJson(item));
        }
        // The room is written from here on, yet the size and two more members are still to be
        // checked. After a false return it may be half filled and must be dropped, as createRoom
        // does with its local one.
        room.maxPlayers = players;
        room.totalRound = rounds;
        room.makeTime = makeTime;
        room.rules = {line, std::move(rules)};
        // The client's own members (its template id and every rule it chose) come back with
        // the room, as a server returns a room's configuration; the members the rounds use
        // are the checked ones. A configuration past the bound is refused, so a client cannot
        // make the room's record grow without end.
        if (in.dump().size() > kMaxConfigBytes) throw Refused{"config too large"};
        Json kept = in;
        // update() replaces members of the same name, so a client's own `type`, `baseScore` or
        // `emojis` give way to these.
        kept.update(Json{{"game", "phz"},
                         {"type", PeerCodes::kPrivateRoom},
                         {"maxPlayers", players},
                         {"totalRound", rounds},
                         {"paymentType", bounded(in, "paymentType", 30, 0, 100)},
                         {"makeTime", makeTime},
                         {"baseScore", 1},
                         {"scoreLimit", Json::array()},
                         {"emojis", tableEmojis()},
                         {"ziPai", Json::object()}});
        // Starts from the client's ziPai to keep its extra members, then lays the checked ones
        // over them.
        Json ziPai = ziPaiIn;
        ziPai.update(Json{
            {"fanXingType", bounded(ziPaiIn, "fanXingType", 0, 0, 7)}, {"huCountLine", line}, {"mingTangs", patterns}});
        kept["ziPai"] = std::move(ziPai);
        room.config = std::make_shared<const Json>(std::move(kept));
        return true;
    } catch (const Refused& r) {
        error = r.what;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace peer
