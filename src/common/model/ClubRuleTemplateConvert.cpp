/*
 * Turns the server's club rule templates into the client's form. s2cTemplatesWithCreateConfigs
 * goes through the tabs, converts a copy of the template behind a listed id with s2cTemplate and
 * files the server side with RuleTemplateManager. s2cTemplate combines the price table of
 * s2cPayments with the rule blocks of s2cFields, where ruleItemOf shapes an entry by its `present`
 * code. Group, order and priority numbers are one-based in the server data and become array
 * positions here. An entry that cannot be used is dropped, so the rest of its template still
 * converts.
 */
#include "common/model/ClubRuleTemplateConvert.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "common/model/RuleTemplateManager.h"
#include "core/Global.h"
#include "core/message/JsonText.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "ClubRuleTemplateConvert";
using Type = RuleTemplateManager::RuleItemType;

// A whole number of a server field, or none: rule templates are read more strictly than other
// records, a number given as text or with a fraction names no group, order or presentation.
std::optional<int64_t> wholeOf(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The round trip through a whole number lets 3.0 pass as 3 and refuses 3.5.
        if (d == static_cast<double>(static_cast<int64_t>(d))) return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

// A one-based group number (1 when absent), or none when it lies outside 1..MAX_GROUP.
std::optional<int> groupOf(const Json& entry) {
    const auto it = entry.find("group");
    if (it == entry.end() || it->is_null()) return 1;
    const auto n = wholeOf(*it);
    // The upper bound also limits memory: rowsOf and s2cFields pad their arrays with empty ones up
    // to this number.
    if (!n || *n < 1 || *n > ClubRuleTemplateConvert::MAX_GROUP) return std::nullopt;
    return static_cast<int>(*n);
}

// Leaves the key out of `to` when `from` lacks it, so a reader can tell absent from null; a null
// that is present is copied.
void copyIf(const Json& from, const char* key, Json& to, const char* as = nullptr) {
    const auto it = from.find(key);
    if (it != from.end()) to[as ? as : key] = *it;
}

// Keys that read as numbers are filed once more under the number's own text form, so that a
// value 3 and a value "3" both find them ("true" stays text: it is no number).
Json withNumberKeys(const Json& map) {
    if (!map.is_object()) return map;
    // The additions go into a copy, so the map being walked does not change under the loop.
    Json out = map;
    for (const auto& [key, value] : map.items()) {
        double d = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), d);
        // The number has to use up the whole key: "3a" parses as 3 but stops before the a and is
        // skipped.
        if (ec != std::errc() || end != key.data() + key.size() || key.empty()) continue;
        // A whole value is written without a fraction, so "03" and "3.0" are both filed again as
        // "3", and "1.50" as "1.5".
        const Json number = d == static_cast<double>(static_cast<int64_t>(d)) ? Json(static_cast<int64_t>(d)) : Json(d);
        const std::string text = number.dump();
        // A key already present wins: with "3" and "03" in the map, "3" keeps its own value.
        if (!out.contains(text)) out[text] = value;
    }
    return out;
}

Json choicesOf(const Json& value) {
    Json list = Json::array();
    if (!value.is_array()) return list;
    for (const Json& c : value) {
        if (!c.is_object()) continue;
        Json choice = Json::object();
        choice["title"] = Record::field(c, "name");
        choice["value"] = Record::field(c, "value");
        list.push_back(std::move(choice));
    }
    return list;
}

Json rowsOf(const Json& value) {
    Json rows = Json::array();
    if (!value.is_array()) return rows;
    for (const Json& e : value) {
        if (!e.is_object()) continue;
        const auto row = groupOf(e);
        if (!row) {
            printLog(kTag, "check-box entry in row %s dropped", e["group"].dump().c_str());
            continue;
        }
        while (static_cast<int>(rows.size()) < *row) rows.push_back(Json::array());
        Json box = Json::object();
        box["title"] = Record::field(e, "name");
        box["field"] = Record::field(e, "field");
        // True unless `fixed` is exactly the boolean true, so an entry without that field gets
        // true.
        box["config"] = Record::field(e, "fixed") != Json(true);
        for (const char* k : {"defaultValue", "tips", "extraValues", "texts", "value"}) copyIf(e, k, box);
        // Rows below this one were padded with empty arrays, so a first entry in group 3 gives
        // [[], [], [box]] and skipped groups keep their place.
        rows[*row - 1].push_back(std::move(box));
    }
    return rows;
}

