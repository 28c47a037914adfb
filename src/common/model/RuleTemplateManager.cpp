/*
 * Keeps converted rule templates per channel and turns a rule configuration into lines of title
 * and message. Templates enter through set, or through the callback form of get, which sends a
 * request on a miss and stores the reply. getRuleDetails and getCosts look only in the store, so a
 * template has to be there before they give anything. Store and link belong to the current
 * director: createStore comes first, and setClubLink before a request can be sent.
 * checkPrivateConfigs works through the link alone and compares the listed template ids with the
 * saved ones.
 */
#include "common/model/RuleTemplateManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "common/model/ClubRuleTemplateConvert.h"
#include "common/model/RuleFieldPath.h"
#include "core/Global.h"
#include "core/message/GrpcDefines.h"
#include "core/message/JsonText.h"
#include "core/util/Service.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"

namespace {

constexpr const char* kTag = "RuleTemplateManager";
using Type = RuleTemplateManager::RuleItemType;
using Channel = RuleTemplateManager::CHANNEL;

// One cache per channel: CLUB, MATCH, and PRIVATE for every other value.
int cacheOf(std::optional<int> channel) {
    if (channel == Channel::CLUB) return Channel::CLUB;
    if (channel == Channel::MATCH) return Channel::MATCH;
    return Channel::PRIVATE;
}

// The templates and the club's link of one director.
struct TemplateStore {
    // The outer key is a channel as cacheOf gives it, the inner key the template id.
    std::map<int, std::map<std::string, Json>> byChannel;
    RuleTemplateManager::ClubLink link;
};

std::map<int, std::map<std::string, Json>>& caches() {
    return currentService<TemplateStore>().byChannel;
}

RuleTemplateManager::ClubLink& link() {
    return currentService<TemplateStore>().link;
}

// The pointer leads into the store: a later set of the same id changes what it shows, and clear
// leaves it dangling. Callers that keep a template need a copy.
const Json* find(int cache, const std::string& templateId) {
    auto& c = caches()[cache];
    const auto it = c.find(templateId);
    return it == c.end() ? nullptr : &it->second;
}

// Without a channel the club's template goes before the private one of the same id, and the match
// cache is not searched.
const Json* lookUp(const std::string& templateId, std::optional<int> channel) {
    if (channel) return find(cacheOf(channel), templateId);
    if (const Json* club = find(Channel::CLUB, templateId)) return club;
    return find(Channel::PRIVATE, templateId);
}

std::string channelText(std::optional<int> channel) {
    return channel ? std::to_string(*channel) : "nil";
}

// A value as a detail line shows it: texts and integers as they read, anything else as JSON.
std::string text(const Json* v) {
    if (!v) return "";
    return Record::toText(*v).value_or(v->dump());
}

// The member of a visibility or presentation map that a controlling value selects.
const Json* mapMember(const Json& map, const Json* value) {
    if (!value || !map.is_object()) return nullptr;
    // Map keys are texts, so a controlling value of 4 selects the member "4".
    return Record::find(map, text(value));
}

// The item holds a path, not the value: an item with field "a.b" gives what the configuration
// holds at `b` inside `a`. The pointer leads into the configuration.
const Json* valueAt(const Json& config, const Json& item, const char* key = "field") {
    const Json* field = Record::find(item, key);
    return field ? RuleFieldPath::find(config, RuleFieldPath::pathOf(*field)) : nullptr;
}

std::string choiceTitle(const Json& item, const Json* v) {
    const Json* values = Record::find(item, "values");
    if (!v || !values || !values->is_array()) return "";
    for (const Json& c : *values) {
        const Json* cv = Record::find(c, "value");
        // Values are compared as JSON, so the number 1 does not match a choice whose value is the
        // text "1".
        if (cv && *cv == *v) return text(Record::find(c, "title"));
    }
    return "";
}

std::string costLine(const std::string& templateId, const Json& config, std::optional<int> channel, int64_t extra) {
    // Members the configuration lacks are asked for as null, which getCosts matches with payments
    // that lack them too. Only the first cost is shown: an amount of 10 with an extra of 2 reads
    // as name*12.
    const Json costs =
        RuleTemplateManager::getCosts(templateId, config.value("totalRound", Json()),
                                      config.value("maxPlayers", Json()), config.value("paymentType", Json()), channel);
    if (costs.empty()) return "";
    const Json& first = costs[0];
    const int64_t amount = Record::int64(first, "amount");
    return formatString("%s*%lld", text(Record::find(first, "name")).c_str(), static_cast<long long>(amount + extra));
}

// A check-box entry the player cannot change.
bool isFixed(const Json& entry) {
    const Json* config = Record::find(entry, "config");
    return config && config->is_boolean() && !config->get<bool>();
}

bool isFalse(const Json* v) {
    // Only a missing value or a literal false counts; 0 and an empty text do not.
    return !v || (v->is_boolean() && !v->get<bool>());
}

// The check-box lines of rule details.
std::string checkBoxMsg(const Json& item, const Json& config, const Json* v, Json& line) {
    // The shared empty list lets `rows` stay a reference when the item has none, without copying
    // the rows when it does.
    static const Json noRows = Json::array();
    const Json* rowsPtr = Record::find(item, "rows");
    const Json& rows = rowsPtr && rowsPtr->is_array() ? *rowsPtr : noRows;
    std::vector<const Json*> entries;
    for (const Json& row : rows) {
        if (!row.is_array()) continue;
        for (const Json& e : row) {
            if (e.is_object()) entries.push_back(&e);
        }
    }
    // A lone check box reads as one on-or-off rule and gets its own wording below; all other
    // layouts list the chosen titles.
    const bool single = rows.size() == 1 && rows[0].is_array() && rows[0].size() == 1 && entries.size() == 1;
    // With a field on the item, one configuration value covers the whole group: the value itself
    // for a lone box, a list of chosen values for several. Without it, each entry names its own
    // field.
    if (Record::find(item, "field")) {
        if (single) {
            const Json& box = *entries[0];
            const Json* boxValue = Record::find(box, "value");
            return v && boxValue && *boxValue == *v ? text(Record::find(box, "title")) : "暂未实现";
        }
        std::vector<std::string> titles;
        for (const Json* e : entries) {
            const bool fixed = isFixed(*e);
            const Json* ev = Record::find(*e, "value");
            const bool chosen = v && v->is_array() && ev && std::find(v->begin(), v->end(), *ev) != v->end();
            // Fixed entries are listed even when the configuration does not name them, since the
            // player cannot turn them off.
            if (fixed || chosen) titles.push_back(text(Record::find(*e, "title")));
        }
        std::string out;
        for (const std::string& t : titles) out += (out.empty() ? "" : ",") + t;
        return titles.empty() ? "无" : out;
    }
    if (single) {
        const Json& e = *entries[0];
        // A group without a title borrows the box's title, which is why the line is passed in and
        // its title set before this call.
        if (text(Record::find(item, "title")).empty()) line["title"] = e.value("title", Json(""));
        const Json* ev = valueAt(config, e);
        const Json* texts = Record::find(e, "texts");
        // The first text is shown when the box's value is set, the second when it is not; a list
        // with fewer than two texts is ignored.
        const bool hasTexts = texts && texts->is_array() && texts->size() >= 2;
        const std::string title = text(Record::find(e, "title"));
        const Json* own = Record::find(e, "value");
        const bool equal = ev && own && *own == *ev;
        if (!ev) return hasTexts ? text(&(*texts)[1]) : title;
        if (equal) return hasTexts ? text(&(*texts)[0]) : title;
        return hasTexts ? text(&(*texts)[1]) : "暂未实现";
    }
    std::vector<std::string> titles;
    for (const Json* e : entries) {
        // Here an entry counts as chosen by any value other than false in its own field, without
        // comparing it with the entry's `value`.
        if (isFixed(*e) || !isFalse(valueAt(config, *e))) titles.push_back(text(Record::find(*e, "title")));
    }
    std::string out;
    for (const std::string& t : titles) out += (out.empty() ? "" : ",") + t;
    return titles.empty() ? "无" : out;
}

std::string cascadeMsg(const Json& item, const Json& config, const Json* own) {
    const Json* values = Record::find(item, "values");
    if (!values || !values->is_array()) return "";
    const bool ownField = Record::find(item, "field") != nullptr;
    for (const Json& entry : *values) {
        if (!entry.is_object()) continue;
        // Either all entries share the item's field or each has its own; an entry whose field is
        // not set is passed over.
        const Json* v = ownField ? own : valueAt(config, entry);
        if (!v) continue;
        const Json* second = Record::find(entry, "values");
        if (second && second->is_array()) {
            for (const Json& c : *second) {
                const Json* cv = Record::find(c, "value");
                // A match on the second level joins both titles: entry "A" with choice "B" reads
                // "AB". An entry without a list of its own is compared by its `value` instead. The
                // first match ends the search.
                if (cv && *cv == *v) return text(Record::find(entry, "title")) + text(Record::find(c, "title"));
            }
        } else if (const Json* own = Record::find(entry, "value"); own && *own == *v) {
            return text(Record::find(entry, "title"));
        }
    }
    return "";
}

std::string radioMsg(const Json& item, const Json& config, const Json* v) {
    std::string msg;
    if (const Json* parent = Record::find(item, "parent"); parent && parent->is_object()) {
        const Json* controlling = valueAt(config, *parent);
        // `parent` holds both the controlling field and a member for each of its values. With
        // {"field":"x","2":true,"title":"T"} and x at 3 there is no member "3", so "T" becomes the
        // message.
        const Json* shown = mapMember(*parent, controlling);
        if (isFalse(shown)) msg = text(Record::find(*parent, "title"));
    }
    const std::string chosen = choiceTitle(item, v);
    // A choice found in the configuration goes before the parent's title, which serves only as the
    // fallback.
    return chosen.empty() ? msg : chosen;
}

std::string radioTextMsg(const Json& item, const Json& config, const Json* v) {
    const Json* relative = Record::find(item, "relative");
    const Json* e = relative ? mapMember(*relative, valueAt(config, *relative)) : nullptr;
    // With nothing configured and an entry that fixes no value, the entry's title is all there is
    // to show.
    if (!v && e && e->is_object() && !Record::find(*e, "value")) return text(Record::find(*e, "title"));
    const std::string chosen = choiceTitle(item, v);
    // The value the form fixes where it offers no choice (a two-seat room's "固定跟醒") is none of
    // the choices: it reads as the entry's own title, not as a rule the client cannot show.
    if (chosen.empty() && v && e && e->is_object()) {
        const Json* fixed = Record::find(*e, "value");
        if (fixed && *fixed == *v) return text(Record::find(*e, "title"));
    }
    return chosen;
}

Json detailLine(const Json& item, const Json& config, const std::string& templateId, std::optional<int> channel) {
    Json line = Json::object();
    const Json* title = Record::find(item, "title");
    line["title"] = title ? *title : Json("");
    // This message stays whenever the cases below leave `msg` empty, which includes an unknown
    // type and a value that matches no choice.
    line["msg"] = "暂未实现";
    std::string msg;
    const Json* v = valueAt(config, item);
    switch (Record::integer(item, "type")) {
        case Type::RadioGroup:
        case Type::PopRadioGroup:
            msg = radioMsg(item, config, v);
            break;
        case Type::Text:
            msg = text(Record::find(item, "value"));
            break;
        case Type::Consumption:
            // The item's own value is added to the first cost's amount, while the display type
            // below shows the amount alone.
            msg = costLine(templateId, config, channel, v ? Record::asInt64(*v) : 0);
            break;
        case Type::ConsumptionDisplay:
            msg = costLine(templateId, config, channel, 0);
            break;
        case Type::InputNumber:
            msg = v ? text(v) : "";
            break;
        case Type::CheckBoxGroup:
            msg = checkBoxMsg(item, config, v, line);
            break;
        case Type::CascadeRadioGroup:
            msg = cascadeMsg(item, config, v);
            break;
        case Type::RadioGroupText:
            msg = radioTextMsg(item, config, v);
            break;
        default:
            break;
    }
    if (!msg.empty()) line["msg"] = msg;
    return line;
}

// Lets set tell a finished template from a raw one; conversion rewrites `fields` in place, so it
// must not run on its own result.
bool isConverted(const Json& t) {
    return t.is_object() && t.contains("clientTemplate") && t["clientTemplate"].is_object();
}

}  // namespace

