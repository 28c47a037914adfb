/*
 * Shows a room's name and rule text, both copied out of the args in the constructor, so the panel
 * needs no controller or room afterwards. onLoad sets the title and turns the text into one
 * wrapped label per line, with linesOf doing the splitting.
 */
#include "match/views/panel/rate/RateMatchRulePanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

namespace {

const eng::Color4B kLineColour{120, 72, 30, 255};

}  // namespace

// Both texts come from the nested rateRoomInfo object; an empty one is replaced later, the name in
// onLoad and the detail in linesOf.
RateMatchRulePanel::RateMatchRulePanel(const Json& args)
    : BasePanel("RateMatchRulePanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      name_(Record::text(Record::object(args, "rateRoomInfo"), "name")),
      detail_(Record::text(Record::object(args, "rateRoomInfo"), "matchDetail")) {}

void RateMatchRulePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateMatchRulePanel>(args);
    });
}

std::vector<std::string> RateMatchRulePanel::linesOf(const std::string& detail) {
    std::string text = detail.empty() ? std::string(NO_DETAIL) : detail;
    // Drops the '\r' of each pair and searches on from the same place, where the '\n' now stands.
    // A '\r' without a '\n' after it stays in the text.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last '\n' is a line too, even when empty: "a\r\nb" gives "a" and "b",
    // "a\n" gives "a" and an empty line. The result therefore has at least one entry.
    lines.push_back(text.substr(from));
    return lines;
}

void RateMatchRulePanel::onLoad() {
    eng::Node* root = layout();
    MatchViewKit::setText(root, "title", name_.empty() ? std::string(DEFAULT_TITLE) : name_);
    MatchViewKit::onClick(root, "close", [this] { destroy(); });
    auto* list = dynamic_cast<eng::ListView*>(MatchViewKit::find(root, "list"));
    if (!list) return;
    list->removeAllItems();
    list->setItemsMargin(LINE_GAP);
    list->setPadding(MARGIN, MARGIN, 0, MARGIN);
    // Takes off the left and right padding set above, so a list 600 wide gives lines of 580 and
    // wrapped text stays inside it.
    const float width = list->getContentSize().width - 2 * MARGIN;
    int n = 0;
    for (const std::string& line : linesOf(detail_)) {
        auto label = eng::Label::createWithTTF(*eng::Director::getInstance(), line, "", FONT_SIZE);
        label->setTextColor(kLineColour);
        // Only the width is fixed; height 0 leaves the label free to grow with the number of
        // wrapped rows.
        label->setDimensions(width, 0);
        label->enableWrap(true);
        label->setAnchorPoint({0, 0});
        label->setName("line_" + std::to_string(++n));
        list->pushBackCustomItem(std::move(label));
    }
}
