/*
 * Turns the server's private-room template lists into panel tabs, opens one panel in two modes and
 * routes what the player confirms. The private-info reply lays out empty tabs in ClubManager and
 * the id lists in `templateMap_`; the template reply then fills those tabs, so the two must be
 * handled in that order. Index i of the tab list matches index i of `templateMap_`. The `mode` put
 * into the panel's parameters decides in `confirm` whether a room is created or a club rule set is
 * stored.
 */
#include "club/controller/ClubSetRulesPanelController.h"

#include <algorithm>
#include <stdexcept>

#include "club/config/ClubResConfig.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/message/ClubClientData.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "common/controller/MiniGameController.h"
#include "common/model/ClubRuleTemplateConvert.h"
#include "common/model/RuleTemplateManager.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "ClubSetRulesPanelController";

// Parsing runs with exceptions off, so malformed text becomes a discarded value. That is not an
// object, so it ends as null, just like non-text input or valid text such as "[1]".
Json readObject(const Json& text) {
    if (!text.is_string()) return nullptr;
    Json parsed = Json::parse(text.get<std::string>(), nullptr, false);
    return parsed.is_object() ? parsed : Json(nullptr);
}

// A rule counts as held when its `type`, read as an id, equals the template id; entries that are
// not objects are passed over.
bool tabHolds(const Json& tab, const std::string& id) {
    const Json rules = tab.value("rules", Json::array());
    for (const Json& r : rules) {
        if (r.is_object() && Record::id(r, "type") == id) return true;
    }
    return false;
}

}  // namespace

void ClubSetRulesPanelController::sendGetPrivateInfo() {
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::room_getPrivateInfo, Json{{"sceneId", "lobby_zelq"}});
}

Json ClubSetRulesPanelController::processGetPrivateInto(const Json& reply) {
    // Taken by reference, so the assignment below replaces the manager's own list. Both lists are
    // emptied before the reply is checked: a reply without tabs leaves no tabs and an empty but
    // present `templateMap_`, which `listedTemplateIds` reports as an empty list rather than as
    // none.
    Json& tabs = ClubManager::getInstance().privateTemplates();
    tabs = Json::array();
    templateMap_.emplace();
    Json all = Json::array();
    const Json sent = reply.is_object() ? reply.value("tabs", Json()) : Json();
    if (!sent.is_array()) return all;
    for (const Json& t : sent) {
        // Skipping here bypasses both push_back calls, which keeps the tab list and `templateMap_`
        // index-aligned.
        if (!t.is_object()) continue;
        // `type` is worked out from the size before the push: the first tab gets 1, the second 2,
        // and a skipped entry leaves no gap.
        tabs.push_back(Json{
            {"name", t.value("name", Json())}, {"type", static_cast<int>(tabs.size()) + 1}, {"rules", Json::array()}});
        std::vector<std::string> ids;
        const Json listed = t.value("templateIds", Json());
        if (listed.is_array()) {
            for (const Json& id : listed) {
                // Ids may arrive as text or as integers. `ids` keeps the text form for comparison,
                // while `all` keeps the form the server sent, repeats included.
                if (!id.is_string() && !id.is_number_integer()) continue;
                ids.push_back(Record::asId(id));
                all.push_back(id);
            }
        }
        // Pushed even when the tab lists no ids, since a missing entry would shift the later tabs
        // against their lists.
        templateMap_->push_back(std::move(ids));
    }
    return all;
}

void ClubSetRulesPanelController::sendGetConfigTemplates(const Json& templateIds) {
    (void)MessageCenter::getInstance().sendMsg(
        &GrpcDefines::room_getConfigTemplates,
        Json{{"templateIds", templateIds.is_array() ? templateIds : Json::array()}});
}