void RuleTemplateManager::createStore(eng::Director& director) {
    director.createService<TemplateStore>();
}

void RuleTemplateManager::setClubLink(ClubLink l) {
    link() = std::move(l);
}

std::optional<Json> RuleTemplateManager::get(const std::string& templateId, std::optional<int> channel,
                                             const std::string& clubId) {
    printLog(kTag, "==>> get templateId = %s, channel = %s, clubId = %s", templateId.c_str(),
             channelText(channel).c_str(), clubId.c_str());
    // The caller gets a copy and may keep it past a later set or clear. A miss sends no request
    // here.
    if (const Json* t = lookUp(templateId, channel)) return *t;
    return std::nullopt;
}

void RuleTemplateManager::get(const std::string& templateId, TemplateCallback callback, std::optional<int> channel,
                              const std::string& clubId) {
    // Without a callback this is a plain look-up: nothing is fetched, since nobody would receive
    // the reply.
    if (!callback) {
        (void)get(templateId, channel, clubId);
        return;
    }
    if (auto found = get(templateId, channel, clubId)) {
        // The closure owns its copy of the template, so clearing the store before it runs does no
        // harm.
        NativeBridge::getInstance().async([callback, t = std::move(*found)] { callback(t); });
        return;
    }
    // Without a sender a miss ends here, and the callback is not called.
    if (!link().sendWithCallback) return;
    Json body{{"templateIds", Json::array({templateId})}};
    // The room call serves every channel other than club and match, a missing channel included;
    // its reply is then filed under PRIVATE, where a look-up without a channel also searches.
    const CallDescriptor* descriptor = &GrpcDefines::room_getConfigTemplates;
    if (channel == CHANNEL::CLUB) {
        descriptor = &GrpcDefines::club_getConfigTemplates;
        body["appId"] = 2;
        body["clubId"] = clubId;
    } else if (channel == CHANNEL::MATCH) {
        descriptor = &GrpcDefines::match_getConfigTemplates;
    }
    // Everything is captured by value because the reply may arrive after this call has returned.
    link().sendWithCallback(*descriptor, body, [templateId, channel, callback](const Json& reply) {
        const Json* templates = Record::find(reply, "templates");
        // An empty or misshapen reply reaches the callback as nothing, and the store stays as it
        // was.
        if (!templates || !templates->is_array() || templates->empty() || !(*templates)[0].is_object()) {
            callback(std::nullopt);
            return;
        }
        Json t = (*templates)[0];
        // Converted before it is stored, so the store and the callback get the same client
        // template and set has no need to convert again.
        ClubRuleTemplateConvert::s2cTemplate(Json(templateId), t);
        set(templateId, t, cacheOf(channel));
        callback(t);
    });
}

