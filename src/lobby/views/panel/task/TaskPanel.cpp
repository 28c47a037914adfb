/*
 * Turns the task records it is given into a scrolling list of reusable rows and a take-all button.
 * takeData fills _data and _hasAD, first from the constructor's arguments and later from update
 * events that carry a list, and initUI then redraws from those two. The table's data source reads
 * _data at the moment it is asked, so takeData has to come before initUI. Around a reload the rows
 * pass from their cells into shownRows_ and rowPool_ and back, so they outlive the cells.
 */
#include "lobby/views/panel/task/TaskPanel.h"

#include <algorithm>

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/ext/SpriteEx.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/TableView.h"
#include "lobby/views/panel/task/TaskItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr const char* kRowName = "taskItem";
constexpr eng::Color4B kDisabledOutline{255, 255, 255, 255};
constexpr int kDisabledOutlineWidth = 2;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = TaskPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

eng::Label* receiveLabel(eng::Node* receive) {
    return receive ? dynamic_cast<eng::Label*>(receive->getChildByName("label")) : nullptr;
}

}  // namespace

TaskPanel::TaskPanel(const Json& args) : BasePanel("TaskPanel", options()) {
    takeData(args);
}

void TaskPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) { return std::make_unique<TaskPanel>(args); });
}

// A task the panel holds already, at the same place and as received, is kept rather than
// copied again: a claim's reply changes few of them.
void TaskPanel::takeData(const Json& payload) {
    _hasAD = Record::boolean(payload, "hasAD");
    const Json& list = Record::list(payload, "taskData");
    std::vector<TaskData> next;
    next.reserve(list.size());
    for (const Json& task : list) {
        const std::size_t i = next.size();
        // Compared by position: with A, B, C held and A, B2, C received, A and C are moved and
        // only B2 is built; with just B, C received, both are built anew because each has shifted
        // by one place. The moved-from element is not read again, as _data is replaced below.
        if (i < _data.size() && _data[i].record() == task)
            next.push_back(std::move(_data[i]));
        else
            next.emplace_back(task);
    }
    _data = std::move(next);
}

void TaskPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* receive = root->getChildByName("receive")) {
        // Read before initUI runs, since that may put the disabled outline on the label and the
        // layout's own would be lost.
        if (eng::Label* label = receiveLabel(receive))
            receiveOutline_ = std::pair{label->getStyle().outlineColor, label->getStyle().outlineWidth};
        NodeEx::addNodeClick(*receive,
                             [] { EventUtils::dispatchEvent(LobbyEventConfig::TASK_RECEIVE_AWARDS, Json::object()); });
    }
    initUI();
    EventUtils::registeEventListener(getClsName(), LobbyEventConfig::TASK_UPDATE_TASK_PANEL, [this](Json& e) {
        const Json& payload = Record::field(e, "data");
        // An event without a list changes nothing, not even the flag.
        if (!Record::find(payload, "taskData")) return;
        takeData(payload);
        initUI();
    });
}

void TaskPanel::onDestroy() {
    // The listener captures this, so it must go when the panel does; the class name is the key it
    // was registered under.
    EventUtils::removeAllListeners(getClsName());
}

void TaskPanel::initUI() {
    initReceive();
    initList();
}

void TaskPanel::initReceive() {
    eng::Node* receive = layout() ? layout()->getChildByName("receive") : nullptr;
    if (!receive) return;
    receive->setVisible(!_hasAD);
    if (_hasAD || _data.empty()) return;
    setReceiveEnabled(std::any_of(_data.begin(), _data.end(), [](const TaskData& t) {
        return t.getStatus() == LobbyEnums::TaskStatus::TASK_DONE;
    }));
}

// Both ways: a button greyed for one list works and looks as laid out again for a later list
// that has something to claim.
void TaskPanel::setReceiveEnabled(bool enabled) {
    eng::Node* receive = layout()->getChildByName("receive");
    NodeEx::setDiableNodeClick(*receive, !enabled);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(receive)) SpriteEx::setGrayState(*sprite, !enabled);
    eng::Label* label = receiveLabel(receive);
    if (!label) return;
    if (!enabled)
        label->enableOutline(kDisabledOutline, kDisabledOutlineWidth);
    else if (receiveOutline_)
        label->enableOutline(receiveOutline_->first, receiveOutline_->second);
}