void ClubSetRulesPanelController::processGetConfigTemplates(const Json& reply) {
    const Json templates = reply.is_object() ? reply.value("templates", Json()) : Json();
    if (!templates.is_array()) return;
    Json& tabs = ClubManager::getInstance().privateTemplates();
    for (const Json& sent : templates) {
        if (!sent.is_object()) continue;
        const std::string id = Record::id(sent, "_id");
        if (id.empty()) continue;
        // The conversion changes its argument, so it works on a copy; `clientTemplate`, pushed
        // into the tab below, is read from that converted copy.
        Json server = sent;
        ClubRuleTemplateConvert::s2cTemplate(sent["_id"], server);
        // The last tab that lists the id gets the template, once.
        if (templateMap_) {
            // The test compares before it decrements, so the body sees size-1 down to 0 and the
            // unsigned index does not wrap inside it. With three lists and an id in lists 0 and 2,
            // the loop visits 2, finds the id and stops.
            for (std::size_t i = templateMap_->size(); i-- > 0;) {
                const auto& ids = (*templateMap_)[i];
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
                // The tabs are held by ClubManager, apart from `templateMap_`, so the index is
                // checked against their real count first.
                if (i < tabs.size() && !tabHolds(tabs[i], id)) tabs[i]["rules"].push_back(server["clientTemplate"]);
                break;
            }
        }
        // Reached also for a template that no tab lists or that its tab already holds; the tab
        // search above only affects what is displayed.
        RuleTemplateManager::set(id, server, RuleTemplateManager::CHANNEL::PRIVATE);
    }
}

