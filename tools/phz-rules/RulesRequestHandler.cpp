/*
 * Turns lines of JSON into calls of the rules core and its results back into JSON. run and
 * handleLine both go through answerLine, which parses with a depth limit and passes the value to
 * handle, where the op is chosen. The helpers check every field they read before the core sees it
 * and throw BadRequest on a bad one; handle turns that into an error answer, so one bad request
 * does not end the run. Card counts live in a CardReader made anew for each request.
 */
#include "phz-rules/RulesRequestHandler.h"

#include "phz/rules/ToskRule.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "record/BoundedJson.h"

#include <array>
#include <climits>
#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace phz::tool {
namespace {

using nlohmann::json;

// A request the driver refuses; its text goes into the error answer.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into the request, so the request must outlive it. Callers go on to check the
// type themselves.
const json& field(const json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end()) throw BadRequest(std::string("missing field \"") + key + "\"");
    return *it;
}

// Whether the integer `v` lies in [lo, hi]. The JSON reader keeps numbers from 0 on as
// unsigned and negative ones as signed, so each is compared in its own type.
bool integerIn(const json& v, std::int64_t lo, std::int64_t hi) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // Both bounds are tested for their sign before the cast. A hi of -1 would turn into the
        // largest unsigned value and let everything pass, and a lo of INT_MIN would turn into a
        // huge one and refuse everything.
        return hi >= 0 && u <= static_cast<std::uint64_t>(hi) && (lo <= 0 || u >= static_cast<std::uint64_t>(lo));
    }
    const auto i = v.get<std::int64_t>();
    return i >= lo && i <= hi;
}

// An int, refused when it is not an integer or would not fit (never truncated).
int intValue(const json& v, const std::string& what) {
    // True for signed and unsigned integers but not for floating-point numbers, so 2.0 is refused
    // as well as "2".
    if (!v.is_number_integer()) throw BadRequest(what + " must be an integer");
    // Must come before the get below, which converts without a check: 3000000000 is above INT_MAX
    // (2147483647) and is refused here instead of wrapping.
    if (!integerIn(v, INT_MIN, INT_MAX)) throw BadRequest(what + " is out of range: " + v.dump());
    return v.get<int>();
}

int intField(const json& request, const char* key) {
    return intValue(field(request, key), std::string("\"") + key + "\"");
}

// The rules core reads patterns leniently (a wrong field keeps its default), so the driver
// checks them first and refuses what would be read as something else.
void checkPattern(const json& item) {
    if (!item.is_object()) throw BadRequest("a \"mingTangs\" entry must be an object");
    for (const char* key : {"type", "baseScore"}) {
        // Called for its checks alone; the value is dropped. An absent key passes, as the core has
        // a default for it.
        if (item.contains(key)) intField(item, key);
    }
    if (item.contains("name") && !item["name"].is_string()) throw BadRequest("\"name\" must be a text");
    if (item.contains("accumulate") && !item["accumulate"].is_boolean())
        throw BadRequest("\"accumulate\" must be true or false");
}

// Cards are checked together so that more than four of a value is found across a hand and
// its desk groups.
class CardReader {
public:
    explicit CardReader(bool hiddenAllowed) : hiddenAllowed_(hiddenAllowed) {}

    // Adds to the counts of earlier calls on the same reader, so lists that belong to one request
    // should share one reader and separate requests should not.
    std::vector<int> list(const json& value, const char* what) {
        if (!value.is_array()) throw BadRequest(std::string("\"") + what + "\" must be a list of cards");
        std::vector<int> cards;
        for (const auto& c : value) cards.push_back(card(c, what));
        return cards;
    }

    CardGroups groups(const json& request, const char* key) {
        CardGroups out;
        auto it = request.find(key);
        // A missing key means no groups, unlike a key that is present but not a list, which is
        // refused.
        if (it == request.end()) return out;
        if (!it->is_array()) throw BadRequest(std::string("\"") + key + "\" must be a list of groups");
        for (const auto& g : *it) {
            const auto cards = list(g, key);
            // The size is checked before the CardGroup is built from the span, so no group is made
            // empty or above its capacity.
            if (cards.empty() || cards.size() > CardGroup::kCapacity)
                throw BadRequest(std::string("a group of \"") + key + "\" must hold 1 to 4 cards");
            out.emplace_back(std::span<const int>(cards));
        }
        return out;
    }

