#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"

namespace eng {

// Listeners in order of registration, each optionally owned by a node: an owned listener
// ends with its node and is silent while the node is not running. Adding or removing from
// inside a call is safe (added ones hear the next call). Main thread only.
template <class L>
class ListenerList {
public:
    uint64_t add(L listener, Node* owner = nullptr) {
        const uint64_t id = nextId_++;
        entries_.push_back(Entry{id, std::move(listener), owner ? owner->getRef() : NodeRef(), owner != nullptr});
        return id;
    }
    void remove(uint64_t id) {
        for (Entry& e : entries_) {
            if (e.id == id) e.removed = true;
        }
        if (calling_ == 0) prune();
    }
    // Calls fn(listener) for every live listener.
    template <class F>
    void forEach(F&& fn) {
        ++calling_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!hears(entries_[i])) continue;
            L copy = entries_[i].listener;  // the call may grow the list
            fn(copy);
        }
        --calling_;
        if (calling_ == 0) prune();
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id;
        L listener;
        NodeRef owner;
        bool owned;
        bool removed = false;
    };
    static bool hears(const Entry& e) {
        if (e.removed) return false;
        if (!e.owned) return true;
        Node* n = e.owner.get();
        return n != nullptr && n->isRunning();
    }
    void prune() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.removed || (e.owned && !e.owner); }),
                       entries_.end());
    }

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int calling_ = 0;
};

}  // namespace eng
