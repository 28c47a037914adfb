#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace peer {

// A first-in first-out list in one array, made as large as asked when the list is made and
// doubled only when it is full. The stores that keep what ended rooms and rounds leave behind
// add to their lists while hundreds of rooms play: a deque's small blocks, taken then, each
// landed among the rooms' passing allocations and held a page of the heap long after.
template <class T>
class PeerFifo {
public:
    explicit PeerFifo(std::size_t capacity = 1) : slots_(std::max<std::size_t>(capacity, 1)) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::size_t capacity() const { return slots_.size(); }

    // The `i`th from the oldest.
    T& operator[](std::size_t i) { return slots_[(head_ + i) % slots_.size()]; }
    const T& operator[](std::size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }
    T& back() { return (*this)[count_ - 1]; }
    const T& back() const { return (*this)[count_ - 1]; }

    void push_back(T value) {
        if (count_ == slots_.size()) grow();
        slots_[(head_ + count_) % slots_.size()] = std::move(value);
        ++count_;
    }
    void pop_front() {
        slots_[head_] = T{};
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }

private:
    void grow() {
        std::vector<T> larger(slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) larger[i] = std::move((*this)[i]);
        slots_.swap(larger);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace peer
