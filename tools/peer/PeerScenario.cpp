/*
 * Turns scenario JSON into rules, connect-time pushes and data sections, and finds the rule that
 * answers a request. The readers at the top throw BadScenario on a bad shape; add() catches it, as
 * well as the JSON library's exceptions, and reports either as false with a text. add() parses and
 * checks into locals before it changes a member, so a refused scenario leaves the loaded one as it
 * was. match() walks the rules in load order and returns a pointer into the rule list, which a
 * later add() can invalidate.
 */
#include "peer/PeerScenario.h"

#include <climits>
#include <stdexcept>

#include "peer/PeerInput.h"
#include "peer/PeerRecording.h"
#include "peer/PeerRoomHost.h"

namespace peer {
namespace {

struct BadScenario {
    std::string what;
};

// Absent and empty are different results: a missing key gives nullopt, while a key with the text
// "" gives an empty string. A rule's `state` relies on this, since "" there is a condition and
// nullopt is none.
std::optional<std::string> optionalText(const Json& j, const char* key) {
    if (!j.contains(key)) return std::nullopt;
    if (!j[key].is_string()) throw BadScenario{std::string(key) + " must be text"};
    return j[key].get<std::string>();
}

PeerFrame frameOf(const Json& j) {
    if (!j.is_object()) throw BadScenario{"a frame must be an object"};
    PeerFrame f;
    // value() throws the library's type error when the key is there with another type, so `"path":
    // 5` is refused through the std::exception handler in add().
    f.path = j.value("path", "");
    if (j.contains("body")) f.body = j["body"];
    f.raw = optionalText(j, "raw");
    f.noJson = j.value("noJson", false);
    f.status = PeerInput::intField(j, "status", 0, INT_MIN, INT_MAX);
    f.error = optionalText(j, "error");
    f.delayMs = PeerInput::intField(j, "delayMs", 0, 0, PeerInput::kMaxDelayMs);
    f.echo = j.value("echo", false);
    if (j.contains("timestamp")) {
        if (!j["timestamp"].is_number_integer() || j["timestamp"].get<int64_t>() < 0) {
            throw BadScenario{"timestamp must be a whole number of seconds or milliseconds"};
        }
        f.timestamp = j["timestamp"].get<int64_t>();
    }
    return f;
}

// A missing key is an empty list; a key with anything but an array is refused. One bad frame
// refuses the whole scenario, because the exception passes through to add().
std::vector<PeerFrame> framesOf(const Json& j, const char* key) {
    std::vector<PeerFrame> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_array()) throw BadScenario{std::string(key) + " must be a list"};
    for (const Json& f : j[key]) out.push_back(frameOf(f));
    return out;
}

PeerRule ruleOf(const Json& j) {
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) throw BadScenario{"a rule needs a path"};
    PeerRule r;
    r.path = j["path"].get<std::string>();
    if (j.contains("match")) {
        if (!j["match"].is_object()) throw BadScenario{"match must be an object"};
        r.match = j["match"];
    }
    r.state = optionalText(j, "state");
    r.setState = optionalText(j, "setState");
    if (j.contains("reply")) r.reply = frameOf(j["reply"]);
    r.pushes = framesOf(j, "pushes");
    // Recorded frames go after the hand-written pushes, so a rule can set the scene first and then
    // play the round.
    if (j.contains("recording")) {
        std::vector<PeerFrame> recorded = PeerRecording::framesOf(j["recording"]);
        r.pushes.insert(r.pushes.end(), recorded.begin(), recorded.end());
    }
    return r;
}

