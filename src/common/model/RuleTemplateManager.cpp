#include "common/model/RuleTemplateManager.h"

#include <map>

namespace {

struct CacheKey {
    int channel;
    std::string clubId;
    std::string templateId;
    auto operator<=>(const CacheKey&) const = default;
};

std::map<CacheKey, Json>& cache() {
    static std::map<CacheKey, Json> templates;
    return templates;
}

std::string idText(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_null()) return "";
    return id.dump();
}

// Club templates are kept per club; the other channels share one cache each.
CacheKey keyOf(int channel, const std::string& clubId, const std::string& templateId) {
    return {channel, channel == RuleTemplateManager::CHANNEL::CLUB ? clubId : "", templateId};
}

std::optional<Json> find(int channel, const std::string& clubId, const std::string& templateId) {
    auto it = cache().find(keyOf(channel, clubId, templateId));
    if (it == cache().end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::optional<Json> RuleTemplateManager::get(const std::string& templateId, std::optional<int> channel,
                                             const std::string& clubId) {
    if (templateId.empty()) return std::nullopt;
    if (channel) return find(*channel, clubId, templateId);
    if (auto club = find(CHANNEL::CLUB, clubId, templateId)) return club;
    return find(CHANNEL::PRIVATE, clubId, templateId);
}

void RuleTemplateManager::set(const Json& ruleTemplate, int channel, const std::string& clubId,
                              const std::string& templateId) {
    std::string id = templateId;
    if (id.empty() && ruleTemplate.is_object()) id = idText(ruleTemplate.value("_id", Json()));
    if (id.empty()) return;
    cache()[keyOf(channel, clubId, id)] = ruleTemplate;
}

void RuleTemplateManager::clear() {
    cache().clear();
}

Json RuleTemplateManager::getRuleDetails(const Json&, const std::string&, int, const std::string&) {
    return Json::array();
}