void RuleTemplateManager::set(const std::string& templateId, Json ruleTemplate, int channel) {
    printLog(kTag, "==>> set templateId = %s, channel = %d", templateId.c_str(), channel);
    if (templateId.empty() || !ruleTemplate.is_object()) return;
    // The template was taken by value, so the conversion changes only this copy and not the
    // caller's.
    if (!isConverted(ruleTemplate)) ClubRuleTemplateConvert::s2cTemplate(Json(templateId), ruleTemplate);
    caches()[cacheOf(channel)][templateId] = std::move(ruleTemplate);
}

void RuleTemplateManager::set(const Json& ruleTemplate, int channel, const std::string& clubId,
                              const std::string& templateId) {
    std::string id = templateId;
    // A given id goes before the template's own `_id`; if both are empty, set drops the template.
    if (id.empty() && ruleTemplate.is_object()) id = Record::id(ruleTemplate, "_id");
    set(id, ruleTemplate, channel);
}

void RuleTemplateManager::clear() {
    // Empties all channels but leaves the link in place, so templates can be fetched again without
    // another setClubLink.
    caches().clear();
}

Json RuleTemplateManager::getCosts(const std::string& templateId, const Json& totalRound, const Json& maxPlayers,
                                   const Json& paymentType, std::optional<int> channel) {
    Json costs = Json::array();
    const Json* t = lookUp(templateId, channel);
    const Json* payments = t ? Record::find(*t, "payments") : nullptr;
    if (!payments || !payments->is_array()) return costs;
    // Absent members read as null, as the asked values may be.
    const auto same = [](const Json& p, const char* key, const Json& wanted) {
        // A payment without the member matches only when null is asked for; a payment for 4
        // players is not found by asking with null.
        const auto it = p.find(key);
        return it == p.end() ? wanted.is_null() : *it == wanted;
    };
    for (const Json& p : *payments) {
        if (!p.is_object() || !same(p, "totalRound", totalRound) || !same(p, "maxPlayers", maxPlayers) ||
            !same(p, "type", paymentType))
            continue;
        const Json* list = Record::find(p, "costs");
        // A payment with no costs is skipped before its priority is read, so it takes up no place.
        if (!list || !list->is_array() || list->empty()) continue;
        // `priority` is a place counted from 1 in the list built so far; one outside it appends.
        // Priorities 3, 1, 2 in that order give [3], then [1, 3], then [1, 2, 3].
        const int64_t at = Record::int64(p, "priority");
        if (at >= 1 && at <= static_cast<int64_t>(costs.size())) {
            costs.insert(costs.begin() + (at - 1), (*list)[0]);
        } else {
            costs.push_back((*list)[0]);
        }
    }
    return costs;
}

