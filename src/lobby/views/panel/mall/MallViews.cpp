/*
 * Gathers the layout steps that goods views share: preparing a list and adding sized rows, placing
 * the currency bar, choosing between the one-price and two-price nodes, and timing a refresh.
 * Price drawing itself is passed on to MallUIHelper. Nothing is kept between calls; the callers
 * supply nodes, goods and styles.
 */
#include "lobby/views/panel/mall/MallViews.h"

#include <memory>
#include <string>
#include <vector>

#include "common/controller/ItemController.h"
#include "core/ext/NodeEx.h"
#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallCurrencyFrame.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "platform/PlatformManager.h"

namespace MallViews {

namespace {

constexpr float kBarWidth = 900;
constexpr float kBarHeight = 76;

std::string firstPart(const char* path) {
    const std::string p = path;
    // "one/price" gives "one"; a path without a slash comes back whole, since substr stops at the
    // end of the string.
    return p.substr(0, p.find('/'));
}

}  // namespace

void resetGrid(eng::ListView& list, int rows, float leftPadding) {
    list.removeAllItems();
    list.setDirection(eng::ScrollView::Direction::VERTICAL);
    list.setLayoutType(eng::Layout::Type::GRID);
    list.setRowCount(rows);
    list.setLeftPadding(leftPadding);
}

eng::Node& addItem(eng::ListView& list, std::unique_ptr<eng::Node> row, int arrangement, eng::Size size) {
    // Extended and sized while still owned here, because the list takes the row over in the last
    // step.
    ListItemExtend::extend(*row, arrangement);
    // A row's own frame, not the box of whatever its layout draws, is its place in the list.
    row->setContentSize(size);
    return list.pushBackCustomItem(std::move(row));
}

void addCurrencyBar(eng::Node* root, bool showAdd) {
    eng::Node* frame = root ? root->getChildByPath("top/frame") : nullptr;
    if (!frame) return;
    using I = ItemController;
    std::vector<int> ids = {I::VB_ID, I::FUKA_ID, I::COINGOLD_ID};
    if (PlatformManager::getInstance().isIOSReview()) ids = {I::VB_ID, I::COINGOLD_ID};
    frame->addChild(std::make_unique<MallCurrencyFrame>(eng::Size{kBarWidth, kBarHeight}, std::move(ids), showAdd), 0,
                    "currency");
}

void showPrices(eng::Node* root, const MallData& goods, bool sellable, const PricePaths& paths, int oneStyle,
                int twoStyle, int count) {
    if (!root) return;
    const std::vector<MallItemData>& costs = goods.getCostItems();
    // Both nodes are set on each call, so goods that go from one cost to two don't leave the old
    // price showing. No costs, or three, hide both.
    BagViewUtils::show(root, firstPart(paths.one), sellable && costs.size() == 1);
    BagViewUtils::show(root, firstPart(paths.first), sellable && costs.size() == 2);
    // The prices stay undrawn while hidden; the next call with sellable true draws them.
    if (!sellable) return;
    // A money order buys one piece (it carries no count), so money is priced for one.
    auto draw = [count](eng::Node* node, const MallItemData& cost, int style) {
        MallUIHelper::processPrice(node, &cost, style, cost.getItemId() == MallData::kRmbId ? 1 : count);
    };
    if (costs.size() == 1) {
        draw(root->getChildByPath(paths.one), costs[0], oneStyle);
    } else if (costs.size() == 2) {
        draw(root->getChildByPath(paths.first), costs[0], twoStyle);
        draw(root->getChildByPath(paths.second), costs[1], twoStyle);
    }
}

void refreshAtActivityEnd(eng::Node& node, const MallData& goods, std::function<void()> refresh) {
    // Without a running activity, or with no time left, nothing is scheduled, so a refresh that
    // calls this again doesn't loop without delay.
    if (!goods.isInActivity() || goods.getActLeftTime() <= 0) return;
    NodeEx::performWithDelay(node, std::move(refresh), static_cast<float>(goods.getActLeftTime()));
}

}  // namespace MallViews