    int card(const json& c, const char* what) {
        if (!c.is_number_integer()) throw BadRequest(std::string("a card of \"") + what + "\" is not an integer");
        // Keeps the index into counts_ within its 21 slots, so it has to stay ahead of the count
        // below.
        if (!integerIn(c, 0, 20)) throw BadRequest("card value " + c.dump() + " is outside 0 to 20");
        const auto v = c.get<int>();
        if (v == 0 && !hiddenAllowed_) throw BadRequest("a hidden card (0) has no place here");
        // Counts before comparing, so the fifth copy throws: a hand of 7,7,7 with a front group of
        // 7,7 fails at the second 7 of the group. Hidden cards are not counted, and any number of
        // them may occur where they are allowed.
        if (v > 0 && ++counts_[static_cast<std::size_t>(v)] > 4)
            throw BadRequest("more than four of card " + std::to_string(v));
        return static_cast<int>(v);
    }

private:
    bool hiddenAllowed_;
    // Copies seen so far, indexed by card value; slot 0 stays unused.
    std::array<int, 21> counts_{};
};

json columnsOf(const PHZCardSetData& model) {
    json columns = json::array();
    for (const auto& c : model.getCardList()) columns.push_back(c.getCardList());
    return columns;
}

// Follows the nested options recursively; an option with nothing below it gets an empty "xiahuo"
// list, which ends the recursion.
json eatTree(const std::vector<EatOption>& options) {
    json out = json::array();
    for (const auto& o : options) out.push_back({{"eat", o.eat}, {"xiahuo", eatTree(o.xiahuo)}});
    return out;
}

json entriesJson(const std::vector<TingEntry>& entries) {
    json out = json::array();
    for (const auto& e : entries) out.push_back(e.toJson());
    return out;
}

// request is null when the line gave no usable JSON value. Otherwise the "id" is echoed in errors
// too, so a client can match them to its requests.
json errorAnswer(const std::string& message, const json* request) {
    json out = {{"ok", false}, {"error", message}};
    if (request != nullptr && request->is_object() && request->contains("id")) out["id"] = (*request)["id"];
    return out;
}

}  // namespace

// The answer starts as ok and is dropped if a check throws, so a failed request never returns half
// a result. Only BadRequest and the JSON library's exceptions become error answers; other types
// pass on to the caller.
json RulesRequestHandler::handle(const json& request) {
    try {
        if (!request.is_object()) throw BadRequest("a request must be a JSON object");
        const json& opField = field(request, "op");
        if (!opField.is_string()) throw BadRequest("\"op\" must be a text");
        const std::string op = opField.get<std::string>();
        json answer = {{"ok", true}};
        if (op == "getCardType") {
            answer["cardType"] = ToskRule::getCardType(CardReader(true).list(field(request, "cards"), "cards"));
        } else if (op == "getCardsHuCount") {
            const auto cards = CardReader(true).list(field(request, "cards"), "cards");
            answer["huCount"] = ToskRule::getCardsHuCount(cards, intField(request, "decisionType"));
        } else if (op == "updateCards") {
            answer["columns"] = columnsOf(PHZCardSetData(CardReader(true).list(field(request, "cards"), "cards")));
        } else if (op == "getEatCards") {
            // One reader for the hand and the offered card, so the offered one counts as well: a 2
            // offered to a hand that already holds four is refused.
            CardReader reader(false);
            PHZCardSetData model(reader.list(field(request, "cards"), "cards"));
            const int offered = reader.card(field(request, "card"), "card");
            const auto options = model.getEatCards(offered);
            // No option at all is answered as null, not as an empty list.
            answer["eatCards"] = options.empty() ? json(nullptr) : eatTree(options);
        } else if (op == "checkTing" || op == "checkTingForPutCard") {
            // Merges the keys of the result into the answer, which keeps its "ok".
            answer.update(checkTing(request, op == "checkTingForPutCard"));
        } else {
            throw BadRequest("unknown op \"" + op + "\"");
        }
        if (request.contains("id")) answer["id"] = request["id"];
        return answer;
    } catch (const BadRequest& e) {
        return errorAnswer(e.what(), &request);
    } catch (const json::exception& e) {
        // Reached when the JSON library itself throws, for example on a conversion to the wrong
        // type.
        return errorAnswer(e.what(), &request);
    }
}

