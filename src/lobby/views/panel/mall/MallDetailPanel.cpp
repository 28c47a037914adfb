/*
 * Runs the common life of a goods detail panel and leaves the differences to virtual methods.
 * Loading fills the fixed texts, calls buildInfo, fixes which price row is shown, binds the
 * buttons, starts the countdown and finally calls redraw. Later changes come from the update event
 * through onUpdate, or from tick when a discount runs out. The buy count is shared state: the
 * price block multiplies by it and the buy buttons send it.
 */
#include "lobby/views/panel/mall/MallDetailPanel.h"

#include <algorithm>

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr float kTick = 1;
const MallViews::PricePaths kPaths = {"one/btn_buy/price", "two/btn_1/price", "two/btn_2/price"};

}  // namespace

MallDetailPanel::MallDetailPanel(std::string clsName, const Json& args, PanelOptions options, Look look)
    : BasePanel(std::move(clsName), std::move(options)),
      mallId_(Record::id(args, "mallId")),
      serverData_(args),
      look_(look) {}

const MallData* MallDetailPanel::getData() const {
    return MallController::getInstance().getMallData(mallId_);
}

void MallDetailPanel::onLoad() {
    const MallData* goods = getData();
    eng::Node* root = body();
    // Without goods or a body nothing is built, and the later steps can rely on both.
    if (!goods || !root) return;
    BagViewUtils::setText(root, "name", goods->getName());
    MallUIHelper::processMallIcon(root->getChildByName("icon"), goods, eng::Size{look_.icon, look_.icon}, true);
    BagViewUtils::setText(root, "des", goods->getGoodsDesc());
    buildInfo(*goods);
    // Only one or two cost items get a row and buttons; any other number hides both rows.
    const size_t costs = goods->getCostItems().size();
    oneShown_ = costs == 1;
    twoShown_ = costs == 2;
    BagViewUtils::show(root, "one", oneShown_);
    BagViewUtils::show(root, "two", twoShown_);
    bindBuyButtons(*goods);
    startCountdown(*goods);
    EventUtils::registeEventListener(this, LobbyEventConfig::MALL_GOODS_UPDATE + mallId_, [this](Json&) {
        // An event for goods the controller no longer holds is ignored, so onUpdate can count on a
        // record being there.
        if (getData()) onUpdate();
    });
    // A goods already sold out closes its panel here.
    redraw();
}

void MallDetailPanel::onDestroy() {
    EventUtils::removeAllListeners(this);
}

// The cost item of each button is fixed at opening, but the goods' record and the buy count are
// read when it is tapped, so a count changed meanwhile is the one sent.
void MallDetailPanel::bindBuyButtons(const MallData& goods) {
    const std::vector<MallItemData>& costs = goods.getCostItems();
    auto bind = [this](const char* path, int costId) {
        BagViewUtils::onClick(body(), path, [this, costId] {
            const MallData* shown = getData();
            if (shown) MallController::getInstance().sendBuyAlert(shown->serverData(), costId, _buyCount);
        });
    };
    if (costs.size() == 1) bind("one/btn_buy", costs[0].getItemId());
    if (costs.size() == 2) {
        bind("two/btn_1", costs[0].getItemId());
        bind("two/btn_2", costs[1].getItemId());
    }
}

void MallDetailPanel::drawPriceBlock(const MallData& goods, bool setVisibility) {
    eng::Node* root = body();
    MallViews::showPrices(root, goods, true, kPaths, look_.oneStyle, look_.twoStyle, _buyCount);
    // Puts the rows back as opening set them, after showPrices has drawn; this has to follow that
    // call to have the last word.
    if (!setVisibility) {
        BagViewUtils::show(root, "one", oneShown_);
        BagViewUtils::show(root, "two", twoShown_);
    }
    MallUIHelper::processMallLabel(root->getChildByName("label"), &goods, eng::Size{look_.label, look_.label});
    MallUIHelper::processMallCorner(root->getChildByName("right"), &goods, eng::Size{look_.corner, look_.corner});
}

