/*
 * Holds the banner open for SHOW_SECONDS, then calls the caller's callback by its token and
 * destroys the panel.
 */
#include "match/views/panel/rate/RuleMatchStartPanel.h"

#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

RuleMatchStartPanel::RuleMatchStartPanel(const Json& args)
    : BasePanel("RuleMatchStartPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, true)),
      callback_(Record::field(args, "callback")) {}

void RuleMatchStartPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RuleMatchStartPanel>(args);
    });
}

void RuleMatchStartPanel::onLoad() {
    NodeEx::performWithDelay(
        *this,
        [this] {
            // A local copy, so the call does not read the panel's member while the callback runs.
            const Json token = callback_;
            // The callback comes before destroy, so the panel has not yet been closed by this
            // timer when the caller's code runs.
            tryCall([&token] { EventCallbacks::getInstance().call(token); });
            destroy();
        },
        SHOW_SECONDS);
}
