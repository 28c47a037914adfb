#include "common/model/RuleTemplateManager.h"

#include <map>
#include <utility>

#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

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

// The fetches under way on one director: the callbacks of each request, by request id. The
// reply handlers are registered with that director's message center on the first fetch.
struct TemplateFetches {
    struct Pending {
        int channel;
        std::string clubId;
        std::string templateId;
        RuleTemplateManager::Callback callback;
    };
    static constexpr const char* GROUP = "RuleTemplateManager";

    explicit TemplateFetches(eng::Director&) {
        MessageCenter& center = MessageCenter::getInstance();
        for (const CallDescriptor* d : {&GrpcDefines::room_getConfigTemplates, &GrpcDefines::club_getConfigTemplates}) {
            center.registerHandler(GROUP, d, [](int, const Json& reply, const Json&, const std::string& requestId) {
                if (auto* fetches = eng::Director::getInstance()->findService<TemplateFetches>())
                    fetches->answer(reply, requestId);
            });
        }
    }

    void answer(const Json& reply, const std::string& requestId) {
        auto it = pending.find(requestId);
        if (it == pending.end()) return;
        Pending request = std::move(it->second);
        pending.erase(it);
        const Json templates = reply.is_object() ? reply.value("templates", Json::array()) : Json::array();
        if (templates.is_array()) {
            for (const Json& t : templates) RuleTemplateManager::set(t, request.channel, request.clubId);
        }
        request.callback(find(request.channel, request.clubId, request.templateId));
    }

    std::map<std::string, Pending> pending;
};

void fetch(int channel, const std::string& clubId, const std::string& templateId, RuleTemplateManager::Callback cb) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    TemplateFetches& fetches = director->service<TemplateFetches>();
    std::optional<int64_t> id;
    if (channel == RuleTemplateManager::CHANNEL::CLUB) {
        id = MessageCenter::getInstance().sendMsg(&GrpcDefines::club_getConfigTemplates,
                                                  {{"clubId", clubId}, {"templateIds", Json::array({templateId})}});
    } else {
        id = MessageCenter::getInstance().sendMsg(&GrpcDefines::room_getConfigTemplates,
                                                  {{"templateIds", Json::array({templateId})}});
    }
    if (!id) {
        // Not sent (the stream is down): the caller goes on without the template.
        director->nextTick([cb = std::move(cb)] { cb(std::nullopt); });
        return;
    }
    fetches.pending[std::to_string(*id)] = {channel, clubId, templateId, std::move(cb)};
}

}  // namespace

void RuleTemplateManager::get(const std::string& templateId, Callback callback, std::optional<int> channel,
                              const std::string& clubId) {
    if (!callback) return;
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    if (auto cached = get(templateId, channel, clubId)) {
        director->nextTick([callback = std::move(callback), t = std::move(*cached)] { callback(t); });
        return;
    }
    if (templateId.empty()) {
        director->nextTick([callback = std::move(callback)] { callback(std::nullopt); });
        return;
    }
    const int fetchChannel = channel.value_or(clubId.empty() ? CHANNEL::PRIVATE : CHANNEL::CLUB);
    fetch(fetchChannel, clubId, templateId, std::move(callback));
}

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
