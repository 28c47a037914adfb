#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"

class Club;

// Keeps the private-room template tabs in step after each login, opens the set-rules panel
// for a private room or for a club rule set, and sends the room creation. One per director;
// main thread only.
class ClubSetRulesPanelController : public Service<ClubSetRulesPanelController> {
public:
    static constexpr const char* PANEL_PATH = "club.views.panels.setRules.ClubSetRulesPanel";
    static constexpr const char* PANEL_NAME = "ClubSetRulesPanel";
    static constexpr const char* LAST_TEMPLATE_KEY = "lastCreateRoomTemplateId";

    void sendGetPrivateInfo();
    // Rebuilds the private tab list and `templateMap` from the reply's `tabs`; gives every
    // template id listed, in order.
    Json processGetPrivateInto(const Json& reply);
    void sendGetConfigTemplates(const Json& templateIds);
    void processGetConfigTemplates(const Json& reply);

    void openPrivateCreateRoom();
    void openSetRules(const std::shared_ptr<Club>& club, const Json& playWay, const Json& customConfig = nullptr);
    // The panel's confirm, by the mode it was opened in (`mode` of its parameters): a private
    // room is created and its choices saved as client data; a rule set is created or saved.
    void confirm(const Json& params, const Json& result);
    void sendCreateRoom(const Json& serverForm);
    void processCreateRoom(const Json& reply);
    void closePanel();
    void showError(int statusCode);

    // One list of template ids per private tab, in tab order; none before the first reply.
    const std::optional<std::vector<std::vector<std::string>>>& templateMap() const { return templateMap_; }
    // Every id of `templateMap`, or none before the first reply.
    std::optional<std::vector<std::string>> listedTemplateIds() const;

    // The tabs of a tab list whose name is among the active games' private tabs, in order.
    static Json filterActiveTabs(const Json& tabs);
    // The saved client forms of a client-data answer, by template id, and the template to
    // preselect (P- values that are JSON objects; other values skipped).
    static Json readUserRules(const Json& values);

private:
    void openPanel(const Json& tabs, Json params);

    std::optional<std::vector<std::vector<std::string>>> templateMap_;
};
