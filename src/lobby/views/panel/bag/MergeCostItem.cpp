/*
 * Draws a merge recipe entry as a tile with icon, name and amount. The constructor fills in the
 * icon and the name once and draws the amount for one merge; later calls of updateItemNumberLabel
 * replace just the amount. The coloured pieces of that text are kept in runs_ as well as handed to
 * RichText.
 */
#include "lobby/views/panel/bag/MergeCostItem.h"

#include <cmath>

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/component/RichText.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

const Json kShort = {{"r", 255}, {"g", 101}, {"b", 41}};
const Json kBrown = {{"r", 152}, {"g", 89}, {"b", 80}};
constexpr int kFontSize = 26;
constexpr float kCharWidth = 14.2857f;

}  // namespace

MergeCostItem::MergeCostItem(const Json& amount, bool showLack)
    : BaseNode("MergeCostItem", LAYOUT_PATH),
      data_(ItemController::getInstance().getItemDataByInfo(amount)),
      showLack_(showLack) {
    setContentSize({WIDTH, HEIGHT});
    BagViewUtils::setIcon(layout(), "icon_bg/icon", data_->getItemId(), 100);
    showName();
    updateItemNumberLabel(1);
}

MergeCostItem::~MergeCostItem() = default;

void MergeCostItem::showName() {
    const std::string name = data_->getItemName();
    if (StringUtil::utf8CharCount(name) <= NAME_LINE) {
        BagViewUtils::setText(layout(), "prop_name", name);
        return;
    }
    // A nine-character name breaks after the seventh; the second line runs from character 8 to 9.
    const size_t count = StringUtil::utf8CharCount(name);
    BagViewUtils::setText(layout(), "prop_name",
                          StringUtil::subUtf8Str(name, NAME_LINE) + "\n" +
                              StringUtil::subUtf8Str(name, static_cast<int>(count), NAME_LINE + 1));
    eng::Node* root = layout();
    // The icon rises by the full 27 points the tile gains and the name by half of that; the tile
    // ends up 277 high.
    for (auto [path, rise] : {std::pair{"prop_name", 13.5f}, std::pair{"icon_bg", 27.f}}) {
        if (eng::Node* node = root->getChildByName(path)) {
            node->setPosition(node->getPosition().x, node->getPosition().y + rise);
        }
    }
    setContentSize({WIDTH, HEIGHT + 27});
}

// An entry of 5 at 3 merges needs 15; with 12 held, "12" is drawn in the short colour and "/15" in
// brown. The held amount is read from the store on each call. runs_ is filled even when the layout
// has no place for the number.
void MergeCostItem::updateItemNumberLabel(int64_t times) {
    const int64_t need = data_->getCount() * times;
    const std::string needText = std::to_string(need);
    std::string shown = needText;
    runs_ = Json::array();
    if (showLack_) {
        const int64_t held = ItemController::getInstance().getItemCount(data_->getItemId());
        const std::string heldText = std::to_string(held);
        shown = heldText + "/" + needText;
        if (held < need) {
            runs_.push_back({{"str", heldText}, {"color", kShort}, {"fontSize", kFontSize}});
            runs_.push_back({{"str", "/" + needText}, {"color", kBrown}, {"fontSize", kFontSize}});
        } else {
            runs_.push_back({{"str", shown}, {"color", kBrown}, {"fontSize", kFontSize}});
        }
    } else {
        runs_.push_back({{"str", needText}, {"color", kBrown}, {"fontSize", kFontSize}});
    }
    eng::Node* holder = layout() ? layout()->getChildByName("prop_number") : nullptr;
    if (!holder) return;
    // Digits and the slash are single bytes, so size() counts characters: "12/15" gives 71.43,
    // rounded to 71.
    const float width = std::round(static_cast<float>(shown.size()) * kCharWidth);
    auto text = std::make_unique<RichText>(*eng::Director::getInstance(), eng::Size{width, 28}, kFontSize);
    text->setStringByTable(runs_);
    text->setAnchorPoint({0, 0});
    // Clears the previous number, which would otherwise stay beside the new one.
    holder->removeAllChildren();
    holder->addChild(std::move(text), 0, "number");
    holder->setContentSize({width, 28});
}