// A hidden line takes no slot, so the shown ones close up. With slots 100, 60 and 20 and the first
// of three lines hidden, the second goes to 100 and the third to 60. Only the height changes. A
// shown line beyond the last slot stays visible where it was, and a name without a node is
// skipped.
void MallDetailPanel::packLines(const std::vector<std::pair<const char*, bool>>& lines,
                                const std::vector<float>& slots) {
    size_t slot = 0;
    for (const auto& [name, shown] : lines) {
        eng::Node* line = body()->getChildByName(name);
        if (!line) continue;
        line->setVisible(shown);
        if (!shown || slot >= slots.size()) continue;
        line->setPosition(line->getPosition().x, slots[slot++]);
    }
}

// A maximum of 3 turns a count of 5 into 3, and a maximum of -2 gives 0. The cast cannot overflow,
// since the result lies between 0 and the old count.
void MallDetailPanel::lowerCountToMax(const MallData& goods) {
    const int64_t most = goods.getMaxCount();
    if (_buyCount > most) _buyCount = static_cast<int>(std::max<int64_t>(most, 0));
}

// True tells the caller that closing is under way; the panel itself still exists until the next
// frame.
bool MallDetailPanel::closeWhenSoldOut(const MallData& goods) {
    if (goods.getMaxCount() > 0) return false;
    closeSoon();
    return true;
}

void MallDetailPanel::closeSoon() {
    // Closing removes the panel at once; the redraw or the listener that asked for it still
    // runs on it, so it closes on the next frame (an action of its own, which ends with it).
    NodeEx::performWithDelay(
        *this, [this] { destroy(); }, 0);
}

namespace {

std::string stockText(const MallData& goods) {
    return "库存：" + std::to_string(goods.getCapacity());
}

}  // namespace

void MallDetailPanel::showInfoLines(const MallData& goods, const std::vector<float>& slots) {
    eng::Node* root = body();
    // -1 stands for no stock figure, so a stock of 0 still shows its line.
    const bool stock = goods.getCapacity() != -1;
    const bool activity = goods.isInActivity();
    // Remembered because rewriteInfoLines goes by whether the line was shown, not by whether the
    // goods is limited at that later time.
    limitShown_ = goods.isLimitGood();
    if (stock) BagViewUtils::setText(root, "kucun", stockText(goods));
    if (activity) BagViewUtils::setText(root, look_.actLine, goods.getActLeftTimeDes());
    if (limitShown_) BagViewUtils::setText(root, "limit", goods.getLimitDes());
    packLines({{"kucun", stock}, {look_.actLine, activity}, {"limit", limitShown_}}, slots);
    BagViewUtils::show(root, "level", goods.isLevelLimit());
    if (goods.isLevelLimit()) BagViewUtils::setText(root, "level", goods.getLevelDesc());
}

// Changes texts only; visibility and slots stay as showInfoLines left them.
void MallDetailPanel::rewriteInfoLines(const MallData& goods) {
    if (limitShown_) BagViewUtils::setText(body(), "limit", goods.getLimitDes());
    if (goods.getCapacity() != -1) BagViewUtils::setText(body(), "kucun", stockText(goods));
}

void MallDetailPanel::startCountdown(const MallData& goods) {
    eng::Node* line = body()->getChildByName(look_.actLine);
    // A panel opened outside an activity, or without the line's node, gets no countdown.
    if (!line || !goods.isInActivity()) return;
    countdown_ = NodeEx::schedule(
        *line, [this] { tick(); }, kTick);
}

// While the discount runs only the remaining time is rewritten. The first tick after its end
// redraws the prices, lets the panel restore its ordinary limit text, empties the activity line
// and stops the schedule.
void MallDetailPanel::tick() {
    const MallData* goods = getData();
    if (!goods) return;
    if (goods->isInActivity()) {
        BagViewUtils::setText(body(), look_.actLine, goods->getActLeftTimeDes());
        return;
    }
    // A redraw that closes through closeSoon only takes effect on the next frame, so the steps
    // below still run on a living panel.
    redraw();
    afterActivity(*goods);
    BagViewUtils::setText(body(), look_.actLine, "");
    countdown_.stop();
}
