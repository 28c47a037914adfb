/*
 * Finds a floor's rule set by id and follows its `config.templateId` to the cached template,
 * stopping with an empty result at the first missing link.
 */
#include "club/model/ClubPlayWay.h"

#include "common/model/RuleTemplateManager.h"
#include "record/Record.h"

const Json* ClubPlayWay::findCustomConfig(const Json& playWay, const Json& configId) {
    const std::optional<std::string> wanted = Record::toId(configId);
    // Without this return, an unusable id would equal the empty result of a rule set that has no
    // id.
    if (!wanted) return nullptr;
    for (const Json& config : Record::list(playWay, "customConfigs")) {
        if (Record::toId(Record::field(config, "configId")) == wanted) return &config;
    }
    return nullptr;
}

std::optional<Json> ClubPlayWay::findTemplate(const Json& playWay, const Json& configId) {
    const Json* config = findCustomConfig(playWay, configId);
    if (!config) return std::nullopt;
    const std::string templateId = Record::id(Record::object(*config, "config"), "templateId");
    if (templateId.empty()) return std::nullopt;
    return RuleTemplateManager::get(templateId, RuleTemplateManager::CHANNEL::CLUB);
}
