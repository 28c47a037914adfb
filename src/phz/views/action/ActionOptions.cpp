/*
 * Shows the offered decisions as buttons and turns a tap into a request. showNotifySelect stores
 * the push's actMap and sets the buttons from it; each tap handler looks its record up there again
 * and hands it to PHZGameController, then hides the bar. Chi takes a detour: it opens the
 * EatCardLv1 panel, whose answer comes back through onEatChosen with a copy of the record.
 * Callbacks that may run later hold a NodeRef and do nothing once the bar is gone.
 */
#include "phz/views/action/ActionOptions.h"

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/panel/func/game/EatCardLv1.h"
#include "phz/views/util/ViewPictures.h"

namespace phz {

namespace {

namespace D = enums::DECISION_TYPE;
// Toast for a Chi or Peng record that names no card; the bar then stays open.
constexpr const char* BAD_DATA = "数据异常";

// Looked up on each tap instead of being kept, and null while the namespace or its round
// controller does not exist; callers then send nothing.
PHZGameController* game() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->gameplayCtl.get() : nullptr;
}

// The first entry of a list field of the record, when it has one.
std::optional<int> first(const Json& record, const char* field) {
    // Missing field, non-array, empty array and non-integer first element all give nullopt: [7, 8]
    // gives 7, while [] and ["7"] give nothing.
    const auto it = record.find(field);
    if (it == record.end() || !it->is_array() || it->empty() || !(*it)[0].is_number_integer()) return std::nullopt;
    return (*it)[0].get<int>();
}

}  // namespace

ActionOptions::ActionOptions() : BaseNode("ActionOptions", LAYOUT_PATH) {
    setName("ActionOptions");
}

void ActionOptions::onLoad() {
    // Without this node root_ stays null, button() finds nothing, and the calls that set or test
    // buttons have no effect.
    root_ = layout() ? layout()->getChildByPath("OptionsLayout/animaitonRoot") : nullptr;
    const std::pair<const char*, void (ActionOptions::*)()> taps[] = {{"BtnHu", &ActionOptions::onHu},
                                                                      {"BtnChi", &ActionOptions::onChi},
                                                                      {"BtnPeng", &ActionOptions::onPeng},
                                                                      {"BtnGuo", &ActionOptions::onGuo}};
    const eng::NodeRef self = getRef();
    for (const auto& [name, fn] : taps) {
        eng::Node* b = button(name);
        if (!b) continue;
        // The init-capture copies the member pointer, so the handler does not depend on the loop's
        // local table.
        NodeEx::addNodeClick(*b, [self, fn = fn] {
            if (auto* view = static_cast<ActionOptions*>(self.get())) (view->*fn)();
        });
    }
    hideNotifySelect();
    // The bar first shows in the frame of a push, which its pictures would otherwise slow.
    ViewPictures::prepareOnNextFrame(*this);
}

eng::Node* ActionOptions::button(const char* name) const {
    return root_ ? root_->getChildByName(name) : nullptr;
}

// A button without a "grey" child counts as enabled when visible. The handlers test this
// themselves, so a direct call to onHu() obeys the same rule as a tap.
bool ActionOptions::isEnabled(const char* name) const {
    const eng::Node* b = button(name);
    const eng::Node* grey = b ? b->getChildByName("grey") : nullptr;
    return b && b->isVisible() && (!grey || !grey->isVisible());
}

void ActionOptions::setGrey(const char* name, bool on) {
    eng::Node* b = button(name);
    if (eng::Node* grey = b ? b->getChildByName("grey") : nullptr) grey->setVisible(on);
}

// The map's keys are the decision types written as decimal strings. The pointer leads into actMap_
// and is valid only until the next showNotifySelect replaces the map.
const Json* ActionOptions::offer(int type) const {
    const auto it = actMap_.find(std::to_string(type));
    return it == actMap_.end() ? nullptr : &*it;
}

void ActionOptions::showNotifySelect(const Json& data) {
    // data.end() stands for "not found" also when data is no object, so the next line needs a
    // single comparison. A push without a usable actMap clears the old offers instead of leaving
    // them to be tapped.
    const auto map = data.is_object() ? data.find("actMap") : data.end();
    actMap_ = map != data.end() && map->is_object() ? *map : Json::object();
    setVisible(true);
    const bool hu = offer(D::HU) != nullptr;
    if (eng::Node* b = button("BtnHu")) {
        // Hu is hidden when not offered, whereas the other three stay in place and turn grey.
        b->setVisible(hu);
        if (hu) startRing();
    }
    setGrey("BtnPeng", !offer(D::BUMP));
    setGrey("BtnChi", !offer(D::EAT));
    setGrey("BtnGuo", !offer(D::DISCARD));
}

