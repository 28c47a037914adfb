#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace eng {

class Action;
class Director;
class Node;

// The actions of one node, in the order they were run. Stopping and adding are safe from
// inside an action (a callback): an action added during update() takes its first step on
// the next update, and a stopped one is destroyed once no step is running. An action that
// throws is reported to the director and stopped; the others go on. Main thread only.
class ActionList {
public:
    explicit ActionList(Node& owner) : owner_(owner) {}
    ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    uint64_t add(std::unique_ptr<Action> action);
    void stop(uint64_t id);
    void stopByTag(int tag);
    void clear();
    bool contains(uint64_t id) const;
    bool empty() const { return alive_ == 0; }
    size_t size() const { return alive_; }
    Action* findByTag(int tag) const;
    // Errors go to `director`: the action manager's, which the owner runs under (the manager
    // hands it over, so that the owner is not asked for it for every action).
    void update(float dt, Director& director);

private:
    struct Entry {
        uint64_t id;
        std::unique_ptr<Action> action;
        bool alive = true;
        bool fresh = true;
    };
    // The entry of `id`, or the entry count when there is none.
    size_t indexOf(uint64_t id) const;
    void finish(Entry& e);
    // False when the step threw (reported to the director).
    bool step(Action& action, float dt, Director& director);
    void compact();
    void compactIfSparse();

    Node& owner_;
    std::vector<Entry> entries_;
    // Kept as the entries change: the action manager asks every frame for every node.
    size_t alive_ = 0;
    bool anyDead_ = false;
    bool anyFresh_ = false;
    uint64_t nextId_ = 1;
    int updating_ = 0;
};

}  // namespace eng
