/*
 * Runs a choice in three steps: a tab picks an entry of the `tabs` argument, a sub-tab picks one
 * of that entry's `rules` templates, and a rule list is built for that template. Tab and sub-tab
 * numbers count from 1, the JSON arrays behind them from 0. A tap changes `tab_`, `subTabs_` or
 * `state_`, and the nodes are then redrawn from those members. Selecting a tab runs on into
 * selecting its sub-tab, which replaces the list and reloads the name and desk values. Confirming
 * joins the list's two forms and `state_` into one record for the controller.
 */
#include "club/views/panels/setRules/ClubSetRulesPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubResConfig.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/views/ClubViewKit.h"
#include "club/views/rule/ClubRuleItemList.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubSetRulesPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.shadowClose = false;
    return o;
}

// Serves both the tab row and the sub-tab column. The parent owns the button, so the returned
// reference is good only until the parent's children are next cleared.
eng::Button& tabButton(eng::Node& parent, const std::string& caption, bool on, float x, float y) {
    eng::Director& d = *eng::Director::getInstance();
    auto button = std::make_unique<eng::Button>(d, on ? "club/set_rules/tab_on.png" : "club/set_rules/tab_off.png");
    button->setPosition(x, y);
    auto label = eng::Label::createWithTTF(d, caption, clubRes::CLUB_TTF_FONT, 26);
    label->setPosition(100, 32);
    label->setTextColor(on ? eng::Color4B{255, 255, 255, 255} : eng::Color4B{240, 220, 200, 255});
    eng::Button& placed = parent.addChild(std::move(button));
    placed.addChild(std::move(label));
    return placed;
}

}  // namespace

ClubSetRulesPanel::ClubSetRulesPanel(Json args) : BasePanel("ClubSetRulesPanel", options()), args_(std::move(args)) {
    isShadowClose = false;
    if (!args_.is_object()) args_ = Json::object();
    // `tabs()` indexes this key on a const object, which must not be done for a missing key, so it
    // has to exist as an array from here on. The object check comes first because `value` throws
    // on anything else.
    if (!args_.value("tabs", Json()).is_array()) args_["tabs"] = Json::array();
    const Json edited = args_.value("customConfig", Json());
    state_ = edited.is_object() ? edited : Json::object();
    // `tapAuto`, `tapAdd` and `showState` read these two back with typed calls that throw on a
    // value of another type, so they are converted before any of those can run.
    if (args_.value("automatic", false)) {
        // Read as the record reader reads them: a count given as text counts, anything else
        // than a flag or a count gives off and 0.
        state_["autoCreate"] = Record::boolean(state_, "autoCreate");
        state_["deskCount"] = Record::int64(state_, "deskCount");
    }
    // One sub-tab number per tab, so coming back to a tab shows the template last picked under it.
    subTabs_.assign(tabs().size(), 1);
}

void ClubSetRulesPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<ClubSetRulesPanel>(args); });
}

// The text is sanitized before it is cut, and the limit counts characters, not bytes: 20 Chinese
// characters of three bytes each are kept whole.
std::string ClubSetRulesPanel::clipName(const std::string& name) {
    return eng::utf8::prefix(eng::utf8::sanitize(name), MAX_NAME_CHARS);
}

void ClubSetRulesPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    tabRow_ = root->getChildByName("tabs");
    subTabColumn_ = root->getChildByName("subTabs");
    listHolder_ = root->getChildByName("ruleList");
    if (eng::Node* cancel = root->getChildByName("btnCancel")) NodeEx::addNodeClick(*cancel, [this] { destroy(); });
    if (eng::Node* ok = root->getChildByName("btnConfirm")) {
        // An empty or absent `confirmText` gives the caption used for creating.
        if (auto* caption = dynamic_cast<eng::Label*>(ok->getChildByName("txt"))) {
            const std::string confirmText = Record::text(args_, "confirmText");
            caption->setString(confirmText.empty() ? "创  建" : confirmText);
        }
        NodeEx::addNodeClick(*ok, [this] { confirm(); });
    }
    // The `automatic` flag swaps two groups of nodes: when it is on, the help button and rule
    // detail are hidden and the desk controls shown. The name controls follow `customName`
    // independently.
    const bool ruleSet = args_.value("automatic", false);
    for (const char* name : {"btnQ", "ruleDetail"}) {
        if (eng::Node* n = root->getChildByName(name)) n->setVisible(!ruleSet);
    }
    if (eng::Node* q = root->getChildByName("btnQ")) {
        NodeEx::addNodeClick(*q, [this] {
            // Looked up at the tap, not at load, so the page opened belongs to the template
            // selected at that moment.
            const Json t = selectedTemplate();
            if (t.is_object()) clubOpenURL(Record::text(t, "faq"));
        });
    }
    const bool named = args_.value("customName", false);
    for (const char* name : {"editBoxName", "btnCustomName"}) {
        if (eng::Node* n = root->getChildByName(name)) n->setVisible(named);
    }
    for (const char* name : {"btnAuto", "autoText", "btnMinus", "btnAdd", "count"}) {
        if (eng::Node* n = root->getChildByName(name)) n->setVisible(ruleSet);
    }
    if (eng::Node* n = root->getChildByName("btnAuto")) NodeEx::addNodeClick(*n, [this] { tapAuto(); });
    if (eng::Node* n = root->getChildByName("btnMinus")) NodeEx::addNodeClick(*n, [this] { tapMinus(); });
    if (eng::Node* n = root->getChildByName("btnAdd")) NodeEx::addNodeClick(*n, [this] { tapAdd(); });
    // Has to run before the tabs are drawn: it only sets `tab_` and `subTabs_`, and `selectTab`
    // then shows what they say.
    preselect();
    buildTabs();
    selectTab(tab_);
    showState();
}

