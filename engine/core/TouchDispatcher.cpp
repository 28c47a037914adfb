/*
 * Routes a touch from press to release: Began offers it to the listeners in order, those that
 * claim it are kept under the touch id in active_, and later phases go to these claimers alone.
 * Listeners are held by id and looked up again around callbacks, since a callback may add or
 * remove entries. While dispatching_ is above zero a removal only marks its entry, which prune()
 * erases once the count is back at zero. Before an event is delivered, update() cancels claims
 * whose listener can no longer hear.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng {

namespace {
// Drawing order of every visible node of the tree that holds `node`: later draws on top.
void rankTree(const Node& n, int& next, std::unordered_map<const Node*, int>& ranks) {
    if (!n.isVisible()) return;
    const auto& kids = n.getChildren();
    size_t i = 0;
    // Needs the children sorted by z order, as this loop stops at the first one not below zero.
    // With childless children at -1, 0 and 2 the ranks are 0 for the first, 1 for the node itself,
    // then 2 and 3.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) rankTree(*kids[i], next, ranks);
    ranks[&n] = next++;
    for (; i < kids.size(); ++i) rankTree(*kids[i], next, ranks);
}

const Node& rootOf(const Node& n) {
    const Node* r = &n;
    while (r->getParent() != nullptr) r = r->getParent();
    return *r;
}
}  // namespace

TouchDispatcher::ListenerId TouchDispatcher::addListener(Node& node, TouchListener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back(Entry{id, std::move(listener), node.getRef(), true, 0});
    return id;
}

TouchDispatcher::ListenerId TouchDispatcher::addFixedPriorityListener(TouchListener listener, int priority,
                                                                      Node* owner) {
    assert(priority != 0);
    const ListenerId id = nextId_++;
    // Priority 0 marks entries ranked through their node, and an entry without an owner has none,
    // so with asserts off a 0 is stored as 1.
    entries_.push_back(Entry{id, std::move(listener), owner ? owner->getRef() : NodeRef(), owner != nullptr,
                             priority == 0 ? 1 : priority});
    return id;
}

TouchDispatcher::Entry* TouchDispatcher::find(ListenerId id) {
    for (Entry& e : entries_) {
        // A listener whose node is gone is never called: what it captured may be gone too.
        if (e.id == id && !e.removed && !(e.hasNode && !e.node)) return &e;
    }
    return nullptr;
}

void TouchDispatcher::removeListener(ListenerId id) {
    if (Entry* e = find(id)) e->removed = true;
    // Claims go at once, without a Cancelled call, while the entry itself may have to wait for
    // prune().
    for (auto& [tid, a] : active_) std::erase(a.claimers, id);
    prune();
}

void TouchDispatcher::removeListenersFor(const Node& node) {
    for (Entry& e : entries_) {
        if (e.hasNode && e.node.get() == &node) removeListener(e.id);
    }
}

void TouchDispatcher::setEnabled(ListenerId id, bool enabled) {
    // Held touches are not told here: the next update() finds the listener deaf and sends it
    // Cancelled.
    if (Entry* e = find(id)) e->enabled = enabled;
}

bool TouchDispatcher::canHear(const Entry& e) const {
    if (e.removed || !e.enabled) return false;
    if (!e.hasNode) return true;
    const Node* n = e.node.get();
    return n != nullptr && n->isRunning() && n->isVisibleInHierarchy();
}

std::vector<TouchDispatcher::ListenerId> TouchDispatcher::orderForBegan() {
    std::unordered_map<const Node*, int> ranks;
    std::vector<const Node*> roots;
    struct Item {
        int group;  // 0 fixed below zero, 1 by drawing order, 2 fixed above zero
        int key;
        size_t seq;
        ListenerId id;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!canHear(e)) continue;
        if (e.priority != 0) {
            items.push_back(Item{e.priority < 0 ? 0 : 2, e.priority, i, e.id});
            continue;
        }
        const Node* n = e.node.get();
        // One walk ranks a whole tree, so further listeners in it find their rank ready. Hidden
        // nodes, which rankTree() leaves out, were already skipped by canHear().
        if (ranks.find(n) == ranks.end()) {
            int next = 0;
            const Node& root = rootOf(*n);
            if (std::find(roots.begin(), roots.end(), &root) == roots.end()) {
                roots.push_back(&root);
                rankTree(root, next, ranks);
            }
        }
        // Topmost first: higher drawing rank sorts earlier; among listeners of one node the
        // one added last goes first.
        items.push_back(Item{1, -ranks[n], entries_.size() - i, e.id});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.key != b.key) return a.key < b.key;
        return a.seq < b.seq;
    });
    std::vector<ListenerId> ids;
    ids.reserve(items.size());
    for (const Item& it : items) ids.push_back(it.id);
    return ids;
}

void TouchDispatcher::dispatch(TouchPhase phase, int touchId, Vec2 p) {
    ++dispatching_;
    // Runs before delivery, so a claimer whose node was hidden since the last event gets Cancelled
    // instead of this event.
    update();
    if (phase == TouchPhase::Began) {
        began(touchId, p);
    } else {
        follow(phase, touchId, p);
    }
    --dispatching_;
    prune();
}

void TouchDispatcher::began(int touchId, Vec2 p) {
    // A new press on a finger still held (a lost release) cancels the old one first.
    if (auto it = active_.find(touchId); it != active_.end())
        follow(TouchPhase::Cancelled, touchId, it->second.touch.location);
    Active a;
    a.touch = Touch{touchId, p, p, p};
    for (ListenerId id : orderForBegan()) {
        Entry* e = find(id);
        if (e == nullptr || !canHear(*e) || !e->listener.onTouchBegan) continue;
        auto fn = e->listener.onTouchBegan;  // the call may add listeners
        bool claimed = false;
        director_.guard("touch", [&] { claimed = fn(a.touch); });
        if (!claimed) continue;
        a.claimers.push_back(id);
        // Looked up again because the callback may have moved or removed the entry. A listener
        // that removed itself while claiming does not stop those behind it.
        e = find(id);
        if (e != nullptr && e->listener.swallowTouches) break;
    }
    if (!a.claimers.empty()) active_[touchId] = std::move(a);
}

void TouchDispatcher::follow(TouchPhase phase, int touchId, Vec2 p) {
    auto it = active_.find(touchId);
    if (it == active_.end()) return;
    // Taken out of active_ while callbacks run, so nested calls that change the map cannot
    // invalidate it.
    Active a = std::move(it->second);
    active_.erase(it);
    a.touch.previousLocation = a.touch.location;
    a.touch.location = p;
    const bool last = phase != TouchPhase::Moved;
    for (ListenerId id : a.claimers) {
        Entry* e = find(id);
        if (e == nullptr) continue;
        auto fn = phase == TouchPhase::Moved   ? e->listener.onTouchMoved
                  : phase == TouchPhase::Ended ? e->listener.onTouchEnded
                                               : e->listener.onTouchCancelled;
        call(fn, a.touch);
    }
    // Ended and Cancelled drop the touch. If a callback started a new touch under the same id,
    // that one is kept.
    if (!last && active_.find(touchId) == active_.end()) active_[touchId] = std::move(a);
}

void TouchDispatcher::cancelClaims(Active& a, bool onlyDeaf) {
    std::vector<ListenerId> cancelled;
    for (ListenerId id : a.claimers) {
        Entry* e = find(id);
        if (e == nullptr) continue;
        if (!onlyDeaf || !canHear(*e)) cancelled.push_back(id);
    }
    // Claimers are trimmed before any callback runs; listeners that are gone leave without a call.
    std::erase_if(a.claimers, [&](ListenerId id) {
        return find(id) == nullptr || std::find(cancelled.begin(), cancelled.end(), id) != cancelled.end();
    });
    for (ListenerId id : cancelled) {
        Entry* e = find(id);
        if (e == nullptr || !e->listener.onTouchCancelled) continue;
        auto fn = e->listener.onTouchCancelled;
        call(fn, a.touch);
    }
}

void TouchDispatcher::update() {
    if (active_.empty()) return;
    ++dispatching_;
    std::vector<int> ids;
    for (auto& [tid, a] : active_) ids.push_back(tid);
    for (int tid : ids) {
        auto it = active_.find(tid);
        if (it == active_.end()) continue;
        Active a = std::move(it->second);
        active_.erase(it);
        cancelClaims(a, true);
        if (!a.claimers.empty() && active_.find(tid) == active_.end()) active_[tid] = std::move(a);
    }
    --dispatching_;
    prune();
}

void TouchDispatcher::cancelAll() {
    ++dispatching_;
    std::map<int, Active> all;
    // Swapped out so that callbacks cannot change the map being walked, and a touch they start is
    // kept.
    all.swap(active_);
    for (auto& [tid, a] : all) cancelClaims(a, false);
    --dispatching_;
    prune();
}

bool TouchDispatcher::hasClaim(int touchId) const {
    return active_.find(touchId) != active_.end();
}

void TouchDispatcher::prune() {
    // Erasing shifts entries_, which would break the entry pointers of a dispatch still running,
    // so it waits for the outermost one.
    if (dispatching_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.hasNode && !e.node); });
}

void TouchDispatcher::call(const std::function<void(const Touch&)>& fn, const Touch& touch) {
    if (fn) director_.guard("touch", [&] { fn(touch); });
}

}  // namespace eng
