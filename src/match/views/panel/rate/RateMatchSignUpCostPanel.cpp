/*
 * Runs a notice about a charged fee on a fixed timeline: onLoad writes the text and starts one
 * action sequence that waits, fades, calls the caller back and closes the panel. Nothing else in
 * this code closes it, so the callback and the closing both hang on that sequence.
 */
#include "match/views/panel/rate/RateMatchSignUpCostPanel.h"

#include "core/Global.h"
#include "core/event/EventCallbacks.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/Sequence.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    return MatchViewKit::panelOptions(RateMatchSignUpCostPanel::LAYOUT, PanelManager::PANEL_TYPE_LV_2, true, false);
}

}  // namespace

// Args are Json, so the callback arrives as a token, not as a function; it is kept unread until
// EventCallbacks resolves it at the end.
RateMatchSignUpCostPanel::RateMatchSignUpCostPanel(const Json& args)
    : BasePanel("RateMatchSignUpCostPanel", options()),
      cost_(Record::object(args, "cost")),
      callback_(Record::field(args, "callback")) {
    _hidePanelAni = true;
}

void RateMatchSignUpCostPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateMatchSignUpCostPanel>(args);
    });
}

// Amount and name are joined without a space: amount 500 and name "金币" give "本场报名费消耗500金币".
std::string RateMatchSignUpCostPanel::textFor(const Json& cost) {
    return "本场报名费消耗" + Record::id(cost, "amount") + Record::text(cost, "name");
}

void RateMatchSignUpCostPanel::onLoad() {
    MatchViewKit::setText(layout(), "node/lab", textFor(cost_));
    eng::Node* node = MatchViewKit::find(layout(), "node");
    if (!node) return;
    // The fade changes the opacity of "node" alone; cascading passes it on to the children,
    // without which the text would stay fully visible.
    node->setCascadeOpacityEnabled(true);
    node->runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(SHOW_SECONDS),
                                          std::make_unique<eng::FadeOut>(FADE_SECONDS),
                                          std::make_unique<eng::CallFunc>([this] {
                                              // A local copy, so the call reads no member of the
                                              // panel while the caller's code runs. The callback
                                              // comes 3 + 1 = 4 s after the start and before
                                              // destroy, so the notice still exists during it.
                                              const Json token = callback_;
                                              tryCall([&token] { EventCallbacks::getInstance().call(token); });
                                              destroy();
                                          })));
}