void ActionOptions::startRing() {
    eng::Node* ring = button("BtnHu") ? button("BtnHu")->getChildByPath("show/huCircle") : nullptr;
    if (!ring) return;
    // A second push may arrive while the ring still pulses; without this the two loops would run
    // on the same node.
    ring->stopAllActions();
    // The two zero-length steps put the ring back to full opacity and scale 1; then it fades out
    // while growing to 1.2 within 0.8 seconds, and the loop starts again.
    auto pulse = eng::Sequence::create(std::make_unique<eng::FadeTo>(0.f, uint8_t{255}),
                                       std::make_unique<eng::ScaleTo>(0.f, 1.f),
                                       eng::Spawn::create(std::make_unique<eng::FadeOut>(kRingTime),
                                                          std::make_unique<eng::ScaleTo>(kRingTime, kRingScale)));
    ring->runAction(std::make_unique<eng::RepeatForever>(std::move(pulse)));
}

void ActionOptions::hideNotifySelect() {
    setVisible(false);
    // Closing goes by the class name, while onChi opens the panel by its module path. An open
    // chooser must go with the bar, since its offer is over.
    PanelManager::getInstance().closePanel(EAT_PANEL_CLS);
}

void ActionOptions::onHu() {
    const Json* dec = isEnabled("BtnHu") ? offer(D::HU) : nullptr;
    if (!dec) return;
    // An empty card list is only logged: requireHu takes the whole record, so the request still
    // goes out.
    if (!first(*dec, "cards")) printError("[ActionOptions] 'dec.cards' is empty table! check it please!");
    if (PHZGameController* g = game()) g->requireHu(*dec);
    setVisible(false);
}

void ActionOptions::onChi() {
    const Json* dec = isEnabled("BtnChi") ? offer(D::EAT) : nullptr;
    if (!dec) return;
    const std::optional<int> card = first(*dec, "keyCards");
    if (!card) {
        DisplayUtils::showToast(BAD_DATA);
        return;
    }
    PHZGameController* g = game();
    if (!g) return;
    // No result becomes an empty list, and the chooser opens all the same.
    std::vector<EatOption> options = g->calculatingEatCard(*card).value_or(std::vector<EatOption>{});
    // Copied because the player answers later, when a new push may already have replaced actMap_
    // and with it the record dec points to.
    const Json decision = *dec;
    const eng::NodeRef self = getRef();
    setVisible(false);
    PanelManager::getInstance().createPanel(
        EAT_PANEL, [self, options = std::move(options), card = *card, decision](BasePanel& panel) mutable {
            auto* chooser = dynamic_cast<EatCardLv1*>(&panel);
            if (!chooser) return;
            chooser->setName(EAT_PANEL);
            chooser->init(std::move(options), card, [self, decision](int event, const std::vector<int>& cards) {
                if (auto* view = static_cast<ActionOptions*>(self.get())) view->onEatChosen(event, cards, decision);
            });
        });
}

void ActionOptions::onEatChosen(int event, const std::vector<int>& cards, const Json& decision) {
    // Closing without a choice brings the bar back with its offers and grey states as they were,
    // as onChi only hid it.
    if (event == EatCardLv1::CLOSE) {
        setVisible(true);
        return;
    }
    if (event == EatCardLv1::SELECT) {
        if (PHZGameController* g = game()) g->requireEatCard(cards, decision);
    }
}

void ActionOptions::onPeng() {
    const Json* dec = isEnabled("BtnPeng") ? offer(D::BUMP) : nullptr;
    if (!dec) return;
    const std::optional<int> card = first(*dec, "cards");
    if (!card) {
        DisplayUtils::showToast(BAD_DATA);
        return;
    }
    // The result is dropped on purpose: the bar hides whatever checkPeng returns.
    if (PHZGameController* g = game()) (void)g->checkPeng(*card, *dec);
    setVisible(false);
}

void ActionOptions::onGuo() {
    const Json* dec = isEnabled("BtnGuo") ? offer(D::DISCARD) : nullptr;
    if (!dec) return;
    if (PHZGameController* g = game()) g->requireGiveUp(*dec);
    setVisible(false);
}

}  // namespace phz
