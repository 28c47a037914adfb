/*
 * Fills the rated lobby in onLoad: the top bar and the holdings first, then, if the controller has
 * a current match, the room pages and the quick start, and last the opening animation, which needs
 * the tiles the pages produced. Tap handlers that need the controller or its match look them up
 * again at the tap, so they hold no pointer that a reload could leave stale. The item listeners
 * capture the panel and are grouped under one tag, so onDestroy has to drop them; it also lifts
 * the touch block if the animation has not done so yet.
 */
#include "match/views/panel/rate/RateMatchPanel.h"

#include <algorithm>
#include <cmath>

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/ItemController.h"
#include "common/views/AnimationUtils.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/PageView.h"
#include "match/config/ResConfig.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/rate/RateMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/rate/RateItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

// Groups this panel's listeners, so that onDestroy can remove them with one call.
constexpr const char* kTag = "RateMatchPanel";
constexpr float kIconSize = 60;
constexpr float kQuickGap = 20;
constexpr float kHelpExtra = 10;

// True hides both the help button and the leader board entry in initTop.
bool review() {
    return PlatformManager::getInstance().isIOSReview();
}

}  // namespace

RateMatchPanel::RateMatchPanel(const Json& args)
    : BasePanel("RateMatchPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_1, true)),
      logo_(Record::text(args, "logo")),
      showRankRed_(Record::boolean(args, "showRankRed")) {}

// The hasPanel guard makes a repeated call harmless: the factory is registered once per
// MODULE_PATH and builds a new panel from the args of each opening.
void RateMatchPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<RateMatchPanel>(args);
    });
}

// 1280 / 350 is 3.66, so 3 columns; a 300 wide screen would give 0 and is raised to 1, because
// buildPages divides by the result.
int RateMatchPanel::columnsFor(float screenWidth) {
    return std::max(1, static_cast<int>(std::floor(screenWidth / RateItem::WIDTH)));
}

// Null when the layout has no "page" node or it is of another type, so callers have to check.
eng::PageView* RateMatchPanel::pages() const {
    return dynamic_cast<eng::PageView*>(MatchViewKit::find(layout(), "page"));
}

// The match is read once here and handed on by reference; with no match the top bar and the
// holdings still work, while pages and quick start stay as the layout has them. playOpen comes
// last because it fades in the tiles that initPages stored.
void RateMatchPanel::onLoad() {
    const RateMatchController* controller = RateMatchController::find();
    const RateMatchData* match = controller ? controller->getCurrentMatch() : nullptr;
    initTop();
    initItems();
    if (match) {
        initPages(*match);
        initQuick(*match);
    }
    playOpen();
}

void RateMatchPanel::onDestroy() {
    EventUtils::removeAllListeners(kTag);
    releaseSwallow();
}

void RateMatchPanel::initTop() {
    eng::Node* root = layout();
    MatchViewKit::onClick(root, "topLeft/back", [this] {
        // Raised before destroy, so the event goes out while the panel still exists.
        MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_PLAY_ENTER_ANIMATION);
        destroy();
    });
    placeLogo();
    const bool help = !review() && FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::HELP_URL);
    MatchViewKit::show(root, "topLeft/helpBtn", help);
    MatchViewKit::onClick(root, "topLeft/helpBtn", [] {
        const RateMatchController* controller = RateMatchController::find();
        const RateMatchData* match = controller ? controller->getCurrentMatch() : nullptr;
        const RateMatchRoomData* room = match ? match->getDefaultRateRoom() : nullptr;
        if (!room) return;
        // HelpUrl may give no address for a game group; the tap then does nothing.
        if (const auto url = RateMatchController::HelpUrl(room->getGameGroup())) DisplayUtils::openRnWebview(*url);
    });
    MatchViewKit::show(root, "rank", !review());
    MatchViewKit::show(root, "rank/red", showRankRed_);
    MatchViewKit::onClick(root, "rank", [this] {
        MatchViewKit::show(layout(), "rank/red", false);
        if (RateMatchController* controller = RateMatchController::find()) controller->openRateRankPanel();
    });
}