// Every field of `want` is in `body` with an equal value; an object value is matched the same
// way, field by field, so a rule can name one field of a nested record.
// The text "$guid" matches the logged-in player's id, given as text or as a number.
bool matches(const Json& want, const Json& body, const std::string& guid) {
    // Tested before the type of `body`, so an empty pattern accepts even a null body.
    if (want.empty()) return true;
    if (!body.is_object()) return false;
    for (const auto& [key, value] : want.items()) {
        auto it = body.find(key);
        if (it == body.end()) return false;
        if (value == "$guid") {
            // The number 20001 and the text "20001" both become "20001" here, so either form
            // matches that guid. Other types become "" and fail, and so does a stream that has no
            // guid yet.
            const std::string given = it->is_string()           ? it->get<std::string>()
                                      : it->is_number_integer() ? it->dump()
                                                                : "";
            if (guid.empty() || given != guid) return false;
        } else if (value.is_object() && !value.empty() ? !matches(value, *it, guid) : *it != value) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool PeerScenario::add(const Json& scenario, std::string* error) {
    try {
        if (!scenario.is_object()) throw BadScenario{"a scenario must be an object"};
        std::vector<PeerRule> rules;
        if (scenario.contains("rules")) {
            if (!scenario["rules"].is_array()) throw BadScenario{"rules must be a list"};
            for (const Json& r : scenario["rules"]) rules.push_back(ruleOf(r));
        }
        std::vector<PeerFrame> pushes = framesOf(scenario, "onConnect");
        // Works on a copy, so that a scenario refused further down has not changed rooms_.
        Json rooms = rooms_;
        if (scenario.contains("rooms")) {
            // `checked` is thrown away: readOptions runs here only to refuse bad options now,
            // while the raw JSON is kept and read again when the rooms start.
            PeerRoomOptions checked;
            std::string why;
            if (!PeerRoomHost::readOptions(scenario["rooms"], checked, &why)) throw BadScenario{why};
            // update() replaces whole top-level keys and keeps the others: {"seed": 7,
            // "robotDelayMs": 5} followed by {"seed": 9} leaves seed 9 and delay 5. The sections
            // below overlay the same way, so a nested record is replaced, not merged.
            rooms.update(scenario["rooms"]);
        }
        for (const char* section : {"club", "bag", "matches", "mall"}) {
            if (scenario.contains(section) && !scenario[section].is_object())
                throw BadScenario{std::string(section) + " must be an object"};
        }
        if (scenario.contains("players") && !scenario["players"].is_array())
            throw BadScenario{"players must be a list"};
        // The checks are done by this point; from here on members change. Players, rules and
        // pushes are appended, unlike the overlaid sections.
        rooms_ = std::move(rooms);
        if (scenario.contains("club")) club_.update(scenario["club"]);
        if (scenario.contains("bag")) bag_.update(scenario["bag"]);
        if (scenario.contains("matches")) matches_.update(scenario["matches"]);
        if (scenario.contains("mall")) mall_.update(scenario["mall"]);
        if (scenario.contains("players")) {
            for (const Json& p : scenario["players"]) players_.push_back(p);
        }
        rules_.insert(rules_.end(), rules.begin(), rules.end());
        onConnect_.insert(onConnect_.end(), pushes.begin(), pushes.end());
        return true;
    } catch (const BadScenario& e) {
        if (error) *error = e.what;
    } catch (const std::exception& e) {
        // A field of the wrong type (from the JSON library) or out of range.
        if (error) *error = e.what();
    }
    return false;
}

bool PeerScenario::loadFile(const std::string& path, std::string* error) {
    std::optional<Json> scenario = PeerInput::readJsonFile(path, error);
    return scenario && add(*scenario, error);
}

const PeerRule* PeerScenario::match(const std::string& path, const std::function<const Json&()>& body,
                                    const std::string& state, const std::string& guid) const {
    // The first fit wins, so a rule from an earlier file hides a later one with the same
    // conditions. The cheap path and state tests come first, which keeps body() from being called
    // for rules that cannot apply.
    for (const PeerRule& r : rules_) {
        if (r.path != path) continue;
        if (r.state && *r.state != state) continue;
        if (r.match.empty() || matches(r.match, body(), guid)) return &r;
    }
    return nullptr;
}

}  // namespace peer