std::optional<std::vector<std::string>> ClubSetRulesPanelController::listedTemplateIds() const {
    if (!templateMap_) return std::nullopt;
    std::vector<std::string> all;
    for (const auto& ids : *templateMap_) {
        for (const std::string& id : ids) {
            // Dropping repeats this way keeps the order of first appearance: lists {1, 2} and {2,
            // 3} give 1, 2, 3.
            if (std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
        }
    }
    return all;
}

Json ClubSetRulesPanelController::filterActiveTabs(const Json& tabs) {
    const Json active = MiniGameController::getInstance().getActivePrivateTagsMap();
    Json shown = Json::array();
    if (!tabs.is_array()) return shown;
    for (const Json& tab : tabs) {
        // Only the presence of the name as a key of the active map counts; the value stored under
        // it is not looked at.
        if (tab.is_object() && tab.value("name", Json()).is_string() && active.contains(tab["name"].get<std::string>()))
            shown.push_back(tab);
    }
    return shown;
}

Json ClubSetRulesPanelController::readUserRules(const Json& values) {
    // Both keys exist whatever the input, which `openPrivateCreateRoom` relies on when it indexes
    // the const result.
    Json out{{"userRules", Json::object()}, {"templateId", nullptr}};
    if (!values.is_object()) return out;
    const std::string prefix = RuleTemplateManager::PRIVATE_FORM_PREFIX;
    for (const auto& [key, value] : values.items()) {
        if (key == LAST_TEMPLATE_KEY) {
            if (value.is_string()) out["templateId"] = value;
            continue;
        }
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that does not scan the rest of the key.
        if (key.rfind(prefix, 0) != 0) continue;
        const Json form = readObject(value);
        // The part of the key after the prefix is passed along as the fallback id, so a key of the
        // prefix plus "12" offers "12" for a form that names no `templateId`.
        if (form.is_object()) out["userRules"][Record::id(form, "templateId", key.substr(prefix.size()))] = form;
    }
    return out;
}

void ClubSetRulesPanelController::openPrivateCreateRoom() {
    const Json tabs = ClubManager::getInstance().privateTemplates();
    // Checked before the mask is raised, so this early return has no mask to lower.
    if (!tabs.is_array() || tabs.empty()) {
        DisplayUtils::openAlert("正在初始化模板");
        return;
    }
    std::vector<std::string> keys;
    // `value_or` returns a vector of its own, which the range-for keeps alive for the whole loop
    // although the optional it came from is already gone.
    for (const std::string& id : listedTemplateIds().value_or(std::vector<std::string>{}))
        keys.push_back(RuleTemplateManager::PRIVATE_FORM_PREFIX + id);
    keys.push_back(LAST_TEMPLATE_KEY);
    clubShowLoading();
    RuleTemplateManager::checkPrivateConfigs();
    // The tabs are filtered now and captured by value, so a refresh of the private tabs while the
    // saved forms are being fetched does not change what this panel shows.
    const Json shown = filterActiveTabs(tabs);
    auto open = [this, shown](const Json& values) {
        clubHideLoading();
        const Json saved = readUserRules(values);
        Json params{{"confirmText", "建  桌"}, {"userRules", saved["userRules"]}, {"templateId", saved["templateId"]}};
        params["mode"] = "privateRoom";
        openPanel(shown, std::move(params));
    };
    // A reply without a list holds no saved forms: the panel opens without them rather than
    // leaving the player under the mask.
    clubGetClientDataWithMulti(keys, open, [open] { open(Json::object()); });
}

void ClubSetRulesPanelController::openSetRules(const std::shared_ptr<Club>& club, const Json& playWay,
                                               const Json& customConfig) {
    if (!club) return;
    Json params{{"automatic", true}, {"customName", true}, {"customConfig", customConfig}};
    params["autoCreateMaxNum"] = ClubManager::getInstance().getSetting().value("autoCreateMaxNum", Json(0));
    params["clubId"] = club->get("clubId", nullptr);
    params["playWayId"] = playWay.is_object() ? playWay.value("playWayId", Json()) : Json();
    params["userRules"] = Json::object();
    // An object means an existing rule set is being edited, and its template and form are
    // preselected; anything else opens the panel for a new one. `confirm` repeats the same test on
    // the `customConfig` kept in the parameters.
    if (customConfig.is_object()) {
        params["confirmText"] = "保  存";
        const Json config = customConfig.value("config", Json::object());
        params["templateId"] = config.is_object() ? config.value("templateId", Json()) : Json();
        // `clientRules` is the form as text, the way `confirm` writes it with dump(), so it has to
        // be parsed back.
        const Json form = readObject(customConfig.value("clientRules", Json()));
        if (form.is_object())
            params["userRules"][Record::id(form, "templateId", Record::asId(params["templateId"]))] = form;
    } else {
        params["confirmText"] = "创  建";
    }
    params["mode"] = "ruleSet";
    openPanel(filterActiveTabs(club->get("clientTemplates", Json::array())), std::move(params));
}

void ClubSetRulesPanelController::openPanel(const Json& tabs, Json params) {
    params["tabs"] = tabs;
    BasePanel* panel = PanelManager::getInstance().createPanel(PANEL_PATH, {}, false, false, params);
    if (!panel) printLog(kTag, "==>> the set-rules panel is not available");
}

void ClubSetRulesPanelController::confirm(const Json& params, const Json& result) {
    if (!result.is_object()) return;
    const std::string id = Record::id(result, "templateId");
    // Any other mode, a missing one included, falls through to the rule-set path below.
    if (params.value("mode", Json()) == "privateRoom") {
        sendCreateRoom(result.value("server", Json::object()));
        // Sent with the creation; they do not wait for its outcome.
        clubSetClientData(RuleTemplateManager::PRIVATE_FORM_PREFIX + id, result.value("client", Json::object()).dump());
        clubSetClientData(LAST_TEMPLATE_KEY, id);
        return;
    }
    const Json edited = params.value("customConfig", Json());
    Json config{{"customConfigName", result.value("customConfigName", Json(""))},
                {"autoCreate", result.value("autoCreate", Json(false))},
                {"config", result.value("server", Json::object())},
                {"deskCount", result.value("deskCount", Json(0))},
                {"clientRules", result.value("client", Json::object()).dump()}};
    Json request{{"clubId", params.value("clubId", Json())}, {"playWayId", params.value("playWayId", Json())}};
    ClubManagerClubController& clubs = ClubManagerClubController::getInstance();
    if (edited.is_object()) {
        // The id of the edited configuration must be added before `config` is moved into the
        // request on the next line.
        config["configId"] = edited.value("configId", Json());
        request["customConfig"] = std::move(config);
        clubs.sendSaveCustomConfig(request);
    } else {
        request["customConfig"] = std::move(config);
        clubs.sendCreateCustomConfig(request);
    }
}

void ClubSetRulesPanelController::sendCreateRoom(const Json& serverForm) {
    // The mask stays up after this call returns; `processCreateRoom` lowers it, on success and on
    // failure alike.
    clubShowLoading();
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::room_create,
                                               Json{{"roomType", 1}, {"config", serverForm}});
}

void ClubSetRulesPanelController::processCreateRoom(const Json& reply) {
    clubHideLoading();
    // A reply object without `statusCode` counts as success (0). A reply that is no object, or a
    // status that is not an integer, such as the text "0", becomes -1 and is shown as an error.
    const Json status = reply.is_object() ? reply.value("statusCode", Json(0)) : Json(-1);
    const int code = status.is_number_integer() ? status.get<int>() : -1;
    if (code != 0) {
        showError(code);
        // Leaving here keeps the panel open, so the player's choices survive a failed creation.
        return;
    }
    closePanel();
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM, reply);
}

void ClubSetRulesPanelController::closePanel() {
    clubClosePanel(PANEL_NAME);
}

void ClubSetRulesPanelController::showError(int statusCode) {
    clubShowError(statusCode);
}
