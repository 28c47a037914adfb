/*
 * Fills the region's three parts from the controller: two goods lists through one template, and
 * the ad pages with their dots. `onLoad` runs the three fills once, and each clears its own part
 * first, so it can also be called again alone. For the ads the pages are added first, then the
 * dots, then the listener that moves the selected dot at page events. A part whose node is missing
 * is skipped.
 */
#include "lobby/views/panel/mall/MallRecommandRegion.h"

#include <memory>
#include <string>

#include "core/manager/ResManager.h"
#include "core/view/ListItemExtend.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/mall/MallAdPageItem.h"
#include "lobby/views/panel/mall/MallHotItem.h"
#include "lobby/views/panel/mall/MallRecommandItem.h"
#include "lobby/views/panel/mall/MallViews.h"

namespace {

using M = MallController;

// `Row` is the row class, made from a goods record. `location` selects which of the recommend
// region's goods are listed, in the controller's order.
template <class Row>
void fillList(eng::Node* root, const char* path, int location, int arrangement, eng::Size size) {
    auto* list = root ? dynamic_cast<eng::ListView*>(root->getChildByPath(path)) : nullptr;
    if (!list) return;
    list->removeAllItems();
    for (const MallData* goods : M::getInstance().getMallList(M::MallRegion::RECOMMEND, location)) {
        MallViews::addItem(*list, std::make_unique<Row>(*goods), arrangement, size);
    }
}

std::string dotPicture(const char* file) {
    return std::string(LobbyResConfig::LOBBY_MALL_PATH) + file;
}

}  // namespace

MallRecommandRegion::MallRecommandRegion() : BaseNode("MallRecommandRegion", LAYOUT_PATH) {}

void MallRecommandRegion::onLoad() {
    // Entering the scene again must not rebuild the lists and pages, so only the first load fills
    // them.
    if (filled_) return;
    filled_ = true;
    updateRegionList();
    updateHotList();
    updateAdPage();
}

void MallRecommandRegion::updateRegionList() {
    fillList<MallRecommandItem>(layout(), "recommandNode/list", M::RegionLocation::RECOMMEND,
                                ListItemExtend::HORIZONTAL, {MallRecommandItem::WIDTH, MallRecommandItem::HEIGHT});
}

void MallRecommandRegion::updateHotList() {
    fillList<MallHotItem>(layout(), "hotNode/list", M::RegionLocation::HOT, ListItemExtend::VERTICAL,
                          {MallHotItem::WIDTH, MallHotItem::HEIGHT});
}

void MallRecommandRegion::updateAdPage() {
    auto* pages = layout() ? dynamic_cast<eng::PageView*>(layout()->getChildByPath("adNode/pageview")) : nullptr;
    if (!pages) return;
    pages->removeAllPages();
    const auto& ads = M::getInstance().getMallAdData();
    for (const auto& ad : ads) pages->addPage(std::make_unique<MallAdPageItem>(*ad));
    resetPageIndicator(ads.size());
    // Pages and dots are both numbered from 0 in the order of the ads, so the page index picks the
    // dot directly.
    pages->addPageEventListener([this](eng::PageView& view) { updateIndicator(view.getCurrentPageIndex()); });
}

// Lays the dots out around the holder's origin, starting half the total width to the left. Three
// dots 10 wide with gaps of 20 take 70, so x starts at -35 and the dots are placed at -30, 0 and
// 30.
void MallRecommandRegion::resetPageIndicator(std::size_t count) {
    eng::Node* holder = layout() ? layout()->getChildByPath("adNode/indicator") : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    // The entries point at dots that were just removed with the holder's children, so they go too.
    _indicatorItems.clear();
    float total = 0;
    std::vector<std::unique_ptr<eng::Node>> dots;
    for (std::size_t i = 0; i < count; ++i) {
        auto dot = std::make_unique<eng::Node>();
        auto back = ResManager::getInstance().loadSprite(dotPicture("18.png"));
        const float width = back->getContentSize().width;
        dot->addChild(std::move(back), 0, "back");
        dot->addChild(ResManager::getInstance().loadSprite(dotPicture("17.png")), 1, "sel");
        total += width;
        // The pointer stays good when the dot is moved into the holder below: ownership changes
        // hands, the node stays where it is.
        _indicatorItems.push_back({dot.get(), i, width});
        dots.push_back(std::move(dot));
    }
    // `count` is unsigned, so with no ads `count - 1` would wrap round to a huge number; the check
    // keeps the total at 0.
    if (count > 1) total += static_cast<float>(count - 1) * DOT_GAP;
    float x = -total / 2;
    for (std::size_t i = 0; i < count; ++i) {
        dots[i]->setPosition(x + _indicatorItems[i].width / 2, 0);
        x += _indicatorItems[i].width + DOT_GAP;
        holder->addChild(std::move(dots[i]), 0, "dot" + std::to_string(i));
    }
    updateIndicator(0);
}

// A dot carries both pictures and shows one of them: `sel` on the current page's dot, `back` on
// the others.
void MallRecommandRegion::updateIndicator(std::size_t index) {
    for (const Indicator& item : _indicatorItems) {
        const bool selected = item.index == index;
        if (eng::Node* sel = item.dot->getChildByName("sel")) sel->setVisible(selected);
        if (eng::Node* back = item.dot->getChildByName("back")) back->setVisible(!selected);
    }
}