// Swaps in the logo named by the args and makes room for a wide one. The frame is set before the
// width is measured; if it fails to load, the picture already in the layout is measured instead. A
// logo shown 180 wide is 40 over LOGO_WIDTH, so it moves right by 40 and the help button by 40 +
// 10 = 50.
void RateMatchPanel::placeLogo() {
    auto* game = dynamic_cast<eng::Sprite*>(MatchViewKit::find(layout(), "topLeft/game"));
    if (!game || logo_.empty()) return;
    const std::string path = std::string(match::ResConfig::MATCH_GAME_PATH) + logo_;
    if (auto frame = ResManager::getInstance().loadFrame(path)) game->setSpriteFrame(std::move(frame));
    const float excess = MatchViewKit::shownWidth(*game) - LOGO_WIDTH;
    if (excess <= 0) return;
    game->setPositionX(game->getPositionX() + excess);
    if (eng::Node* help = MatchViewKit::find(layout(), "topLeft/helpBtn"))
        help->setPositionX(help->getPositionX() + excess + kHelpExtra);
}

// Sets up the two holdings from one table: icon, shop button and change listener. A row whose node
// is missing from the layout is skipped without stopping the other.
void RateMatchPanel::initItems() {
    struct Holding {
        const char* node;
        int itemId;
        int region;
    };
    static constexpr Holding kHoldings[] = {
        {"topRight/item_1", ItemController::COINGOLD_ID, LobbyEnums::EnterShopType::GOLD},
        {"topRight/item_2", ItemController::VB_ID, LobbyEnums::EnterShopType::VB}};
    for (const Holding& h : kHoldings) {
        eng::Node* item = MatchViewKit::find(layout(), h.node);
        if (!item) continue;
        if (eng::Node* holder = item->getChildByName("icon")) {
            // Clears what the holder has, so the new icon is its only child.
            holder->removeAllChildren();
            std::unique_ptr<eng::Sprite> icon = DisplayUtils::getItemIcon(h.itemId, eng::Size{kIconSize, kIconSize});
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(std::move(icon), 0, "itemIcon");
        }
        const int region = h.region;
        MatchViewKit::onClick(item, "buy",
                              [region] { MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, region); });
        // The event name ends in the item id, so each holding has its own event, yet either one
        // refreshes both counts through updateCount.
        EventUtils::registeEventListener(kTag, ItemController::ITEM_CHANGE + std::to_string(h.itemId),
                                         [this](Json&) { updateCount(); });
    }
    updateCount();
}

void RateMatchPanel::updateCount() {
    const ItemController& items = ItemController::getInstance();
    MatchViewKit::setText(layout(), "topRight/item_1/txt",
                          StringUtil::formatNum(static_cast<double>(items.getItemCount(ItemController::COINGOLD_ID))));
    MatchViewKit::setText(layout(), "topRight/item_2/txt",
                          StringUtil::formatNum(static_cast<double>(items.getItemCount(ItemController::VB_ID))));
}

// Sizes the page view to the screen width and moves its x to the safe left edge. safe_left is a
// screen coordinate, so it goes through the parent's space before it can be a position; the world
// y only completes the point, and just the x of the result is used.
void RateMatchPanel::initPages(const RateMatchData& match) {
    eng::PageView* view = pages();
    if (!view) return;
    const float width = display().width;
    view->setContentSize({width, PAGE_HEIGHT});
    if (eng::Node* parent = view->getParent()) {
        const eng::Vec2 world = view->convertToWorldSpace({0, 0});
        view->setPositionX(parent->convertToNodeSpace({display().safe_left, world.y}).x);
    }
    tiles_ = buildPages(*view, match, width);
}

