#pragma once

#include "core/Json.h"

// Turns the server's rule templates into client templates: rule blocks of typed rule items
// and a cost table. Data work only; outside input of the wrong shape reads as absent.
//
// Server entries may number their block (`group`) and row (check-box `group`) from 1 to
// MAX_GROUP; an entry numbered outside that is dropped (logged), so no server number can grow
// a list without bound. An `order` past the end of its block appends.
class ClubRuleTemplateConvert {
public:
    static constexpr int MAX_GROUP = 32;

    // The client template of a server template; the server template is changed in place: its
    // `fields` become the decoded entry objects and it gains `clientTemplate`. The two are
    // linked as records: the client template's `serverTemplate` is a copy of the server
    // template without its `clientTemplate`, so the pair forms no cycle.
    static Json s2cTemplate(const Json& templateId, Json& serverTemplate);
    static Json s2cFields(const Json& fields);
    static Json s2cPayments(const Json& payments);
    // {tabs: [{name, templateIds}], templates}: the tab list; every converted template is
    // also filed in the rule-template store under the club channel.
    static Json s2cTemplatesWithCreateConfigs(const Json& createConfigs);

    // The rule-item type of a presentation code.
    static int itemTypeOf(const Json& present);
};
