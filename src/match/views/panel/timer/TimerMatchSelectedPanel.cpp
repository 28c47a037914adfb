/*
 * Lays out one hall's banners beside its entries. The constructor handles the banners first, since
 * that step also gives the list its size and position, and then fills the list. Page turns come
 * back from the pager through a listener, which moves the selected dot.
 */
#include "match/views/panel/timer/TimerMatchSelectedPanel.h"

#include "core/util/ScreenMetrics.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/views/MatchPageDots.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerMatchADPageItem.h"
#include "match/views/panel/timer/TimerMatchSelectedItem.h"

TimerMatchSelectedPanel::TimerMatchSelectedPanel(const TimerMatchLobbyData* hall)
    : BaseNode("TimerMatchSelectedPanel", MatchViewKit::layoutPath(LAYOUT)) {
    if (!hall) return;
    updateAdPage(hall->getAdList());
    updateSelectList(hall->getMatchList());
}

void TimerMatchSelectedPanel::updateAdPage(const std::vector<const TimerMatchLobbyData*>& banners) {
    eng::Node* root = layout();
    auto* list = dynamic_cast<eng::ListView*>(MatchViewKit::find(root, "matchlist"));
    eng::Node* ad = MatchViewKit::find(root, "adNode");
    auto* pager = dynamic_cast<eng::PageView*>(MatchViewKit::find(root, "adNode/pageview"));
    if (!list || !ad || !pager) return;
    const float screen = display().width;
    // Without banners the list takes the whole width less the margin: on a display 1280 wide it is
    // 1126 wide and starts at x -563, which centres it on the origin.
    if (banners.empty()) {
        ad->setVisible(false);
        list->setContentSize({screen - SIDE_MARGIN, LIST_HEIGHT});
        list->setPosition(-list->getContentSize().width / 2, -LIST_HEIGHT / 2);
        return;
    }
    pager->removeAllPages();
    // Each banner is dereferenced without a test, so the vector must hold no null pointers; the
    // same goes for the entries in updateSelectList().
    for (const TimerMatchLobbyData* banner : banners) pager->addPage(std::make_unique<TimerMatchADPageItem>(*banner));
    resetPageIndicator(banners.size());
    pager->addPageEventListener([this](eng::PageView& view) { updateIndicator(view.getCurrentPageIndex()); });
    ad->setVisible(true);
    const eng::Node* back = ad->getChildByName("bg");
    const float backWidth = back ? MatchViewKit::shownWidth(*back) : TimerMatchADPageItem::WIDTH;
    const float width = screen - SIDE_MARGIN - backWidth - PAGER_GAP;
    list->setContentSize({width, LIST_HEIGHT});
    // The pager and the list stand side by side, centred together.
    const float left = -(backWidth + PAGER_GAP + width) / 2;
    // The ad node is placed by its centre and the list by its lower left corner. With a display
    // 1280 wide and a banner 400 wide, the list is 696 wide and left is -563; the ad goes to x
    // -363 and the list to -133, ending at 563.
    ad->setPositionX(left + backWidth / 2);
    list->setPosition(left + backWidth + PAGER_GAP, -LIST_HEIGHT / 2);
}

void TimerMatchSelectedPanel::updateSelectList(const std::vector<const TimerMatchLobbyData*>& entries) {
    auto* list = dynamic_cast<eng::ListView*>(MatchViewKit::find(layout(), "matchlist"));
    // An empty vector returns before the rows are cleared, so the list stays as it is.
    if (!list || entries.empty()) return;
    list->removeAllItems();
    list->setItemsMargin(ENTRY_GAP);
    for (const TimerMatchLobbyData* entry : entries)
        list->pushBackCustomItem(std::make_unique<TimerMatchSelectedItem>(*entry));
}

void TimerMatchSelectedPanel::resetPageIndicator(std::size_t pages) {
    MatchPageDots::reset(MatchViewKit::find(layout(), "adNode/indicator"), pages);
}

void TimerMatchSelectedPanel::updateIndicator(std::size_t current) {
    MatchPageDots::select(MatchViewKit::find(layout(), "adNode/indicator"), current);
}
