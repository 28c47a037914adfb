#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/TouchListener.h"

namespace eng {

class Director;
class Node;

// Delivers touches to one-by-one listeners. Order: fixed-priority listeners below 0
// (ascending), then node listeners by drawing order (topmost first), then fixed-priority
// listeners above 0 (ascending). A node listener only hears touches while its node runs and
// it and its ancestors are visible. A claimed touch is cancelled when the claiming node
// leaves the tree or is hidden (checked on every event and every frame), and every touch
// when the window loses focus. Listeners bound to a node end with it. A listener that
// throws is reported to the director (a throwing began claims nothing) and the touch goes
// on to the others. Owned by the director. Main thread only.
class TouchDispatcher {
public:
    using ListenerId = uint64_t;

    explicit TouchDispatcher(Director& director) : director_(director) {}
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    ListenerId addListener(Node& node, TouchListener listener);
    // priority != 0. With an owner the listener also follows the owner's life and state.
    ListenerId addFixedPriorityListener(TouchListener listener, int priority, Node* owner = nullptr);
    void removeListener(ListenerId id);
    void removeListenersFor(const Node& node);
    void setEnabled(ListenerId id, bool enabled);

    void dispatch(TouchPhase phase, int touchId, Vec2 worldLocation);
    // Cancels every claimed touch (focus loss, scene change).
    void cancelAll();
    // Forgets every claim without calling anyone (the director shutting down).
    void dropClaims() { active_.clear(); }
    // Cancels the claims of listeners whose node stopped running or was hidden.
    void update();
    bool hasClaim(int touchId) const;

private:
    struct Entry {
        ListenerId id;
        TouchListener listener;
        NodeRef node;
        bool hasNode;
        int priority;  // 0: by drawing order
        bool enabled = true;
        bool removed = false;
    };
    struct Active {
        Touch touch;
        std::vector<ListenerId> claimers;
    };
    Entry* find(ListenerId id);
    bool canHear(const Entry& e) const;
    std::vector<ListenerId> orderForBegan();
    void began(int touchId, Vec2 p);
    void follow(TouchPhase phase, int touchId, Vec2 p);
    void cancelClaims(Active& a, bool onlyDeaf);
    void prune();
    void call(const std::function<void(const Touch&)>& fn, const Touch& touch);

    Director& director_;
    std::vector<Entry> entries_;
    std::map<int, Active> active_;
    ListenerId nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace eng
