/*
 * Keeps resized textures in a list ordered by use, with a hash index pointing into it. A hit moves
 * its entry to the front, a new copy enters at the front, and trimming drops entries from the back
 * until the total fits the budget. The list, the index and the byte count must change together.
 */
#include "engine/draw/PrescaledCache.h"

#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

std::size_t bytesOf(int width, int height) {
    // Widened before multiplying so large sizes do not overflow int. A 1024 x 1024 copy counts 4
    // MiB, so eight fill the default budget.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

}  // namespace

std::uint64_t PrescaledCache::keyOf(std::uint64_t content, int width, int height) {
    // Width and height enter at different steps, so 20 x 10 and 10 x 20 do not simply share a key.
    std::uint64_t key = content * 1099511628211ull ^ static_cast<std::uint32_t>(width);
    return key * 1099511628211ull ^ static_cast<std::uint32_t>(height);
}

std::shared_ptr<Texture2D> PrescaledCache::find(std::uint64_t content, int width, int height) {
    const auto it = index_.find(keyOf(content, width, height));
    if (it == index_.end()) return nullptr;
    const Entry& e = *it->second;
    // Two keys may share a hash; only the very same picture and size is a hit.
    if (e.content != content || e.width != width || e.height != height) return nullptr;
    // Splicing relinks the entry without invalidating iterators, so the index needs no update.
    entries_.splice(entries_.begin(), entries_, it->second);
    return e.texture;
}

void PrescaledCache::put(std::uint64_t content, std::shared_ptr<Texture2D> texture) {
    if (!texture) return;
    const int width = texture->width(), height = texture->height();
    const std::uint64_t key = keyOf(content, width, height);
    // The index holds one entry per hash, so an older entry goes even if it only collides.
    if (const auto it = index_.find(key); it != index_.end()) {
        bytes_ -= bytesOf(it->second->width, it->second->height);
        entries_.erase(it->second);
        index_.erase(it);
    }
    if (bytesOf(width, height) > budget_) return;
    entries_.push_front(Entry{content, width, height, std::move(texture)});
    index_[key] = entries_.begin();
    bytes_ += bytesOf(width, height);
    trim();
}

void PrescaledCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

void PrescaledCache::clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void PrescaledCache::trim() {
    while (bytes_ > budget_ && !entries_.empty()) {
        const Entry& last = entries_.back();
        bytes_ -= bytesOf(last.width, last.height);
        // Must come before pop_back, since `last` refers into the entry being removed.
        index_.erase(keyOf(last.content, last.width, last.height));
        entries_.pop_back();
    }
}

}  // namespace eng
