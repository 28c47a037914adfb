/*
 * Builds one row of the fee help from the first cost of a fee record.
 */
#include "match/views/panel/timer/TimerMatchCostHelpItem.h"

#include "match/views/MatchViewKit.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

TimerMatchCostHelpItem::TimerMatchCostHelpItem(const Json& fee)
    : BaseNode("TimerMatchCostHelpItem", MatchViewKit::layoutPath(LAYOUT)) {
    eng::Node* root = layout();
    if (!root) return;
    // The row takes its backdrop's size, so the list can space it by that.
    if (const eng::Node* back = root->getChildByName("back")) setContentSize(back->getContentSize());
    const Json& costs = Record::list(fee, "costs");
    // A fee without costs falls back to an empty object; element 0 is not read from an empty list.
    const Json cost = !costs.empty() ? costs[0] : Json::object();
    const std::string name = Record::text(cost, "name");
    MatchViewKit::setText(root, "title", name);
    MatchViewKit::setText(root, "lab", Record::text(cost, "tips"));
    MatchViewKit::show(root, "shopBtn", name == GOLD_NAME);
    MatchViewKit::onClick(root, "shopBtn", [] {
        MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, LobbyEnums::EnterShopType::GOLD);
    });
}
