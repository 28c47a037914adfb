/*
 * Runs queued pop-ups one at a time on a queue that the director holds as a service. Adding items
 * appends them and calls showPop, which runs the head's execute unless a panel is already showing.
 * The head stays queued while its panel is open; the close event leads to showNextPop, which
 * removes it and starts the next.
 */
#include "core/manager/PopManager.h"

#include <algorithm>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"

namespace {

struct PopQueue {
    std::deque<PopManager::PopItem> items;
    bool showing = false;
};

PopQueue* queue() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<PopQueue>() : nullptr;
}

}  // namespace

void PopManager::createQueue(eng::Director& director) {
    director.createService<PopQueue>();
}

void PopManager::init() {
    startListener();
}

void PopManager::startListener() {
    // Dropping the earlier registration first keeps a repeated start from handling one close
    // twice.
    EventUtils::removeListenerByListenerId("POP_EVENT", POP_CLOSE_EVENT);
    EventUtils::registeEventListener("POP_EVENT", POP_CLOSE_EVENT, [](Json& event) {
        const Json* index = table::get(event, "data.panelIndex");
        if (index && index->is_string()) showNextPop(index->get<std::string>());
    });
}

void PopManager::addPop(const std::vector<PopItem>& items) {
    if (PopQueue* q = queue()) q->items.insert(q->items.end(), items.begin(), items.end());
    showPop();
}

void PopManager::insertPop(PopItem item) {
    if (PopQueue* q = queue()) q->items.push_back(std::move(item));
    showPop();
}

void PopManager::showPop() {
    PopQueue* q = queue();
    if (!q) return;
    printLog("PopManager", "popListNum:%d", static_cast<int>(q->items.size()));
    if (q->items.empty()) return;
    if (q->items.front().execute && !q->showing) {
        // Set before execute runs, so an execute that queues another pop-up and re-enters showPop
        // does not start the head a second time.
        q->showing = true;
        // Run from a copy: execute may close its panel or empty the queue, which destroys the item
        // that holds the function.
        auto execute = q->items.front().execute;
        tryCall(execute);
    }
}

void PopManager::showNextPop(const std::string& closedIndex) {
    PopQueue* q = queue();
    if (!q) return;
    auto it = std::find_if(q->items.begin(), q->items.end(),
                           [&](const PopItem& item) { return item.panelIndex == closedIndex; });
    if (it == q->items.end()) return;
    // Only the close of the head's panel ends what is showing; a later item whose panel
    // closed early just leaves the queue.
    const bool wasHead = it == q->items.begin();
    q->items.erase(it);
    if (!wasHead) return;
    q->showing = false;
    showPop();
}

std::string PopManager::getCurPopIndex() {
    PopQueue* q = queue();
    return q && !q->items.empty() ? q->items.front().panelIndex : std::string();
}

void PopManager::removeAllPop() {
    if (PopQueue* q = queue()) {
        q->items.clear();
        q->showing = false;
    }
}

size_t PopManager::size() {
    PopQueue* q = queue();
    return q ? q->items.size() : 0;
}

bool PopManager::isShowing() {
    PopQueue* q = queue();
    return q && q->showing;
}
