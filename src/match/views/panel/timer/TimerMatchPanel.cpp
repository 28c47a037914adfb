/*
 * Keeps a main hall view and, at times, one sub-hall view as children of the same panel, hiding
 * the first while the second is there. Only the hall key is stored; records are looked up through
 * the controller whenever they are needed. onLoad wires the buttons and the event listeners, which
 * then drive updateCount and openOtherPanel, and onDestroy takes the listeners away again. Both
 * child views are held as node references and tested before use.
 */
#include "match/views/panel/timer/TimerMatchPanel.h"

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Sprite.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerMatchSelectedItem.h"
#include "match/views/panel/timer/TimerMatchSelectedPanel.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

// The listeners of onLoad are registered under this tag and onDestroy removes them by it. They
// capture `this`, so one registered under another tag would outlive the panel.
constexpr const char* kTag = "TimerMatchPanel";
constexpr float kIconSize = 60;

// Gives null when no controller exists, so callers must be ready for a missing hall.
const TimerMatchLobbyData* hallOf(const std::string& key) {
    const TimerMatchController* controller = TimerMatchController::find();
    return controller ? controller->getHall(key) : nullptr;
}

}  // namespace

TimerMatchPanel::TimerMatchPanel(const Json& args)
    : BasePanel("TimerMatchPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_1, true)),
      hall_(Record::text(args, "hall")) {}

void TimerMatchPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchPanel>(args);
    });
}

void TimerMatchPanel::onLoad() {
    eng::Node* root = layout();
    MatchViewKit::onClick(root, "lefttop/backBtn", [this] { onBack(); });
    MatchViewKit::show(root, "lefttop/helpBtn", false);
    struct Holding {
        const char* icon;
        const char* add;
        int itemId;
        int region;
    };
    // updateCount names the two number labels itself, so a new row here also needs a line there.
    static constexpr Holding kHoldings[] = {
        {"righttop/icon1", "righttop/addBtn1", ItemController::COINGOLD_ID, LobbyEnums::EnterShopType::GOLD},
        {"righttop/icon2", "righttop/addBtn2", ItemController::VB_ID, LobbyEnums::EnterShopType::VB}};
    for (const Holding& h : kHoldings) {
        if (eng::Node* holder = MatchViewKit::find(root, h.icon)) {
            std::unique_ptr<eng::Sprite> icon = DisplayUtils::getItemIcon(h.itemId, eng::Size{kIconSize, kIconSize});
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(std::move(icon), 0, "itemIcon");
        }
        // The click handler runs long after this loop has ended, so it takes the region by value.
        const int region = h.region;
        MatchViewKit::onClick(root, h.add,
                              [region] { MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, region); });
        // The item id is part of the event name, so changes of other items do not arrive here.
        // Either event rewrites both numbers.
        EventUtils::registeEventListener(kTag, ItemController::ITEM_CHANGE + std::to_string(h.itemId),
                                         [this](Json&) { updateCount(); });
    }
    // Only the `_id` of the event's record is used; openOtherPanel finds the sub-hall again in
    // this hall's own list.
    EventUtils::registeEventListener(kTag, TimerMatchSelectedItem::OPEN_OTHER_TIMER,
                                     [this](Json& e) { openOtherPanel(Record::id(e.value("data", Json()), "_id")); });
    updateCount();
    selectedMainPanel = addChild(std::make_unique<TimerMatchSelectedPanel>(hallOf(hall_)), 1, "selected").getRef();
}

void TimerMatchPanel::onDestroy() {
    EventUtils::removeAllListeners(kTag);
}

void TimerMatchPanel::updateCount() {
    const ItemController& items = ItemController::getInstance();
    MatchViewKit::setText(layout(), "righttop/num1",
                          StringUtil::formatNum(static_cast<double>(items.getItemCount(ItemController::COINGOLD_ID))));
    MatchViewKit::setText(layout(), "righttop/num2",
                          StringUtil::formatNum(static_cast<double>(items.getItemCount(ItemController::VB_ID))));
}

void TimerMatchPanel::openOtherPanel(const std::string& subHallId) {
    const TimerMatchLobbyData* hall = hallOf(hall_);
    const TimerMatchLobbyData* sub = nullptr;
    // Without a hall the loop runs over an empty list and `sub` stays null.
    for (const TimerMatchLobbyData* entry : hall ? hall->getMatchList() : std::vector<const TimerMatchLobbyData*>{}) {
        if (entry->getId() == subHallId) sub = entry;
    }
    // An unknown id ends here, before anything is hidden or removed, so the current view stays as
    // it was.
    if (!sub) return;
    if (eng::Node* main = selectedMainPanel.get()) main->setVisible(false);
    // A sub-hall opened over another replaces it, so one press of back is enough to return to the
    // main view.
    if (eng::Node* old = otherPanel.get()) old->removeFromParent();
    otherPanel = addChild(std::make_unique<TimerMatchSelectedPanel>(sub), 1, "other").getRef();
}

void TimerMatchPanel::closeOtherPanel() {
    if (eng::Node* other = otherPanel.get()) other->removeFromParent();
    // onBack decides by this reference whether a sub-hall is open, so it is cleared along with the
    // node.
    otherPanel = {};
    if (eng::Node* main = selectedMainPanel.get()) main->setVisible(true);
}

void TimerMatchPanel::onBack() {
    if (otherPanel) {
        closeOtherPanel();
        return;
    }
    MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_PLAY_ENTER_ANIMATION);
    // Comes last, since no member may be touched once the panel is gone.
    destroy();
}