void TaskPanel::initList() {
    if (!_list && !makeList()) return;
    // The rows must leave their cells before reloadData, so that cellAtIndex can get them back
    // through takeRow. Whatever is still in shownRows_ afterwards belonged to an index the reload
    // did not ask for, for instance after the list got shorter, and joins the pool.
    keepRows();
    _list->reloadData();
    for (auto& [idx, row] : shownRows_) rowPool_.push_back(std::move(row));
    shownRows_.clear();
}

bool TaskPanel::makeList() {
    eng::Node* holder = layout() ? layout()->getChildByName("list") : nullptr;
    if (!holder) return false;
    holder->removeAllChildren();
    auto view = std::make_unique<eng::TableView>();
    view->setDirection(eng::ScrollView::Direction::VERTICAL);
    view->setContentSize({LIST_WIDTH, LIST_HEIGHT});
    view->setBounceEnabled(false);
    view->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    eng::TableViewDataSource source;
    source.numberOfCells = [this](eng::TableView&) { return _data.size(); };
    // 605 / 130 is about 4.65, so five rows are at least partly in view at the start and up to six
    // during a scroll.
    source.cellSizeForIndex = [](eng::TableView&, std::size_t) { return eng::Size{LIST_WIDTH, TaskItem::HEIGHT}; };
    source.cellAtIndex = [this](eng::TableView& table, std::size_t idx) {
        std::unique_ptr<eng::TableViewCell> cell = table.dequeueCell();
        if (!cell) cell = std::make_unique<eng::TableViewCell>();
        // A cell that scrolled out still carries its row, which is just refilled; a cell without
        // one gets it from takeRow.
        auto* row = dynamic_cast<TaskItem*>(cell->getChildByName(kRowName));
        if (!row) row = dynamic_cast<TaskItem*>(&cell->addChild(takeRow(idx), 0, kRowName));
        if (row) row->updateData(_data[idx], _hasAD, [this] { destroy(); });
        return cell;
    };
    view->setDataSource(std::move(source));
    // The holder owns the table and _list only points to it; once set, it keeps initList from
    // building a second one.
    _list = &static_cast<eng::TableView&>(holder->addChild(std::move(view)));
    return true;
}

// Before a reload the rows leave their cells: a row in view waits for the index it showed
// (a task shown again lands on the row that drew it, with its texts and pictures made), the
// others in the pool. Making a row (its layout and its texts) costs far more than refilling
// one, and refilling one that shows the same task costs nothing.
void TaskPanel::keepRows() {
    for (eng::TableViewCell* cell : _list->getCellsInView()) {
        if (eng::Node* row = cell->getChildByName(kRowName)) shownRows_[cell->getIdx()] = cell->detachChild(*row);
    }
    // Idle cells are emptied and dropped as well: one left with its row would bring that row to
    // whatever index came next, and the row waiting in shownRows_ for that index would be passed
    // over.
    while (std::unique_ptr<eng::TableViewCell> cell = _list->dequeueCell()) {
        if (eng::Node* row = cell->getChildByName(kRowName)) rowPool_.push_back(cell->detachChild(*row));
    }
}

std::unique_ptr<eng::Node> TaskPanel::takeRow(std::size_t idx) {
    std::unique_ptr<eng::Node> row;
    if (auto shown = shownRows_.find(idx); shown != shownRows_.end()) {
        row = std::move(shown->second);
        shownRows_.erase(shown);
    } else if (!rowPool_.empty()) {
        row = std::move(rowPool_.back());
        rowPool_.pop_back();
    } else {
        row = std::make_unique<TaskItem>();
        // Centred in the list, (1120 - 1100) / 2 = 10 from its left edge. Set once, since rows
        // that are used again get no new position here.
        row->setPosition({(LIST_WIDTH - TaskItem::WIDTH) / 2, 0});
    }
    return row;
}
