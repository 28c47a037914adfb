#include "lobby/views/panel/task/TaskFinishPanel.h"

#include <algorithm>

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "engine/core/Director.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/views/panel/task/TaskFinishItem.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = TaskFinishPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.clearMask = true;
    return o;
}

}  // namespace

TaskFinishPanel::TaskFinishPanel(const Json& args)
    : BasePanel("TaskFinishPanel", options()), _data(args.is_array() ? args : Json::array()) {}

void TaskFinishPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<TaskFinishPanel>(args); });
}

void TaskFinishPanel::onLoad() {
    EventUtils::registeEventListener(getClsName(), LobbyEventConfig::TASK_CLOSE_AWARD_PANEL, [this](Json&) {
        // Every cell asks when its pop-in ends; one flight is the whole close.
        if (flightStarted_) return;
        flightStarted_ = true;
        NodeEx::performWithDelay(
            *this, [this] { flyAway(); }, FLY_DELAY);
    });
    buildCells();
}

void TaskFinishPanel::onDestroy() {
    EventUtils::removeAllListeners(getClsName());
}

void TaskFinishPanel::buildCells() {
    eng::Node* holder = layout() ? layout()->getChildByName("list") : nullptr;
    if (!holder) return;
    auto view = std::make_unique<eng::ScrollView>();
    view->setDirection(eng::ScrollView::Direction::VERTICAL);
    view->setContentSize({LIST_WIDTH, LIST_HEIGHT});
    view->setBounceEnabled(false);
    const int n = dataNum();
    const int columns = std::min(n, COLUMNS);
    const int rows = (n + COLUMNS - 1) / COLUMNS;
    const float height = std::max(LIST_HEIGHT, rows * TaskFinishItem::HEIGHT);
    view->setInnerContainerSize({LIST_WIDTH, height});
    eng::ScrollView& list = holder->addChild(std::move(view));
    list.jumpToTop();
    // A block of `columns` cells centred in the view; later rows start at its left edge.
    const float left = (LIST_WIDTH - columns * TaskFinishItem::WIDTH) / 2;
    const ItemController& items = ItemController::getInstance();
    for (int i = 0; i < n; ++i) {
        auto cell = std::make_unique<TaskFinishItem>(*this, items.getItemDataByInfo(_data[i]));
        cell->setPosition(
            {left + (i % COLUMNS) * TaskFinishItem::WIDTH, height - (i / COLUMNS + 1) * TaskFinishItem::HEIGHT});
        TaskFinishItem& placed = list.getInnerContainer().addChild(std::move(cell));
        _items.push_back(&placed);
        placed.updateData();
    }
}

void TaskFinishPanel::addCloneIcon(int itemId, eng::Vec2 world) {
    auto copy = DisplayUtils::getItemIcon(itemId, eng::Size{TaskFinishItem::ICON_SIZE, TaskFinishItem::ICON_SIZE});
    copy->setPosition(convertToNodeSpace(world));
    copy->setVisible(false);
    cloneIcon.push_back(&addChild(std::move(copy), 10));
}

void TaskFinishPanel::flyAway() {
    AudioManager::playEffect(std::string(LobbyResConfig::LOBBY_MUSIC_PATH) + "treasure2.mp3");
    for (TaskFinishItem* cell : _items) cell->hideItem();
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 target = convertToNodeSpace({screen.width * 4 / 5, 0});
    for (eng::Sprite* copy : cloneIcon) {
        copy->setVisible(true);
        copy->runAction(eng::Sequence::create(
            eng::Spawn::create(std::make_unique<eng::MoveBy>(LIFT_SECONDS, eng::Vec2{LIFT_X, LIFT_Y}),
                               std::make_unique<eng::ScaleTo>(LIFT_SECONDS, FLY_SCALE)),
            std::make_unique<eng::MoveTo>(FLY_SECONDS, target), std::make_unique<eng::CallFunc>([this, copy] {
                // Hidden rather than removed: the panel's list of copies stays valid until it goes.
                copy->setVisible(false);
                if (!isClosing()) destroy();
            })));
    }
}
