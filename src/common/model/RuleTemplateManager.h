#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

struct CallDescriptor;

namespace eng {
class Director;
}

// The rule templates the client has received, one cache per template channel; what a
// combination of rounds, seats and payment type costs; the rule details of a room's rule
// configuration; and the clean-up of saved private-room client forms the server no longer
// offers. Every cached template is a converted one (`clientTemplate` attached, `fields`
// objects). Server requests and client data go through the club's message layer, which the
// club links in at its start (`setClubLink`); before that nothing is fetched. Main thread only.
class RuleTemplateManager {
public:
    struct CHANNEL {
        static constexpr int CLUB = 1;
        static constexpr int PRIVATE = 2;
        static constexpr int MATCH = 3;
    };
    struct RuleItemType {
        static constexpr int Unknown = 0;
        static constexpr int RadioGroup = 1;
        static constexpr int Text = 2;
        static constexpr int Consumption = 3;
        static constexpr int InputNumber = 4;
        static constexpr int CheckBoxGroup = 5;
        static constexpr int ConsumptionDisplay = 6;
        static constexpr int CascadeRadioGroup = 7;
        static constexpr int PopRadioGroup = 8;
        static constexpr int RadioGroupText = 9;
    };
    static constexpr const char* PRIVATE_TEMPLATE_IDS = "PRIVATE_TEMPLATE_IDS";
    static constexpr const char* PRIVATE_FORM_PREFIX = "P-";

    using TemplateCallback = std::function<void(const std::optional<Json>& ruleTemplate)>;

    // What the club's message layer lends the store.
    struct ClubLink {
        std::function<void(const CallDescriptor&, const Json&, std::function<void(const Json&)>)> sendWithCallback;
        // Answers with the keys found (a key the server does not hold is left out).
        std::function<void(const std::vector<std::string>& keys, std::function<void(const Json&)>)> getClientData;
        std::function<void(const std::string& key, const std::string& value)> setClientData;
        std::function<void(const std::vector<std::string>& keys)> deleteClientData;
        // The template ids of the private-room tab list, or none while no list was received.
        std::function<std::optional<std::vector<std::string>>()> privateTemplateIds;
    };
    // Makes the director's templates and link slot (the common start does).
    static void createStore(eng::Director& director);
    static void setClubLink(ClubLink link);

    // The cached template of that channel; without a channel CLUB is searched, then PRIVATE.
    // None when it is not cached: nothing is fetched.
    static std::optional<Json> get(const std::string& templateId, std::optional<int> channel = std::nullopt,
                                   const std::string& clubId = "");
    // A cached template reaches the callback on the next tick; a missing one is asked from the
    // channel's server, and the callback gets it converted and stored, or none for a reply
    // without templates. No answer, no call.
    static void get(const std::string& templateId, TemplateCallback callback, std::optional<int> channel,
                    const std::string& clubId = "");
    // Stores the template under the id for the channel; a template not yet converted is
    // converted first.
    static void set(const std::string& templateId, Json ruleTemplate, int channel);
    // As above, under the template's own `_id` when no id is given.
    static void set(const Json& ruleTemplate, int channel, const std::string& clubId = "",
                    const std::string& templateId = "");
    static void clear();

    // The first cost of each matching payment entry, in priority order ({itemId, amount, name}).
    static Json getCosts(const std::string& templateId, const Json& totalRound, const Json& maxPlayers,
                         const Json& paymentType, std::optional<int> channel = std::nullopt);
    // One {title, msg} line per rule item of the cached template; empty when it is not cached.
    static Json getRuleDetails(const Json& config, const std::string& templateId = "",
                               std::optional<int> channel = std::nullopt);
    // Deletes the saved client forms of private templates that were listed at the last check
    // and are no longer; while no template id is listed it does nothing.
    static void checkPrivateConfigs();
};