Json cascadeOf(const Json& value) {
    Json list = Json::array();
    if (!value.is_array()) return list;
    for (const Json& e : value) {
        if (!e.is_object()) continue;
        Json entry = Json::object();
        entry["title"] = Record::field(e, "name");
        for (const char* k : {"defaultValue", "interval", "field"}) copyIf(e, k, entry);
        const Json& v = Record::field(e, "value");
        // A list of choices goes under `values` and a single value under `value`, so the key tells
        // the reader which of the two it has.
        if (v.is_array()) {
            entry["values"] = choicesOf(v);
        } else {
            entry["value"] = v;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

Json ruleItemOf(const Json& e) {
    const int type = ClubRuleTemplateConvert::itemTypeOf(Record::field(e, "present"));
    Json item = Json::object();
    item["type"] = type;
    item["title"] = Record::field(e, "name");
    copyIf(e, "field", item);
    const Json& value = Record::field(e, "value");
    const auto range = [&] {
        const Json& limit = Record::field(e, "limit");
        // A limit of [1, 8] becomes min 1 and max 8. With fewer than two elements the item gets no
        // `range` at all.
        if (limit.is_array() && limit.size() >= 2) item["range"] = Json{{"min", limit[0]}, {"max", limit[1]}};
    };
    switch (type) {
        case Type::RadioGroup:
        case Type::RadioGroupText: {
            // The two radio kinds carry their map under different keys, and the client item keeps
            // the server's key.
            const char* map = type == Type::RadioGroup ? "parent" : "relative";
            if (e.contains(map)) item[map] = withNumberKeys(e[map]);
            for (const char* k : {"defaultValue", "colNum", "interval"}) copyIf(e, k, item);
            item["values"] = choicesOf(value);
            break;
        }
        case Type::Text:
            copyIf(e, "value", item);
            copyIf(e, "fields", item);
            break;
        case Type::Consumption:
            range();
            copyIf(e, "defaultValue", item);
            copyIf(e, "value", item);
            break;
        case Type::InputNumber:
            range();
            copyIf(e, "defaultValue", item);
            break;
        case Type::CheckBoxGroup:
            item["rows"] = rowsOf(value);
            break;
        case Type::ConsumptionDisplay:
            copyIf(e, "value", item);
            break;
        case Type::CascadeRadioGroup:
            copyIf(e, "interval", item);
            copyIf(e, "defaultValue", item);
            item["values"] = cascadeOf(value);
            break;
        case Type::PopRadioGroup:
            copyIf(e, "defaultValue", item);
            copyIf(e, "details", item);
            item["values"] = choicesOf(value);
            break;
        default:
            // An unknown kind is kept with its type, its title and any `field`, so the entries
            // around it do not move up.
            break;
    }
    return item;
}

// The entries as objects, in place: text entries decoded, anything that does not decode to an
// object dropped.
void decodeFields(Json& fields) {
    // Also covers a template without fields, for which s2cTemplate's lookup has just added a null.
    if (!fields.is_array()) {
        fields = Json::array();
        return;
    }
    Json list = Json::array();
    for (Json& f : fields) {
        if (f.is_object()) {
            // Moving out of the old array is fine because it is replaced as a whole at the end.
            list.push_back(std::move(f));
        } else if (f.is_string()) {
            Json decoded = JsonText::parse(f.get<std::string>());
            if (decoded.is_object()) {
                list.push_back(std::move(decoded));
            } else {
                printLog(kTag, "rule entry that is no JSON object dropped");
            }
        }
    }
    fields = std::move(list);
}

// Json object keys are texts, so a number is written out: 8 and "8" lead to the same key.
std::string keyText(const Json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

int ClubRuleTemplateConvert::itemTypeOf(const Json& present) {
    const auto code = wholeOf(present);
    // -1 stands for a code that is no whole number and has no case, so it ends as Unknown. The
    // code 4.0 counts as 4, but the text "4" does not.
    switch (code.value_or(-1)) {
        case 1:
        case 12:
            return Type::RadioGroup;
        case 13:
            return Type::RadioGroupText;
        case 7:
            return Type::Text;
        case 9:
            return Type::Consumption;
        case 4:
            return Type::InputNumber;
        case 2:
        case 3:
        case 11:
            return Type::CheckBoxGroup;
        case 6:
            return Type::ConsumptionDisplay;
        case 10:
            return Type::CascadeRadioGroup;
        case 8:
            return Type::PopRadioGroup;
        default:
            return Type::Unknown;
    }
}

Json ClubRuleTemplateConvert::s2cFields(const Json& fields) {
    Json blocks = Json::array();
    if (!fields.is_array()) return blocks;
    for (const Json& e : fields) {
        if (!e.is_object()) continue;
        const auto group = groupOf(e);
        if (!group) {
            printLog(kTag, "rule entry in block %s dropped", e["group"].dump().c_str());
            continue;
        }
        while (static_cast<int>(blocks.size()) < *group) blocks.push_back(Json::array());
        // Taken after the padding, because push_back on `blocks` may move its elements and leave
        // an earlier reference dangling.
        Json& block = blocks[*group - 1];
        Json item = ruleItemOf(e);
        const auto order = wholeOf(Record::field(e, "order"));
        // `order` is the place among the entries read so far, not a final position. With A order
        // 1, B order 1 and C order 3, A is appended to the empty block, B goes in front of it and
        // C, beyond the size of 2, is appended: B, A, C.
        if (order && *order >= 1 && *order <= static_cast<int64_t>(block.size())) {
            block.insert(block.begin() + (*order - 1), std::move(item));
        } else {
            block.push_back(std::move(item));
        }
    }
    return blocks;
}

Json ClubRuleTemplateConvert::s2cPayments(const Json& payments) {
    Json table = Json::object();
    if (!payments.is_array()) return table;
    for (const Json& p : payments) {
        if (!p.is_object()) continue;
        const Json& costs = Record::field(p, "costs");
        // The first cost alone sets the price; a payment without one is skipped.
        if (!costs.is_array() || costs.empty() || !costs[0].is_object()) continue;
        const Json& cost = costs[0];
        // The path is rounds, players, type: 8 rounds, 4 players and type 1 lead to
        // table["8"]["4"]["1"]. The lookups create missing levels, and a new leaf is null until
        // the next line makes it a list.
        Json& list = table[keyText(Record::field(p, "totalRound"))][keyText(Record::field(p, "maxPlayers"))]
                          [keyText(Record::field(p, "type"))];
        if (!list.is_array()) list = Json::array();
        Json entry = Json::object();
        entry["itemId"] = Record::field(cost, "itemId");
        entry["count"] = Record::field(cost, "amount");
        const auto priority = wholeOf(Record::field(p, "priority"));
        // Same placing rule as `order` in s2cFields: a priority beyond the present length appends.
        if (priority && *priority >= 1 && *priority <= static_cast<int64_t>(list.size())) {
            list.insert(list.begin() + (*priority - 1), std::move(entry));
        } else {
            list.push_back(std::move(entry));
        }
    }
    return table;
}

Json ClubRuleTemplateConvert::s2cTemplate(const Json& templateId, Json& serverTemplate) {
    if (!serverTemplate.is_object()) serverTemplate = Json::object();
    // Without this, converting the same record again would nest the earlier client form inside the
    // new one.
    serverTemplate.erase("clientTemplate");
    Json client = Json::object();
    for (const char* k : {"name", "game", "present", "faq"}) copyIf(serverTemplate, k, client);
    client["type"] = templateId.is_null() ? Record::field(serverTemplate, "_id") : templateId;
    client["consumption"] = s2cPayments(Record::field(serverTemplate, "payments"));
    // Must run before s2cFields, which skips whatever is not an object and would lose the entries
    // sent as text. It decodes in place, so the server form stored below holds objects too.
    decodeFields(serverTemplate["fields"]);
    client["list"] = s2cFields(serverTemplate["fields"]);
    // Each side holds the other as a record of its own, not a link: the server form's client
    // form carries the server form as it was before the link.
    client["serverTemplate"] = serverTemplate;
    serverTemplate["clientTemplate"] = client;
    return client;
}

Json ClubRuleTemplateConvert::s2cTemplatesWithCreateConfigs(const Json& createConfigs) {
    Json tabs = Json::array();
    if (!createConfigs.is_object()) return tabs;
    const Json sentTabs = createConfigs.value("tabs", Json());
    const Json templates = createConfigs.value("templates", Json());
    if (!sentTabs.is_array()) return tabs;
    for (const Json& t : sentTabs) {
        // The type is the tab's one-based place in the sent order. A tab that is no object still
        // gets an entry, with a null name and no rules, so later tabs keep their numbers.
        Json tab{{"name", t.is_object() ? t.value("name", Json()) : Json()},
                 {"type", static_cast<int>(tabs.size()) + 1},
                 {"rules", Json::array()}};
        const Json ids = t.is_object() ? t.value("templateIds", Json()) : Json();
        if (ids.is_array() && templates.is_array()) {
            for (const Json& id : ids) {
                for (const Json& sent : templates) {
                    // Ids are compared as Json values, so 7 does not match "7". The loop goes on
                    // after a match, so two templates with the same id both enter the rules.
                    if (!sent.is_object() || sent.value("_id", Json()) != id) continue;
                    // s2cTemplate changes its argument, and the same template may be listed under
                    // several tabs, so it works on a copy.
                    Json server = sent;
                    tab["rules"].push_back(s2cTemplate(id, server));
                    // Comes after the conversion, so the record that is filed has its fields
                    // decoded and its client form attached.
                    RuleTemplateManager::set(keyText(id), server, RuleTemplateManager::CHANNEL::CLUB);
                }
            }
        }
        tabs.push_back(std::move(tab));
    }
    return tabs;
}
