/*
 * Shows a desk's rules as coloured lines in a box that is sized to its text and placed near the
 * desk. onLoad first builds the rows, which fixes the height of the box, and then places it,
 * because the check against the top of the screen needs that height. The desk's position arrives
 * as a world point and is converted into the space of the box's parent.
 */
#include "club/views/panels/ClubLobbyDeskRulePanel.h"

#include <memory>
#include <numeric>
#include <vector>

#include "club/config/ClubResConfig.h"
#include "common/model/RuleTemplateManager.h"
#include "core/component/RichText.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

const Json kTitleColor{{"r", 182}, {"g", 129}, {"b", 85}};
const Json kValueColor{{"r", 185}, {"g", 50}, {"b", 23}};

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubLobbyDeskRulePanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.clearMask = true;
    // The touch that closes the box also reaches the desk beneath it.
    o.swallowClick = false;
    // A touch on the shade closes the box; with the clear mask above, that shade is not seen.
    o.shadowClose = true;
    return o;
}

// A point needs both coordinates; with one missing or not a number there is no point at all, and
// place() then leaves the box where the layout has it.
std::optional<eng::Vec2> pointOf(const Json& offset) {
    const auto x = Record::toNumber(Record::field(offset, "x"));
    const auto y = Record::toNumber(Record::field(offset, "y"));
    if (!x || !y) return std::nullopt;
    return eng::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

std::string textOf(const Json& line, const char* key) {
    return Record::toText(Record::field(line, key)).value_or("");
}

}  // namespace

// Params that are not an object give a null configuration and no point instead of failing on the
// lookup.
ClubLobbyDeskRulePanel::ClubLobbyDeskRulePanel(const Json& params)
    : BasePanel("ClubLobbyDeskRulePanel", options()),
      config_(params.is_object() ? params.value("config", Json()) : Json()),
      offset_(params.is_object() ? pointOf(params.value("offsetNode", Json())) : std::nullopt) {}

void ClubLobbyDeskRulePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<ClubLobbyDeskRulePanel>(args); });
}

// Takes the desk's origin at the moment of the call; if the desk moves afterwards, the box does
// not follow.
Json ClubLobbyDeskRulePanel::offsetOf(const eng::Node& deskView) {
    const eng::Vec2 world = deskView.convertToWorldSpace({0, 0});
    return Json{{"x", world.x}, {"y", world.y}};
}

eng::ListView* ClubLobbyDeskRulePanel::list() const {
    eng::Node* bg = layout() ? layout()->getChildByName("bg") : nullptr;
    return dynamic_cast<eng::ListView*>(bg ? bg->getChildByName("list") : nullptr);
}

// The gaps lie between rows, so there is one fewer than rows, and none for an empty list. Rows of
// 24 and 48 give 2 * 6 + 4 + 72 = 88; no rows give 12, the two margins alone.
float ClubLobbyDeskRulePanel::heightFor(const std::vector<float>& rowHeights) {
    const float gaps = rowHeights.empty() ? 0 : ROW_GAP * static_cast<float>(rowHeights.size() - 1);
    return 2 * LIST_MARGIN + gaps + std::accumulate(rowHeights.begin(), rowHeights.end(), 0.f);
}

void ClubLobbyDeskRulePanel::onLoad() {
    buildRows();
    place();
}

void ClubLobbyDeskRulePanel::buildRows() {
    eng::ListView* view = list();
    eng::Node* bg = layout() ? layout()->getChildByName("bg") : nullptr;
    if (!view || !bg) return;
    // Paddings and gap must stay the same constants heightFor adds up, or the rows would not fit
    // the box exactly.
    view->setTopPadding(LIST_MARGIN);
    view->setBottomPadding(LIST_MARGIN);
    view->setItemsMargin(ROW_GAP);
    // No template id: the configuration's own `templateId` names it.
    const Json lines = RuleTemplateManager::getRuleDetails(config_, "", RuleTemplateManager::CHANNEL::CLUB);
    std::vector<float> heights;
    eng::Director& director = *eng::Director::getInstance();
    // Anything but an array counts as no rules, which leaves an empty box of the two margins.
    for (const Json& line : lines.is_array() ? lines : Json::array()) {
        // The width is fixed and the height given as 0, since it is known only once the text is
        // set and wrapped; getTextHeight is therefore read after setStringByTable.
        auto text = std::make_unique<RichText>(director, eng::Size{TEXT_WIDTH, 0}, FONT_SIZE, eng::Color3B::white(),
                                               clubRes::CLUB_TTF_FONT);
        text->setStringByTable(Json::array({{{"str", textOf(line, "title") + "："}, {"color", kTitleColor}},
                                            {{"str", textOf(line, "msg")}, {"color", kValueColor}}}));
        const float height = text->getTextHeight();
        text->setContentSize({TEXT_WIDTH, height});
        text->setAnchorPoint({0, 0});
        text->setPosition(TEXT_LEFT, 0);
        // The list sets the position of its items, so the text sits in a plain row node, where its
        // own indent of TEXT_LEFT is kept.
        auto row = std::make_unique<eng::Node>();
        row->setContentSize({TEXT_WIDTH, height});
        row->addChild(std::move(text), 0, "text");
        view->pushBackCustomItem(std::move(row));
        heights.push_back(height);
    }
    const eng::Size size{WIDTH, heightFor(heights)};
    bg->setContentSize(size);
    view->setContentSize(size);
    // Laid out last, when all rows are in and the final size is set.
    view->doLayout();
}

void ClubLobbyDeskRulePanel::place() {
    eng::Node* bg = layout() ? layout()->getChildByName("bg") : nullptr;
    eng::Node* parent = bg ? bg->getParent() : nullptr;
    if (!offset_ || !parent) return;
    eng::Vec2 bottom = parent->convertToNodeSpace(*offset_);
    bottom.y -= DESK_DROP;
    // Never past the screen's top edge: then the box hangs 4 points below it.
    const float screenTop = parent->convertToNodeSpace({0, display().bottom + display().height}).y;
    // The scaled height counts upward from the box's position. With the position at 300, a height
    // of 100 at scale 1 and the screen top at 360, the excess is 40, so the box moves down by 44
    // to 256 and its top lies at 356. A box ending at or below the edge is not moved.
    const float excess = bottom.y + bg->getContentSize().height * bg->getScaleY() - screenTop;
    if (excess > 0) bottom.y -= excess + TOP_CLEARANCE;
    bg->setPosition(bottom);
}
