/*
 * Reads the nested config of a rule set and joins its parts into display text. Template name and
 * costs come from RuleTemplateManager's club channel and the payment text from ClubFormatter; a
 * template that is not found leaves the name empty.
 */
#include "club/model/ClubCustomConfig.h"

#include "club/config/ClubConsts.h"
#include "club/model/ClubFormatter.h"
#include "common/model/RuleTemplateManager.h"
#include "record/Record.h"

namespace {

constexpr int kMonthCardPayment = 40;

// A score rate as it is written: whole rates without a point, others as short as they read.
std::string rateText(const Json& value) {
    if (const auto whole = Record::toText(value)) return *whole;
    // Goes through JSON number output, so 0.5 reads "0.5"; a value that is not a number gives an
    // empty text.
    return value.is_number() ? Json(value.get<double>()).dump() : std::string();
}

}  // namespace

std::string ClubCustomConfig::getSummaryWithNameAndPayment(const Json& customConfig) {
    const Json& config = Record::object(customConfig, "config");
    const std::string templateId = Record::id(config, "templateId");
    const auto ruleTemplate = RuleTemplateManager::get(templateId, RuleTemplateManager::CHANNEL::CLUB);
    const std::string name = ruleTemplate ? Record::text(*ruleTemplate, "name") : "";
    const Json& paymentType = Record::field(config, "paymentType");
    const std::string payment = ClubFormatter::getPaymentString(paymentType).value_or("");
    // Returns before the cost lookup, so this payment type never shows an amount.
    if (Record::toInt(paymentType) == kMonthCardPayment) return "(" + name + " " + payment + ")";
    const Json costs = RuleTemplateManager::getCosts(templateId, Record::field(config, "totalRound"),
                                                     Record::field(config, "maxPlayers"), paymentType,
                                                     RuleTemplateManager::CHANNEL::CLUB);
    if (!costs.is_array() || costs.empty()) return "(" + name + ")";
    // The extra cost is added to the first cost only: an amount of 2 with an extra of 1 shows 3,
    // followed by that cost's name.
    const int64_t amount = Record::int64(costs[0], "amount") + Record::int64(config, "extraCostAmount");
    return "(" + name + "  " + payment + "  " + std::to_string(amount) + Record::text(costs[0], "name") + ")";
}

std::string ClubCustomConfig::getSummaryWithBasic(const Json& customConfig) {
    const Json& config = Record::object(customConfig, "config");
    const std::string head = std::to_string(Record::int64(config, "maxPlayers")) + "人/" +
                             std::to_string(Record::int64(config, "totalRound")) + "局/";
    const std::string rate = "得分倍率" + rateText(Record::field(config, "baseScore")) + "倍";
    const std::optional<int64_t> makeTime = Record::toInt64(Record::field(config, "makeTime"));
    // Tested before the ranges below, where this marker would be written out as a number of
    // minutes. An absent time equals no value and falls through to the last return, as 0 does,
    // leaving the time part out.
    if (makeTime == clubConsts::CLUB_INT_MAX) return head + "出牌不限时/" + rate;
    if (makeTime && *makeTime != 0 && *makeTime < 60)
        return head + "出牌时限" + std::to_string(*makeTime) + "秒/" + rate;
    // Integer division gives whole minutes, so 120 shows as 2.
    if (makeTime && *makeTime >= 60) return head + "出牌时限" + std::to_string(*makeTime / 60) + "分钟/" + rate;
    return head + rate;
}