// Static and given its view, match and width, so it depends on no panel state. The returned
// pointers do not own the tiles: the grids in the pages do, and a further call on the same view
// removes those pages, after which the earlier pointers must not be used.
std::vector<eng::Node*> RateMatchPanel::buildPages(eng::PageView& view, const RateMatchData& match, float width) {
    view.removeAllPages();
    std::vector<eng::Node*> tiles;
    const int columns = columnsFor(width);
    const std::size_t count = match.getMatchList().size();
    for (std::size_t first = 0; first < count; first += PAGE_SIZE) {
        // The last page takes what is left: 11 rooms give pages of 8 and 3.
        const std::size_t onPage = std::min<std::size_t>(PAGE_SIZE, count - first);
        // Rounds up, so a part-filled row counts: 8 tiles in 3 columns are (8 + 2) / 3 = 3 rows,
        // which makes gridH 3 * 224 + 2 * 20 = 712 and the scale below 530 / 712, about 0.74. In 4
        // columns they are 2 rows, 468 high, and keep scale 1.
        const int rows = static_cast<int>((onPage + columns - 1) / columns);
        const float gridW = columns * RateItem::WIDTH + (columns - 1) * CELL_GAP;
        const float gridH = rows * RateItem::HEIGHT + (rows - 1) * CELL_GAP;
        auto page = std::make_unique<eng::Widget>();
        page->setContentSize({width, PAGE_HEIGHT});
        auto grid = std::make_unique<eng::Node>();
        grid->setContentSize({gridW, gridH});
        // A grid taller than the page (three rows on a narrow screen) is drawn smaller, so that
        // its last row stays above the quick start.
        grid->setScale(std::min(1.f, PAGE_HEIGHT / gridH));
        grid->setPosition(width / 2, PAGE_HEIGHT / 2);
        for (std::size_t i = 0; i < onPage; ++i) {
            const int col = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            auto tile = std::make_unique<RateItem>(match.rateRoomAt(first + i), false);
            // Gives the centre of the cell, with y counted down from the grid's top because y
            // grows upwards: in a grid 468 high, row 0 lies at 468 - 112 = 356 and row 1 at 468 -
            // 244 - 112 = 112.
            tile->setPosition(col * (RateItem::WIDTH + CELL_GAP) + RateItem::WIDTH / 2,
                              gridH - row * (RateItem::HEIGHT + CELL_GAP) - RateItem::HEIGHT / 2);
            // Names count from 1 and run on across pages, so the second page starts with "tile_9".
            // The pointer is taken from addChild because the tile has been moved into the grid.
            tiles.push_back(&grid->addChild(std::move(tile), 0, "tile_" + std::to_string(first + i + 1)));
        }
        page->addChild(std::move(grid), 0, "grid");
        view.addPage(std::move(page));
    }
    return tiles;
}

void RateMatchPanel::initQuick(const RateMatchData& match) {
    eng::Node* root = layout();
    const RateMatchRoomData* room = match.getDefaultRateRoom();
    MatchViewKit::setText(root, "quick/txt/match", match.getName());
    MatchViewKit::setText(root, "quick/txt/room", room ? room->getName() : std::string());
    // Comes after both texts are set, since the placing depends on how wide they have become.
    MatchViewKit::sideBySide({MatchViewKit::find(root, "quick/txt/match"), MatchViewKit::find(root, "quick/txt/room")},
                             kQuickGap);
    MatchViewKit::onClick(root, "quick", [] {
        RateMatchController* controller = RateMatchController::find();
        const RateMatchData* current = controller ? controller->getCurrentMatch() : nullptr;
        if (current) controller->enterRateGame(current->getDefaultRateRoom(), true);
    });
}

// Blocks touches, slides the three top groups in and fades the tiles in. With no tiles the block
// is lifted at once; otherwise it goes after 0.17 + 0.06 = 0.23 s.
void RateMatchPanel::playOpen() {
    SceneManager::getInstance().setSwallow(true);
    swallowing_ = true;
    for (const char* path : {"topRight", "top", "topLeft"})
        AnimationUtils::translationIn(MatchViewKit::find(layout(), path), AnimationUtils::TOP, SLIDE_SECONDS);
    if (tiles_.empty()) {
        releaseSwallow();
        return;
    }
    AnimationUtils::batchFadeIn(tiles_, SLIDE_SECONDS, FADE_INTERVAL);
    NodeEx::performWithDelay(
        *this, [this] { releaseSwallow(); }, SLIDE_SECONDS + FADE_INTERVAL);
}

// Safe to call twice: the flag lets only the first call after playOpen reach the SceneManager.
// Without it, an onDestroy after the timer had run could switch off a block that someone else has
// set since.
void RateMatchPanel::releaseSwallow() {
    if (!swallowing_) return;
    swallowing_ = false;
    SceneManager::getInstance().setSwallow(false);
}