// Takes the first template whose `type` equals the wanted id. A match on the second rule of the
// third tab sets `tab_` to 3 and `subTabs_[2]` to 2. Without a match the first tab and its first
// sub-tab stay selected.
void ClubSetRulesPanel::preselect() {
    const std::string wanted = Record::id(args_, "templateId");
    if (wanted.empty()) return;
    for (std::size_t t = 0; t < tabs().size(); ++t) {
        const Json rules = tabs()[t].value("rules", Json::array());
        for (std::size_t r = 0; r < rules.size(); ++r) {
            if (Record::id(rules[r], "type") != wanted) continue;
            tab_ = static_cast<int>(t) + 1;
            subTabs_[t] = static_cast<int>(r) + 1;
            return;
        }
    }
}

void ClubSetRulesPanel::buildTabs() {
    if (!tabRow_) return;
    tabRow_->removeAllChildren();
    for (std::size_t i = 0; i < tabs().size(); ++i) {
        const bool on = static_cast<int>(i) + 1 == tab_;
        eng::Button& b = tabButton(*tabRow_, Record::text(tabs()[i], "name"), on, i * 210.f, 0);
        // Siblings are drawn in z-order, so the selected tab lies over its neighbours wherever
        // they overlap.
        b.setLocalZOrder(on ? 2 : -1);
        NodeEx::addNodeClick(b, [this, i] { selectTab(static_cast<int>(i) + 1); });
    }
}

// A number out of range falls back to 1. With no tabs at all `tab_` is still 1, so code that
// indexes by it must check it against the array size again.
void ClubSetRulesPanel::selectTab(int tab) {
    tab_ = tab >= 1 && tab <= static_cast<int>(tabs().size()) ? tab : 1;
    buildTabs();
    buildSubTabs();
    selectSubTab(selectedSubTab());
}

int ClubSetRulesPanel::selectedSubTab() const {
    return tab_ >= 1 && tab_ <= static_cast<int>(subTabs_.size()) ? subTabs_[tab_ - 1] : 1;
}

std::vector<std::string> ClubSetRulesPanel::subTabTitles() const {
    std::vector<std::string> out;
    if (tab_ < 1 || tab_ > static_cast<int>(tabs().size())) return out;
    for (const Json& r : tabs()[tab_ - 1].value("rules", Json::array())) out.push_back(Record::text(r, "name"));
    return out;
}

void ClubSetRulesPanel::buildSubTabs() {
    if (!subTabColumn_) return;
    subTabColumn_->removeAllChildren();
    const std::vector<std::string> titles = subTabTitles();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        eng::Button& b =
            tabButton(*subTabColumn_, titles[i], static_cast<int>(i) + 1 == selectedSubTab(), 0, -80.f * i);
        NodeEx::addNodeClick(b, [this, i] { selectSubTab(static_cast<int>(i) + 1); });
    }
}

// Gives null when there is no such tab and also when the tab has no rules: the sub-tab is then 1
// and the rule count 0. Callers test for an object before using it.
Json ClubSetRulesPanel::selectedTemplate() const {
    if (tab_ < 1 || tab_ > static_cast<int>(tabs().size())) return nullptr;
    const Json rules = tabs()[tab_ - 1].value("rules", Json::array());
    const int sub = selectedSubTab();
    return sub >= 1 && sub <= static_cast<int>(rules.size()) ? rules[sub - 1] : Json();
}

