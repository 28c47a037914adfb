#include "engine/core/ActionList.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng {

ActionList::~ActionList() = default;

uint64_t ActionList::add(std::unique_ptr<Action> action) {
    const uint64_t id = nextId_++;
    action->startWithTarget(owner_);
    entries_.push_back(Entry{id, std::move(action), true, updating_ > 0});
    ++alive_;
    anyFresh_ = anyFresh_ || updating_ > 0;
    return id;
}

void ActionList::finish(Entry& e) {
    if (!e.alive) return;
    e.alive = false;
    --alive_;
    anyDead_ = true;
    e.action->stop();
}

size_t ActionList::indexOf(uint64_t id) const {
    // Entries keep the order they were added in, and ids grow with each addition.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t wanted) { return e.id < wanted; });
    return it != entries_.end() && it->id == id ? static_cast<size_t>(it - entries_.begin()) : entries_.size();
}

void ActionList::stop(uint64_t id) {
    if (const size_t i = indexOf(id); i < entries_.size()) finish(entries_[i]);
    if (updating_ == 0) compactIfSparse();
}

void ActionList::stopByTag(int tag) {
    for (Entry& e : entries_) {
        if (e.alive && e.action->getTag() == tag) {
            finish(e);
            break;
        }
    }
    if (updating_ == 0) compactIfSparse();
}

void ActionList::clear() {
    // By index: stop hooks may run further actions on the node.
    for (size_t i = 0; i < entries_.size(); ++i) finish(entries_[i]);
    if (updating_ == 0) compact();
}

bool ActionList::contains(uint64_t id) const {
    const size_t i = indexOf(id);
    return i < entries_.size() && entries_[i].alive;
}

Action* ActionList::findByTag(int tag) const {
    for (const Entry& e : entries_) {
        if (e.alive && e.action->getTag() == tag) return e.action.get();
    }
    return nullptr;
}

void ActionList::update(float dt, Director& director) {
    ++updating_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || entries_[i].fresh) continue;
        // The action object stays put even if the vector moves: it is held by pointer.
        Action* a = entries_[i].action.get();
        const bool stepped = step(*a, dt, director);
        if (i < entries_.size() && entries_[i].alive && (!stepped || a->isDone())) finish(entries_[i]);
    }
    --updating_;
    if (anyFresh_) {
        for (Entry& e : entries_) e.fresh = false;
        anyFresh_ = false;
    }
    if (updating_ == 0) compact();
}

bool ActionList::step(Action& action, float dt, Director& director) {
    // An action that throws is reported and stopped: its progress is no longer known.
    bool stepped = false;
    director.guard("action", [&] {
        action.step(dt);
        stepped = true;
    });
    return stepped;
}

void ActionList::compactIfSparse() {
    // Stopping many actions one by one would move the rest each time: the dead wait until
    // they are as many as the living, or the next update.
    if (entries_.size() - alive_ > alive_) compact();
}

void ActionList::compact() {
    if (!anyDead_) return;
    anyDead_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

}  // namespace eng