json RulesRequestHandler::checkTing(const json& request, bool forPut) {
    // Shared by hand, front and back, so the limit of four copies holds over all three. Hidden
    // cards are refused.
    CardReader reader(false);
    tinghu::Input in;
    in.hand = reader.list(field(request, "hand"), "hand");
    in.frontGroups = reader.groups(request, "front");
    in.backGroups = reader.groups(request, "back");
    in.line = request.contains("line") ? intField(request, "line") : 0;
    if (auto it = request.find("mingTangs"); it != request.end()) {
        if (!it->is_array()) throw BadRequest("\"mingTangs\" must be a list");
        for (const auto& item : *it) {
            // Has to run before fromJson, which would put a default in place of a wrong field
            // without a word.
            checkPattern(item);
            in.patterns.push_back(MingTangConfig::fromJson(item));
        }
    }
    // The plain search gives one list of entries; the other gives such a list for each card that
    // could be put down, in the order the search returns them.
    if (!forPut) return {{"entries", entriesJson(search_.checkTing(in))}};
    json putCards = json::array();
    for (const auto& [card, entries] : search_.checkTingForPutCard(in)) {
        putCards.push_back({{"putCard", card}, {"entries", entriesJson(entries)}});
    }
    return {{"putCards", std::move(putCards)}};
}

json RulesRequestHandler::answerLine(std::string_view line) {
    // The JSON library copies and writes values recursively (the answer echoes "id"), so a line
    // nested deeper than any request needs is refused while it is read.
    bool tooDeep = false;
    const json request = BoundedJson::parse(line, &tooDeep, kMaxDepth);
    // Tested before is_discarded so that a line nested too deep gets its own message. Neither
    // error can echo an "id", as there is no request to take it from.
    if (tooDeep) return errorAnswer("the line nests deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
    if (request.is_discarded()) return errorAnswer("the line is not JSON", nullptr);
    return handle(request);
}

bool RulesRequestHandler::isBlank(std::string_view line) {
    // The carriage return matters for input with CRLF line ends: getline removes only the newline,
    // so an empty line arrives as "\r".
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Answers any line it is given; skipping blank ones is left to run.
std::string RulesRequestHandler::handleLine(std::string_view line) {
    return answerLine(line).dump();
}

int RulesRequestHandler::run(std::istream& in, std::ostream& out) {
    int errors = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (isBlank(line)) continue;
        const json answer = answerLine(line);
        if (!answer.value("ok", false)) ++errors;
        // Flushed after each answer, so a client that waits for it before sending its next request
        // does not hang.
        out << answer.dump() << '\n' << std::flush;
    }
    return errors;
}

// The limits named in this text are typed by hand: a change to kMaxDepth, to the card range or to
// the four copies in CardReader has to be repeated here.
const char* RulesRequestHandler::helpText() {
    return R"(phz-rules: the Paohuzi rules core, one JSON request per input line, one JSON answer per line.

Usage: phz-rules [--help]

Cards are values 0 to 20: 1-10 the small cards, 11-20 the big ones, 0 a hidden card (not allowed
in getEatCards, checkTing and checkTingForPutCard). No value may occur more than four times in
one request. Any request may carry "id", which the answer echoes. Blank lines (nothing but spaces,
tabs or a carriage return) are skipped and get no answer.

Requests and answers:
  {"op":"getCardType","cards":[12,17,20]}
      -> {"ok":true,"cardType":3}        1 OHTER, 2 TWO, 3 SHUNZI, 4 THREE, 5 FOUR
  {"op":"getCardsHuCount","cards":[8,8,8],"decisionType":5}
      -> {"ok":true,"huCount":1}         decision types: 4 EAT, 5 BUMP, 6-8 OPEN_GEST, 10-13 SWEEP
  {"op":"updateCards","cards":[...]}
      -> {"ok":true,"columns":[[...],...]}   the nine hand columns, in display order
  {"op":"getEatCards","cards":[hand...],"card":2}
      -> {"ok":true,"eatCards":[{"eat":[2,1,3],"xiahuo":[...]},...]}   null when nothing
  {"op":"checkTing","hand":[...],"front":[[...],...],"back":[[...],...],"line":10,
   "mingTangs":[{"type":4,"name":"...","baseScore":2,"accumulate":true},...]}
      -> {"ok":true,"entries":[ENTRY,...]}   highest hu-xi first
  {"op":"checkTingForPutCard", same fields}
      -> {"ok":true,"putCards":[{"putCard":7,"entries":[ENTRY,...]},...]}
  where ENTRY is {"tingCard":9,"huXi":18,"changeHuXi":6 (only when set),
                  "huType":"normal"|"only_zimo"|"only_not_zimo",
                  "mingTangs":[{"score":3,"name":"..."}],
                  "cards":{"handCards":[...],"deskFrontCards":[...],"deskBackCards":[...]}}
  "front", "back", "line" and "mingTangs" may be left out (no groups, line 0, no patterns).

Errors (not JSON, nested deeper than 64 levels, unknown op, missing or mistyped field, an integer
outside its range, card outside 0 to 20, more than four of a value) answer
{"ok":false,"error":"..."} on that line; the driver goes on with the next line.
The exit status is 0 after the end of the input.
)";
}

}  // namespace phz::tool
