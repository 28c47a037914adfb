#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace eng {

class Texture2D;

// The resized copies of pictures that sprites draw on the software renderer, shared by every
// node that shows the same picture at the same pixel size. A screen entered again finds the
// copies its previous visit made instead of resizing and uploading each picture once more.
// Keeps the most recently used copies up to a memory budget. One per director, among its
// drawing caches (DrawServices). Main thread only.
class PrescaledCache {
public:
    static constexpr std::size_t kDefaultBudget = 32u << 20;

    // The copy of `content` at width x height; null when none is kept.
    std::shared_ptr<Texture2D> find(std::uint64_t content, int width, int height);
    // Keeps `texture` as the copy of `content` at its size, dropping the least recently used
    // copies beyond the budget (a copy larger than the whole budget is not kept).
    void put(std::uint64_t content, std::shared_ptr<Texture2D> texture);
    void setBudget(std::size_t bytes);
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::uint64_t content;
        int width, height;
        std::shared_ptr<Texture2D> texture;
    };
    static std::uint64_t keyOf(std::uint64_t content, int width, int height);
    void trim();

    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultBudget;
};

}  // namespace eng