void ClubSetRulesPanel::selectSubTab(int subTab) {
    if (tab_ < 1 || tab_ > static_cast<int>(subTabs_.size())) return;
    const int count = static_cast<int>(tabs()[tab_ - 1].value("rules", Json::array()).size());
    // Out of range goes to the first template, not the nearest: with 3 rules, asking for 4 selects
    // 1.
    subTabs_[tab_ - 1] = subTab >= 1 && subTab <= count ? subTab : 1;
    buildSubTabs();
    if (list_ && listHolder_) listHolder_->removeChild(*list_);
    // Cleared before the early return below, so that `buildResult` finds no list when the tab has
    // no template, instead of a pointer to the removed one.
    list_ = nullptr;
    const Json t = selectedTemplate();
    if (!t.is_object() || !listHolder_) return;
    const std::string id = Record::id(t, "type");
    const Json saved = args_.value("userRules", Json::object()).value(id, Json());
    list_ = &listHolder_->addChild(std::make_unique<ClubRuleItemList>(t, eng::Size(1018, 530), saved));
    // The edited configuration supplies the name and desk values only under the template it was
    // made with. Any other template starts with its own name, automatic creation off and 0 desks.
    // Both are read afresh on each selection, so values entered before a switch are replaced.
    const Json edited = args_.value("customConfig", Json());
    const bool same = edited.is_object() && edited.value("config", Json::object()).is_object() &&
                      Record::id(Record::object(edited, "config"), "templateId") == id;
    if (args_.value("customName", false))
        setCustomName(same ? Record::text(edited, "customConfigName") : Record::text(t, "name"));
    if (args_.value("automatic", false)) {
        state_["autoCreate"] = same && Record::boolean(edited, "autoCreate");
        state_["deskCount"] = same ? Record::int64(edited, "deskCount") : 0;
    }
    showState();
}

// The clipped text goes to `state_` even when there is no layout, and the edit box shows exactly
// what was kept.
void ClubSetRulesPanel::setCustomName(const std::string& name) {
    state_["customConfigName"] = clipName(name);
    if (eng::Node* root = layout()) {
        if (auto* box = dynamic_cast<eng::EditBox*>(root->getChildByName("editBoxName"))) {
            box->setText(state_["customConfigName"].get<std::string>());
        }
    }
}

void ClubSetRulesPanel::tapAuto() {
    state_["autoCreate"] = !state_.value("autoCreate", false);
    showState();
}

void ClubSetRulesPanel::tapMinus() {
    state_["deskCount"] = std::max<int64_t>(0, state_.value("deskCount", Json(0)).get<int64_t>() - 1);
    showState();
}

// The count is capped at `autoCreateMaxNum`: with 10, a tap at 9 gives 10 and a tap at 10 leaves
// it there. A count already above the cap drops to it, 8 becoming 5 under a cap of 5. A cap that
// is missing or not an integer counts as 0.
void ClubSetRulesPanel::tapAdd() {
    const Json most = args_.value("autoCreateMaxNum", Json(0));
    const int64_t max = most.is_number_integer() ? most.get<int64_t>() : 0;
    state_["deskCount"] = std::min<int64_t>(max, state_.value("deskCount", Json(0)).get<int64_t>() + 1);
    showState();
}

// Draws the count and the toggle from `state_` alone, so code that changes either value calls this
// afterwards. Without the `automatic` flag it does nothing.
void ClubSetRulesPanel::showState() {
    eng::Node* root = layout();
    if (!root || !args_.value("automatic", false)) return;
    if (auto* count = dynamic_cast<eng::Label*>(root->getChildByName("count")))
        count->setString(std::to_string(state_.value("deskCount", Json(0)).get<int64_t>()));
    if (auto* toggle = dynamic_cast<eng::Button*>(root->getChildByName("btnAuto")))
        toggle->loadTextureNormal(*eng::Director::getInstance(),
                                  state_.value("autoCreate", false) ? "club/common/A/16.png" : "club/common/A/15.png");
}

// Null without a template or a list. The template id is written into both forms after the list has
// produced them, so it replaces any `templateId` they already hold.
Json ClubSetRulesPanel::buildResult() {
    const Json t = selectedTemplate();
    if (!t.is_object() || !list_) return nullptr;
    const Json id = t.value("type", Json());
    Json result{{"game", t.value("game", Json())}, {"name", t.value("name", Json())}, {"templateId", id}};
    result["server"] = list_->getUserRuleConfigToServer();
    result["server"]["templateId"] = id;
    result["client"] = list_->getUserRuleConfigToClient();
    result["client"]["templateId"] = id;
    if (args_.value("customName", false)) {
        // This class puts no listener on the edit box, so typed text enters `state_` here, clipped
        // like a name set from code. Without the box, the name last set is used.
        if (eng::Node* root = layout()) {
            if (auto* box = dynamic_cast<eng::EditBox*>(root->getChildByName("editBoxName")))
                state_["customConfigName"] = clipName(box->getText());
        }
        result["customConfigName"] = state_.value("customConfigName", Json(""));
    }
    if (args_.value("automatic", false)) {
        result["autoCreate"] = state_.value("autoCreate", Json(false));
        result["deskCount"] = state_.value("deskCount", Json(0));
    }
    return result;
}

// A null result makes the tap do nothing. The opening arguments go along because they carry the
// mode and the ids the result itself lacks. The panel is not closed here.
void ClubSetRulesPanel::confirm() {
    const Json result = buildResult();
    if (result.is_null()) return;
    ClubSetRulesPanelController::getInstance().confirm(args_, result);
}