Json RuleTemplateManager::getRuleDetails(const Json& config, const std::string& templateId,
                                         std::optional<int> channel) {
    static const Json noConfig = Json::object();
    // The helpers read members straight from the configuration, so anything but a map is replaced
    // by an empty one here.
    const Json& cfg = config.is_object() ? config : noConfig;
    const std::string id = templateId.empty() ? Record::id(cfg, "templateId") : templateId;
    printLog(kTag, "==>> getRuleDetails templateId = %s, channel = %s", id.c_str(), channelText(channel).c_str());
    Json lines = Json::array();
    const Json* t = lookUp(id, channel);
    const Json* client = t ? Record::find(*t, "clientTemplate") : nullptr;
    const Json* blocks = client ? Record::find(*client, "list") : nullptr;
    // A template that is not in the store gives an empty list; it is not fetched from here.
    if (!blocks || !blocks->is_array()) return lines;
    for (const Json& block : *blocks) {
        if (!block.is_array()) continue;
        for (const Json& item : block) {
            // Blocks are flattened into one list in template order, and each item that is a map
            // gives exactly one line.
            if (item.is_object()) lines.push_back(detailLine(item, cfg, id, channel));
        }
    }
    return lines;
}

void RuleTemplateManager::checkPrivateConfigs() {
    if (!link().getClientData || !link().privateTemplateIds) return;
    // Only the ids the server listed count: templates still on their way must not read as
    // withdrawn, and with no list received nothing is known to be gone.
    const std::optional<std::vector<std::string>> listed = link().privateTemplateIds();
    if (!listed || listed->empty()) {
        printLog(kTag, "==>> no private templates listed yet; saved rules kept");
        return;
    }
    const std::vector<std::string> current = *listed;
    // The comparison runs once the saved ids arrive. With [1, 2, 3] saved and [2, 3, 4] listed,
    // the saved form of 1 is deleted and [2, 3, 4] is saved for the next check.
    link().getClientData({PRIVATE_TEMPLATE_IDS}, [current](const Json& values) {
        // A key the server never stored reads as an empty list.
        const Json stored = values.is_object() && values.value(PRIVATE_TEMPLATE_IDS, Json()).is_string()
                                ? JsonText::parse(values[PRIVATE_TEMPLATE_IDS].get<std::string>())
                                : Json::array();
        const std::set<std::string> now(current.begin(), current.end());
        std::vector<std::string> gone;
        // A saved text that does not hold a list names no ids, so nothing is deleted, and the
        // current list replaces it below.
        if (stored.is_array()) {
            for (const Json& id : stored) {
                const std::string key = Record::asId(id);
                // The prefix turns a template id into the key its form is saved under. An id that
                // gives no text is skipped, or the bare prefix would be deleted as a key.
                if (!key.empty() && !now.count(key)) gone.push_back(PRIVATE_FORM_PREFIX + key);
            }
        }
        if (!gone.empty() && link().deleteClientData) {
            std::string names;
            for (const std::string& k : gone) names += (names.empty() ? "" : ", ") + k;
            printLog(kTag, "==>> delete saved rules %s", names.c_str());
            link().deleteClientData(gone);
        }
        Json ids = Json::array();
        for (const std::string& id : current) ids.push_back(id);
        // Saved even when nothing was withdrawn, so that ids listed for the first time are known
        // at the next check.
        if (link().setClientData) link().setClientData(PRIVATE_TEMPLATE_IDS, ids.dump());
    });
}
